/*
 * Turns pointer events into scale changes on the sprite and calls to overridable actions.
 * OnPointerDown squashes the sprite and sets _isPressed; OnPointerUp starts Release, which springs
 * it back a frame later and clears the flag; OnPointerClick runs OnClicked separately. The scales
 * are computed from _initialScale, recorded in Awake, so repeated presses do not add up.
 */
#include "frontend/menu/AppDefaultButton.h"

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(AppDefaultButton)

void AppDefaultButton::Fields(engine::FieldList& f) {
  f.Add("_soundFX", &AppDefaultButton::_soundFX)
      .Add("_showParticles", &AppDefaultButton::_showParticles)
      .Add("_isEnabled", &AppDefaultButton::_isEnabled)
      .Add("_mustPlayIdleAnimation", &AppDefaultButton::_mustPlayIdleAnimation)
      .Add("_touchParticles", &AppDefaultButton::_touchParticles)
      .Add("_sprite", &AppDefaultButton::_sprite);
}

void AppDefaultButton::Awake() {
  // A sprite set in the fields wins; otherwise the first child branch that holds a renderer
  // supplies it.
  if (!_sprite)
    for (engine::Object* child : object()->Children())
      if (auto* s = child->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        _sprite = s;
        break;
      }
  if (!_touchParticles) _touchParticles = object()->GetComponentInChildren<engine::ParticleSystem>(true);
  if (engine::Object* s = SpriteObject()) _initialScale = s->LocalScale();
}

engine::Object* AppDefaultButton::SpriteObject() const { return _sprite ? _sprite->object() : nullptr; }

void AppDefaultButton::Start() {
  if (_mustPlayIdleAnimation) StartIdleAnimation(1.2f);
}

void AppDefaultButton::StartIdleAnimation(float duration) {
  engine::Object* s = SpriteObject();
  if (!s || !CodeAnimation::Instance) return;
  // A running idle loop is stopped first, so that two loops do not drive the same scale.
  CodeAnimation::Stop(_idleAnimation);
  _idleAnimation = CodeAnimation::Instance->Animate(s, duration, CodeAnimation::CurveType::SOFT_LOOP, 0,
                                                    1.1f * _initialScale.x, 1.1f * _initialScale.y,
                                                    1.1f * _initialScale.z, {}, {}, {}, {}, 1, true);
}

void AppDefaultButton::OnPointerDown(const engine::PointerEvent&) {
  if (!_isEnabled) return;
  // Both animations write the sprite's scale and would undo the squash set below. An _initialScale
  // of (2, 2, 1) is squashed to (1.2, 1, 1).
  CodeAnimation::Stop(_idleAnimation);
  CodeAnimation::Stop(_mouseUpAnimation);
  if (engine::Object* s = SpriteObject())
    s->SetLocalScale(engine::Vec3(0.6f * _initialScale.x, 0.5f * _initialScale.y, _initialScale.z));
  _isPressed = true;
  MouseDownAction();
}

void AppDefaultButton::OnPointerUp(const engine::PointerEvent&) { StartRoutine(Release()); }

engine::Routine AppDefaultButton::Release() {
  CodeAnimation::Stop(_idleAnimation);
  CodeAnimation::Stop(_mouseUpAnimation);
  // The flag stays set for one more frame, so a click handled meanwhile still sees _isPressed,
  // which MainMenuButton::OnClicked tests.
  co_await engine::Wait::NextFrame();
  // Does not depend on _isEnabled: a button disabled during the press still gets its shape back.
  if (_isPressed) SpringBack();
  _isPressed = false;
  if (_isEnabled) MouseUpAction();
  co_await engine::Wait::NextFrame();
}

void AppDefaultButton::SpringBack() {
  engine::Object* s = SpriteObject();
  if (!s || !CodeAnimation::Instance) return;
  _mouseUpAnimation = CodeAnimation::Instance->Animate(s, 0.7f, CodeAnimation::CurveType::OUT_ELASTIC, 0,
                                                       _initialScale.x, _initialScale.y, _initialScale.z);
}

void AppDefaultButton::OnPointerClick(const engine::PointerEvent&) {
  if (_isEnabled) OnClicked();
}

void AppDefaultButton::PlayClickFeedback() {
  if (_touchParticles && _showParticles) _touchParticles->Play();
  if (_soundFX) ManagerSound::PlaySound(_soundFX.ptr, false);
}

void AppDefaultButton::OnClicked() {
  // The feedback starts before the listeners run, since a listener may load another scene.
  PlayClickFeedback();
  MouseUpAsButtonAction();
}
