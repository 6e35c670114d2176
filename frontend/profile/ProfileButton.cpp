/*
 * Turns touches on a menu figure into a choice of profile, and animates the figure with matching
 * voices. A press squashes the skeleton and marks where it began. Update switches IsEnabled off
 * once the held pointer has gone far enough, and the click handler then ignores the button, so a
 * drag does not count as a tap; ProfileDrag switches it on again through DragReturned. Create and
 * pick buttons share this path and differ in their animations and in the controller method a click
 * leads to.
 */
#include "frontend/profile/ProfileButton.h"

#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "app/quenby/Routines.h"
#include "frontend/profile/ProfileDrag.h"
#include "frontend/profile/ProfileMenuController.h"
#include "gameframe/character/CharacterExpressions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::ProfileButton)

namespace ProfileMenu {

void ProfileButton::Fields(engine::FieldList& f) {
  f.Add("_buttonType", &ProfileButton::_buttonType)
      .Add("Character", &ProfileButton::Character)
      .Add("_dragDistance", &ProfileButton::_dragDistance)
      .Add("_skeleton", &ProfileButton::_skeleton)
      .Add("IsEnabled", &ProfileButton::IsEnabled)
      .Add("_minRandomTime", &ProfileButton::_minRandomTime)
      .Add("_maxRandomTime", &ProfileButton::_maxRandomTime);
}

// The random time range is set here by button type, so values assigned before Awake do not last.
// The resting scale is read here, before a press can squash the skeleton; without a skeleton it
// stays at 1, 1, 1.
void ProfileButton::Awake() {
  if (IsCreate()) {
    _minRandomTime = 5;
    _maxRandomTime = 20;
    _animationTimer = 0;
  } else {
    _minRandomTime = 3;
    _maxRandomTime = 10;
    _animationTimer = 2;
  }
  if (ProfileMenuController::Instance) _randomIdleAnimations = ProfileMenuController::Instance->RandomIdleAnimations;
  PickAudioPrefix();
  _startPosition = object()->Position();
  _drag = GetComponent<ProfileDrag>();
  if (!_skeleton) _skeleton = object()->GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (engine::Object* s = SkeletonObject()) _initialScale = s->LocalScale();
}

// A Character that IsCharacter rejects leaves _audioCharacter as it was, which is Pello by
// default.
void ProfileButton::PickAudioPrefix() {
  if (Profiles::Profile::IsCharacter(static_cast<int32_t>(Character))) _audioCharacter = Character;
}

engine::Object* ProfileButton::SkeletonObject() const { return _skeleton ? _skeleton->object() : nullptr; }

void ProfileButton::Update() {
  if (_animationTimer == 0 && _restartAnimations) {
    _animationTime = engine::Random::Range(_minRandomTime, _maxRandomTime);
    _restartAnimations = false;
  }
  _animationTimer += engine::Time::DeltaTime();
  if (!_restartAnimations && _animationTimer >= _animationTime) {
    StartRoutine(RandomAnimation());
    _animationTimer = 0;
  }
  if (_drag && _pressed && engine::Input::PointerHeld()) {
    engine::Vec2 p = engine::View::ScreenToWorld(engine::Input::PointerPosition());
    engine::Camera* cam = engine::Camera::Main();
    float z = cam ? cam->object()->Position().z : 0;
    // The length includes the depth between the main camera and the button, so _dragDistance is
    // not the plain distance across the screen. With 10.08 and a depth gap of 10, a sideways move
    // of about 1.27 is enough, since 1.27 squared plus 100 is about 10.08 squared.
    engine::Vec3 d(p.x - _pressPoint.x, p.y - _pressPoint.y, z - _startPosition.z);
    if (d.Length() >= _dragDistance && !_drag->IsBlocked()) IsEnabled = false;
  }
}

// Lets the current animation finish, plays one extra animation once, waits for it, then goes back
// to a looping one. The skeleton can go away during a wait, so it is checked again before use.
engine::Routine ProfileButton::RandomAnimation() {
  if (!_skeleton) co_return;
  // The waits read the entry held here, in the routine's own frame: a wait's
  // condition may not own anything (GCC 12 destroys a temporary awaiter twice).
  if (auto entry = _skeleton->Current(0)) {
    co_await engine::Wait::Until([&entry] { return entry->IsComplete() || entry->HasEnded(); });
  }
  if (!_skeleton) co_return;
  std::string name;
  if (IsCreate()) {
    name = "menu_derision";
  } else if (!_randomIdleAnimations.empty()) {
    // Names the skeleton lacks are logged and cleared and another is drawn, up to 101 times. If
    // every draw misses, name stays empty and the routine goes straight on to the looping
    // animation.
    for (int attempt = 0; attempt < 101; ++attempt) {
      name = _randomIdleAnimations[static_cast<size_t>(
          engine::Random::Range(0, static_cast<int>(_randomIdleAnimations.size())))];
      if (_skeleton->HasAnimation(name)) break;
      engine::Log::Warning(name + " doesn't exists for " + (_skeleton->Data() ? _skeleton->Data()->name : ""));
      name.clear();
    }
  }
  if (!name.empty() && Animate(name, false, false)) {
    if (auto entry = _skeleton->Current(0)) {
      co_await engine::Wait::Until([&entry] { return entry->IsComplete() || entry->HasEnded(); });
    }
  }
  _restartAnimations = true;
  if (_skeleton) Animate(IsCreate() ? "menu_defense" : "menu_idle", false, true);
}

// The voice is requested before the skeleton is looked at, so it can sound even when the animation
// is missing and the result is false. Names match by part: menu_derision gives DERISION,
// menu_defense gives EFFORT, menu_idle is silent.
bool ProfileButton::Animate(const std::string& animationName, bool addToQueue, bool loop) {
  using Expr = CharacterExpressions::ExpressionType;
  const auto voice = static_cast<CharacterExpressions::CharacterID>(_audioCharacter);
  if (animationName.find("wave") != std::string::npos)
    CharacterExpressions::PlayCharacterExpression(Expr::HEY, voice, false);
  else if (animationName.find("derision") != std::string::npos)
    CharacterExpressions::PlayCharacterExpression(Expr::DERISION, voice, false);
  else if (animationName.find("defense") != std::string::npos)
    CharacterExpressions::PlayCharacterExpression(Expr::EFFORT, voice, false);
  if (!_skeleton) return false;
  if (!_skeleton->HasAnimation(animationName)) {
    engine::Log::Warning(animationName + " doesn't exists for " + (_skeleton->Data() ? _skeleton->Data()->name : ""));
    return false;
  }
  if (addToQueue)
    _skeleton->AddAnimation(0, animationName, loop, 0);
  else
    _skeleton->SetAnimation(0, animationName, loop);
  return true;
}

void ProfileButton::OnPointerDown(const engine::PointerEvent& e) {
  if (!IsEnabled) return;
  if (engine::Input::PointerDown()) {
    _startPosition = object()->Position();
    _pressed = true;
    _pressPoint = e.world;
  }
  // A release tween still running would overwrite the squash, so it is stopped first. The factors
  // apply to the stored scale, not the current one, so repeated presses do not shrink the figure
  // further.
  CodeAnimation::Stop(_mouseUpAnimation);
  if (engine::Object* s = SkeletonObject())
    s->SetLocalScale(engine::Vec3(0.6f * _initialScale.x, 0.5f * _initialScale.y, _initialScale.z));
}

// Does not look at IsEnabled, so a figure whose button was disabled by a drag is still sent back
// to its stored scale.
void ProfileButton::OnPointerUp(const engine::PointerEvent&) {
  _pressed = false;
  CodeAnimation::Stop(_mouseUpAnimation);
  if (engine::Object* s = SkeletonObject(); s && CodeAnimation::Instance)
    _mouseUpAnimation = CodeAnimation::Instance->Animate(s, 0.7f, CodeAnimation::CurveType::OUT_ELASTIC, 0,
                                                         _initialScale.x, _initialScale.y, _initialScale.z);
}

void ProfileButton::OnPointerClick(const engine::PointerEvent&) {
  if (!IsEnabled) return;
  ProfileMenuController* menu = ProfileMenuController::Instance.Get();
  // One choice per visit: a second tap, on this or another character, waits for the first.
  if (!menu || menu->Picked) return;
  menu->Picked = true;
  if (_skeleton) {
    _skeleton->SetAnimation(0, "menu_jump", false);
    _skeleton->AddAnimation(0, "menu_idle", true, 0);
  }
  CharacterExpressions::PlayCharacterExpression(CharacterExpressions::ExpressionType::GOOD_ACTION,
                                                static_cast<CharacterExpressions::CharacterID>(_audioCharacter), false);
  // The callback copies the character and looks the controller up again when it runs, so it needs
  // neither this button nor the menu pointer to be still valid.
  const auto character = Character;
  if (IsCreate())
    menu->StartRoutine(Quenby::Routines::Do(1.f, [character] {
      if (auto* m = ProfileMenuController::Instance.Get()) m->CreateProfile(character);
    }));
  else
    menu->StartRoutine(Quenby::Routines::Do(1.f, [character] {
      if (auto* m = ProfileMenuController::Instance.Get()) m->LoadProfile(character, true);
    }));
}

}  // namespace ProfileMenu
