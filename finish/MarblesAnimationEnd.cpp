/*
 * Stages the end of a match as one timed coroutine, Show, which relies on the hidden state that
 * Start prepares. The child's side is at positive x and the wolf's at negative x, and the star,
 * the effect and the pulse go to whichever side won. Tweens run in the background, so the waits
 * between them are what keeps the stages in order. On both skeletons track 0 carries the body and
 * track 1 the face, which lets the two change independently.
 */
#include "finish/MarblesAnimationEnd.h"

#include "app/hub/Main.h"
#include "finish/FinishTweens.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/progress/ProgressEffects.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(MarblesAnimationEnd)

using namespace FinishTweens;
using Expression = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;

void MarblesAnimationEnd::Fields(engine::FieldList& f) {
  f.Add("_overlay", &MarblesAnimationEnd::_overlay)
      .Add("_pelloPot", &MarblesAnimationEnd::_pelloPot)
      .Add("_wolfPot", &MarblesAnimationEnd::_wolfPot)
      .Add("_star", &MarblesAnimationEnd::_star)
      .Add("_spCharacter", &MarblesAnimationEnd::_spCharacter)
      .Add("_winEffect", &MarblesAnimationEnd::_winEffect)
      .Add("_xPos", &MarblesAnimationEnd::_xPos)
      .Add("_yPos", &MarblesAnimationEnd::_yPos)
      .Add("_extraDistance", &MarblesAnimationEnd::_extraDistance)
      .Add("_timeAppearing", &MarblesAnimationEnd::_timeAppearing)
      .Add("_scaled", &MarblesAnimationEnd::_scaled)
      .Add("_wonScaled", &MarblesAnimationEnd::_wonScaled)
      .Add("_wonTime", &MarblesAnimationEnd::_wonTime)
      .Add("_iterations", &MarblesAnimationEnd::_iterations)
      .Add("_wolf", &MarblesAnimationEnd::_wolf)
      .Add("_character", &MarblesAnimationEnd::_character)
      .Add("_wolfAnims", &MarblesAnimationEnd::_wolfAnims);
}

void MarblesAnimationEnd::Awake() {
  // Faces switch at once between these, without a blend.
  if (_character) {
    _character->SetMix("face_happy", "face_normal", 0);
    _character->SetMix("face_normal", "face_happy", 0);
  }
  if (_wolf) {
    _wolf->SetMix("face_happy2", "face_angry", 0);
    _wolf->SetMix("face_angry", "face_happy2", 0);
  }
}

void MarblesAnimationEnd::Start() {
  // The star is hidden by scale, not by deactivation, because Show only scales it up and never
  // activates it.
  if (_star) _star->SetLocalScale(engine::Vec3(0, 0, 0));
  if (_overlay) _overlay->SetActive(false);
  if (Main::Instance) {
    // A missing icon leaves the sprite that the scene already has.
    if (_spCharacter)
      if (auto icon = Main::Instance->GetProfileJarIcon()) _spCharacter->SetSprite(icon);
    if (_character)
      if (auto data = Main::Instance->GetProfileDataAsset()) {
        _character->SetSkeletonData(data);
        // The new data brings its own mixes: the face switches stay instant.
        _character->SetMix("face_happy", "face_normal", 0);
        _character->SetMix("face_normal", "face_happy", 0);
      }
  }
  // The characters are hidden only after their skeleton setup. Show activates them again before it
  // moves them.
  if (_character) _character->object()->SetActive(false);
  if (_wolf) _wolf->object()->SetActive(false);
}

