/*
 * Plays the end-of-match scene as one coroutine on top of CodeAnimation tweens and skeleton
 * animation queues. Start puts the scene in its hidden state and takes the profile's icon and
 * skeleton from the hub; Show then reveals and animates it. Show starts tweens without awaiting
 * them and waits fixed times instead, so a changed tween duration needs its matching wait changed
 * too.
 */
#include "games/Marbles/EndPots.h"

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Marbles::EndPots)

namespace Marbles {

using Curve = CodeAnimation::CurveType;
using engine::Wait;

void EndPots::Fields(engine::FieldList& f) {
  f.Add("_overlay", &EndPots::_overlay)
      .Add("_pelloPot", &EndPots::_pelloPot)
      .Add("_wolfPot", &EndPots::_wolfPot)
      .Add("_star", &EndPots::_star)
      .Add("_spCharacter", &EndPots::_spCharacter)
      .Add("_winEffect", &EndPots::_winEffect)
      .Add("_xPos", &EndPots::_xPos)
      .Add("_yPos", &EndPots::_yPos)
      .Add("_extraDistance", &EndPots::_extraDistance)
      .Add("_timeAppearing", &EndPots::_timeAppearing)
      .Add("_scaled", &EndPots::_scaled)
      .Add("_wonScaled", &EndPots::_wonScaled)
      .Add("_wonTime", &EndPots::_wonTime)
      .Add("_iterations", &EndPots::_iterations)
      .Add("_wolf", &EndPots::_wolf)
      .Add("_character", &EndPots::_character)
      .Add("_wolfAnims", &EndPots::_wolfAnims);
}

void EndPots::Start() {
  if (_character) {
    // A mix time of 0 makes the face snap from one expression to the other instead of blending.
    _character->SetMix("face_happy", "face_normal", 0);
    _character->SetMix("face_normal", "face_happy", 0);
  }
  if (_wolf) {
    _wolf->SetMix("face_happy2", "face_angry", 0);
    _wolf->SetMix("face_angry", "face_happy2", 0);
  }
  // Zero x and y scale keeps the star invisible while it stays active, so Show can grow it with a
  // plain scale tween.
  if (_star) _star->SetLocalScale(engine::Vec3(0, 0, 1));
  if (_overlay) _overlay->SetActive(false);
  if (Main* hub = Main::Instance.Get()) {
    if (_spCharacter)
      if (auto icon = hub->GetProfileJarIcon()) _spCharacter->SetSprite(icon);
    if (_character)
      if (auto data = hub->GetProfileDataAsset()) {
        _character->SetSkeletonData(data);
        _character->Initialize();
      }
  }
  // Hidden last, after the skeleton data has been swapped in; Show activates both again.
  if (_character) _character->obj().SetActive(false);
  if (_wolf) _wolf->obj().SetActive(false);
}

// Does nothing at all without a CodeAnimation instance, so the caller gets a routine that ends at
// once.
engine::Routine EndPots::Show(bool win) {
  CodeAnimation* anim = CodeAnimation::Instance.Get();
  if (!anim) co_return;
  if (_character) _character->obj().SetActive(true);
  if (_wolf) _wolf->obj().SetActive(true);
  if (_overlay) _overlay->SetActive(true);
  co_await Wait::NextFrame();
  // The wolf's pot goes to the negative side and the other to the positive one: -1.5 and 1.5 with
  // the default _xPos.
  anim->Animate(_wolfPot.Get(), _timeAppearing, Curve::LINEAR, 0, _scaled, _scaled, {}, -_xPos, _yPos);
  anim->Animate(_pelloPot.Get(), _timeAppearing, Curve::LINEAR, 0, _scaled, _scaled, {}, _xPos, _yPos);
  co_await Wait::NextFrame();
  // The figures stop _extraDistance beyond their pots, at 3.5 and -3.5 with the defaults.
  if (_character)
    anim->Animate(&_character->obj(), _timeAppearing, Curve::LINEAR, 0, {}, {}, {}, _xPos + _extraDistance);
  if (_wolf) anim->Animate(&_wolf->obj(), _timeAppearing, Curve::LINEAR, 0, {}, {}, {}, -_xPos - _extraDistance);
  co_await Wait::Seconds(_timeAppearing);

  if (_star) {
    // Still at zero scale, the star can jump to the winner's side unseen. Its z is kept so its
    // depth does not change.
    _star->SetPosition(engine::Vec3(win ? _xPos : -_xPos, _yPos, _star->Position().z));
    if (_winEffect) _winEffect->obj().SetPosition(_star->Position2());
    anim->Animate(_star.Get(), 0.2f, Curve::LINEAR, 0, 0.5f, 0.5f);
  }
  if (_winEffect) _winEffect->Play();
  co_await Wait::Seconds(0.2f);

  engine::Object* pulsing = nullptr;
  if (win) {
    if (_wolf) {
      // Track 1 carries the face and track 0 the body, so the two play together. SetAnimation
      // replaces what a track plays; AddAnimation queues behind it, here the looping idle after a
      // single "lose".
      _wolf->SetAnimation(1, "face_angry", true);
      _wolf->SetAnimation(0, "lose", false);
      _wolf->AddAnimation(0, "lose_idle", true);
    }
    if (_character) {
      _character->SetAnimation(1, "face_happy", true);
      _character->SetAnimation(0, "jump", false);
      _character->AddAnimation(0, "win", false);
      _character->AddAnimation(0, "idle", true);
      _character->AddAnimation(1, "face_normal", true, 1);
    }
    pulsing = _pelloPot.Get();
  } else {
    if (_character) {
      _character->SetAnimation(1, "face_bad", true);
      _character->AddAnimation(2, "sad", false);
      _character->AddAnimation(0, "idle", true);
    }
    // The random pick needs at least one name to index; with an empty list the wolf keeps its
    // current animation.
    if (_wolf && !_wolfAnims.empty()) {
      _wolf->SetAnimation(1, "face_happy2", true);
      _wolf->SetAnimation(0, _wolfAnims[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_wolfAnims.size())))], false);
      _wolf->AddAnimation(0, "idle", true);
    }
    pulsing = _wolfPot.Get();
  }
  // With the default of 0 there is no pulse, and the wait below is 0.7 * 0 = 0 seconds. Three
  // iterations would hold the scene for 2.1 seconds.
  if (_iterations > 0) {
    anim->Animate(pulsing, _wonTime, Curve::SOFT_LOOP, 0, _wonScaled, _wonScaled, {}, {}, {}, {}, {}, _iterations);
    anim->Animate(_star.Get(), _wonTime, Curve::SOFT_LOOP, 0, 1.05f, 1.05f, {}, {}, {}, {}, 90.f, _iterations);
  }
  co_await Wait::Seconds(_wonTime * static_cast<float>(_iterations));

  if (_winEffect) _winEffect->Stop();
  for (engine::Object* o : {_pelloPot.Get(), _wolfPot.Get(), _star.Get(),
                            _character ? &_character->obj() : nullptr, _wolf ? &_wolf->obj() : nullptr})
    if (o) anim->Animate(o, 0.5f, Curve::IN_BACK, 0, 0.f, 0.f);
  // Twice the 0.5 second shrink, so the tweens have ended before the routine goes on.
  co_await Wait::Seconds(1.f);
  // Depends on child order: the collider is looked up on the first child alone.
  if (!obj().Children().empty())
    if (auto* col = obj().Children().front()->GetComponent<engine::Collider>()) col->SetEnabled(false);
}

}  // namespace Marbles
