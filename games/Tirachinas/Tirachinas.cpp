/*
 * Lets the player drag the slingshot sideways and shoot on release, and shows a tutorial hand
 * until the first shot. A press sets dragging, Update follows the pointer while it holds, and the
 * release calls Shoot. HandTutorial runs alongside and watches two flags: _moved, set by Update
 * after a real drag, and _handEnabled, cleared by Shoot.
 */
#include "games/Tirachinas/Tirachinas.h"

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "games/Tirachinas/Controller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Tirachinas::Tirachinas)

namespace Tirachinas {

using engine::Vec2;
using engine::Vec3;

namespace {
// Used both for the free hand and for the one attached to the slingshot, so the two hold it at the
// same height.
constexpr float kGrip = 0.9f;
}  // namespace

void Tirachinas::Fields(engine::FieldList& f) {
  f.Add("slingSkeleton", &Tirachinas::slingSkeleton)
      .Add("ballPoint", &Tirachinas::ballPoint)
      .Add("dragging", &Tirachinas::dragging)
      .Add("_handEnabled", &Tirachinas::_handEnabled)
      .Add("_moved", &Tirachinas::_moved)
      .Add("_init", &Tirachinas::_init);
}

void Tirachinas::Start() {
  // On the bottom edge of the view, whatever the screen's shape.
  if (engine::Camera* cam = engine::Camera::Main()) {
    Vec3 p = obj().LocalPosition();
    // With the camera at height 0 and a halfHeight of 5, y becomes -4.9.
    obj().SetLocalPosition(Vec3(p.x, cam->obj().Position().y - (cam->halfHeight - 0.1f), p.z));
  }
  if (Controller* c = controller.Get(); c && c->soundPull) {
    // Played only to obtain a source: it is stopped at once and kept, so that later pulls can
    // restart it with a new pitch.
    pullSource = ManagerSound::PlaySoundCustom(c->soundPull.ptr, false);
    if (pullSource) {
      pullSource->Stop();
      pullSource->obj().SetParent(&c->obj(), false);
    }
  }
  // Taken after the move to the bottom edge; otherwise that move would count towards the drag
  // distance that sets _moved.
  _init = obj().Position2();
  // Must be set before HandTutorial starts, which ends without a hand when it is false.
  _handEnabled = true;
  StartRoutine(HandTutorial());
}

void Tirachinas::OnDestroy() {
  if (_handInvoker) _handInvoker->ClearQueue();
}

bool Tirachinas::Playing() const {
  Controller* c = controller.Get();
  return c && c->StartedGame && !c->GameFinished;
}

void Tirachinas::OnPointerDown(const engine::PointerEvent&) {
  if (!Playing()) return;
  if (slingSkeleton) {
    slingSkeleton->SetAnimation(0, "pull", false);
    slingSkeleton->AddAnimation(0, "hold", true);
  }
  dragging = true;
  if (pullSource) {
    pullSource->pitch = engine::Random::Range(0.9f, 1.1f);
    pullSource->Play();
  }
}

void Tirachinas::Update() {
  if (!dragging || !Playing()) return;
  Vec2 world = engine::View::ScreenToWorld(engine::Input::PointerPosition());
  Vec3 p = obj().LocalPosition();
  // The pointer is brought into the parent's space because the local position is what gets
  // written; only x follows it.
  Vec2 local = obj().Parent() ? obj().Parent()->InverseTransformPoint(world) : world;
  obj().SetLocalPosition(Vec3(local.x, p.y, p.z));
  // Stays set once the slingshot is more than 1 unit from its start: 0.8 is not enough, 1.2 is.
  if (!_moved && (Vec2(obj().Position2().x, obj().Position2().y) - _init).Length() > 1.f) _moved = true;
}

void Tirachinas::OnPointerUp(const engine::PointerEvent&) {
  // A release without an accepted press does not shoot.
  if (!Playing() || !dragging) return;
  dragging = false;
  Shoot();
}

void Tirachinas::Shoot() {
  // Comes before the early return below, so the tutorial ends with the first shot in any case.
  _handEnabled = false;
  if (slingSkeleton) {
    slingSkeleton->SetAnimation(0, "shoot", false);
    slingSkeleton->AddAnimation(0, "still", true);
  }
  if (pullSource) pullSource->Stop();
  Controller* c = controller.Get();
  if (!c) return;
  if (c->soundThrow) ManagerSound::PlaySound(c->soundThrow.ptr, true);
  ++c->_shots;
  if (c->ballTemplate && ballPoint) {
    engine::Object* ball = c->ballTemplate->Instantiate(ballPoint->Position());
    if (ball) {
      ball->name = "SlingBall";
      engine::Destroy(ball, 2.f);
    }
    // The ball resting in the slingshot vanishes as the flying one appears, and returns after 0.42
    // s as the next one.
    ballPoint->SetActive(false);
    StartRoutine(ShowBallPointAfter(0.42f));
  }
}

engine::Routine Tirachinas::ShowBallPointAfter(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  if (ballPoint) ballPoint->SetActive(true);
}

// Has two stages. First a free hand repeats the sideways gesture until the slingshot has been
// moved or shot. If it was moved but not yet shot, the hand then clicks and rides on the slingshot
// until the shot. Both ways lead to the removal at the end.
engine::Routine Tirachinas::HandTutorial() {
  co_await engine::Wait::Until([] { return controller && controller->StartedGame; });
  Main* hub = Main::Instance.Get();
  Controller* c = controller.Get();
  // A shot fired before this point has already cleared _handEnabled, and no hand is shown.
  if (!hub || !hub->HandTemplate || !c || !_handEnabled) co_return;
  // The hand holds the slingshot by its grip, a little above its foot.
  Vec3 at(obj().Position2() + Vec2(0, kGrip), -1);
  ::Hand* hand = ::Hand::Spawn(*hub->HandTemplate.ptr, at);
  hand->obj().name = "TutorialHand";
  c->Hand = hand;
  _objectHand = hand;
  _handInvoker = std::make_unique<HandInvoker>(hand);
  _handInvoker->AddCommand(std::make_shared<CommandTeleport>(at, ::Hand::HandAnimation::Idle));
  _handInvoker->AddCommand(
      std::make_shared<CommandTravel>(Vec3(-3, at.y, 0), 0.25f, ::Hand::HandAnimation::ClickAndRelease));
  StartRoutine(_handInvoker->ExecuteLoop());
  co_await engine::Wait::Until([this] { return _moved || !_handEnabled; });
  // Ends the looping gesture, which would otherwise compete with the click and the new parent for
  // the hand.
  _handInvoker->ClearQueue();
  if (_objectHand && _handEnabled) {
    _objectHand->StopActiveTween();
    StartRoutine(_objectHand->Click(0.1f));
    _objectHand->obj().SetParent(&obj(), false);
    co_await engine::Wait::NextFrame();
    // Tested again because the hand may have gone during the frame's wait. The position is now
    // relative to the slingshot, so the hand follows its drag.
    if (_objectHand) _objectHand->obj().SetLocalPosition(Vec3(0, kGrip, -1));
    co_await engine::Wait::While([this] { return _handEnabled; });
  }
  if (_objectHand) engine::Destroy(&_objectHand->obj());
  _objectHand = nullptr;
}

}  // namespace Tirachinas