engine::Routine MarblesAnimationEnd::Show(bool win) {
  if (_character) _character->object()->SetActive(true);
  if (_wolf) _wolf->object()->SetActive(true);
  if (_overlay) _overlay->SetActive(true);
  co_await engine::Wait::NextFrame();

  // Both pots grow to _scaled while they travel to mirrored places. With the defaults the wolf's
  // pot ends at x -1.5 and the other at 1.5, both at scale 1.6 after one second.
  Tween(_wolfPot.Get(), _timeAppearing, Curve::LINEAR, 0, _scaled, _scaled, {}, -_xPos, _yPos);
  Tween(_pelloPot.Get(), _timeAppearing, Curve::LINEAR, 0, _scaled, _scaled, {}, _xPos, _yPos);
  co_await engine::Wait::NextFrame();

  // Each character stops _extraDistance further out than its pot, at 3.5 and -3.5 with the
  // defaults.
  if (_character) MoveX(_character->object(), _xPos + _extraDistance, _timeAppearing, Curve::LINEAR);
  if (_wolf) MoveX(_wolf->object(), -_xPos - _extraDistance, _timeAppearing, Curve::LINEAR);
  // The pots started a frame earlier with the same duration, so this one wait covers both pairs of
  // moves.
  co_await engine::Wait::Seconds(_timeAppearing);

  if (_star) {
    // The star must be placed before the effect, which copies its position, and before it grows
    // from zero scale to 0.5.
    _star->SetPosition(engine::Vec3(win ? _xPos : -_xPos, _yPos, 0));
    if (_winEffect) _winEffect->obj().SetPosition(_star->Position());
    ScaleXY(_star.Get(), 0.5f, 0.5f, 0.2f, Curve::LINEAR);
  }
  if (_winEffect) _winEffect->Play();
  co_await engine::Wait::Seconds(0.2f);

  // Set by the branch below to the winner's pot, so the pulse further down needs no second test of
  // the outcome.
  engine::Object* pulsing = nullptr;
  if (win) {
    if (_wolf) {
      _wolf->SetAnimation(1, "face_angry", true);
      _wolf->SetAnimation(0, "lose", false);
      // Queued behind the single "lose", so the wolf falls into the idle loop when that ends.
      _wolf->AddAnimation(0, "lose_idle", true);
    }
    if (_character) {
      _character->SetAnimation(1, "face_happy", true);
      _character->SetAnimation(0, "jump", false);
      _character->AddAnimation(0, "win", false);
      _character->AddAnimation(0, "idle", true);
      // Only the face track returns to normal here, after a delay of 1, while the body goes on
      // through its own queue.
      _character->AddAnimation(1, "face_normal", true, 1);
    }
    CharacterExpressions::PlayCharacterExpression(Expression::WIN, Who::NOTSET, false);
    if (_pelloPot) ProgressEffects::WinParticlesBurst(_pelloPot->Position());
    pulsing = _pelloPot.Get();
  } else {
    CharacterExpressions::PlayCharacterExpression(Expression::GOOD_ACTION, Who::WOLF, false);
    if (_character) {
      _character->SetAnimation(1, "face_bad", true);
      _character->AddAnimation(2, "sad", false);
      _character->AddAnimation(0, "idle", true);
    }
    if (_wolf) {
      _wolf->SetAnimation(1, "face_happy2", true);
      // The upper bound is exclusive, so the two default entries give index 0 or 1. An empty list
      // skips the pick, and the idle below is still queued.
      if (!_wolfAnims.empty())
        _wolf->SetAnimation(0, _wolfAnims[static_cast<size_t>(engine::Random::Range(0, int(_wolfAnims.size())))], false);
      _wolf->AddAnimation(0, "idle", true);
    }
    pulsing = _wolfPot.Get();
  }

  // With the default of 0 there is no pulse and no star spin, and the shrinking starts at once.
  // With 3 iterations of 0.7 seconds the routine waits 2.1 seconds, the full length of both loops.
  if (_iterations > 0) {
    ScaleXY(pulsing, _wonScaled, _wonScaled, _wonTime, Curve::SOFT_LOOP, _iterations);
    Tween(_star.Get(), _wonTime, Curve::SOFT_LOOP, 0, 1.05f, 1.05f, {}, {}, {}, {}, 90.f, _iterations);
    co_await engine::Wait::Seconds(_wonTime * static_cast<float>(_iterations));
  }

  if (_winEffect) _winEffect->Stop();
  // The characters are left at zero scale and nothing in Show restores it, so a second run would
  // not bring them back into view.
  for (engine::Object* o : {_pelloPot.Get(), _wolfPot.Get(), _star.Get(),
                            _character ? _character->object() : nullptr, _wolf ? _wolf->object() : nullptr})
    ScaleXY(o, 0, 0, 0.5f, Curve::IN_BACK);
  // Twice the shrink time, so everything has been gone for half a second before the routine goes
  // on.
  co_await engine::Wait::Seconds(1);

  // The test for children comes first because front() on an empty list is undefined.
  if (!obj().Children().empty())
    if (auto* collider = obj().Children().front()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
}
