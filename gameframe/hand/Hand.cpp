/*
 * Spawns the tutorial hand, plays its press animations after a delay and moves it. The press
 * routines differ only in delay and animation name, and share PlayAfter. Travel keeps one active
 * tween at a time and stores its handle, so that StopActiveTween or the next Travel can end it.
 */
#include "gameframe/hand/Hand.h"

#include <stdexcept>

#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Hand)

void Hand::Fields(engine::FieldList&) {}

Hand* Hand::Spawn(const engine::Template& handTemplate, engine::Vec3 worldPosition, engine::Object* parent) {
  engine::Object* o = handTemplate.Instantiate(worldPosition, parent);
  if (!o) throw std::invalid_argument("Hand: the template " + handTemplate.path + " has no object");
  Hand* hand = o->GetComponent<Hand>();
  if (!hand || !hand->HasSkeleton()) {
    // Copied before Destroy because the error message still needs it.
    const std::string name = o->name;
    engine::Destroy(o);
    throw std::invalid_argument("Hand: no skeletal animation among the children of " + name);
  }
  return hand;
}

void Hand::Awake() {
  _skeleton = obj().GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (!_skeleton) engine::Log::Error("Hand: no skeletal animation among the children of " + obj().name);
}

engine::SkeletonAnimation* Hand::Skeleton() const { return _skeleton.Get(); }

engine::Routine Hand::PlayAfter(float seconds, std::string animation) {
  // The hand may be destroyed during the wait, so a Ref is tested afterwards instead of relying on
  // `this`.
  engine::Ref<Hand> self(this);
  co_await engine::Wait::Seconds(seconds);
  if (self && self->_skeleton) self->_skeleton->SetAnimation(0, animation, false);
}

engine::Routine Hand::Click(float timing) { return PlayAfter(timing, "click"); }
engine::Routine Hand::Hold() { return PlayAfter(0.5f, "in"); }
engine::Routine Hand::Release(float timing) { return PlayAfter(timing, "out"); }
engine::Routine Hand::Idle() { return PlayAfter(0.5f, "out"); }

engine::Routine Hand::Teleport(engine::Ref<Hand> hand, engine::Vec3 destination) {
  if (hand) hand->obj().SetPosition(destination);
  co_await engine::Wait::NextFrame();
}

engine::RoutineHandle Hand::Travel(Hand* hand, float time, engine::Vec3 destination) {
  if (!hand) return {};
  // Two tweens on one object would both set its position, so the old one ends first.
  hand->StopActiveTween();
  engine::Object& o = hand->obj();
  // The tween moves the local position: bring the world target into the parent's space.
  engine::Vec2 local = o.Parent() ? o.Parent()->InverseTransformPoint(destination.xy()) : destination.xy();
  // With no animator or no time to spend, the hand jumps, and the empty handle tells the caller
  // there is nothing to wait for.
  if (!CodeAnimation::Instance || time <= 0) {
    o.SetLocalPosition(engine::Vec3(local, o.LocalPosition().z));
    return {};
  }
  hand->_activeTween = CodeAnimation::Instance->Animate(&o, time, CodeAnimation::CurveType::OUT_QUAD, 0, {}, {}, {},
                                                        local.x, local.y);
  return hand->_activeTween;
}

void Hand::StopActiveTween() {
  CodeAnimation::Stop(_activeTween);
  _activeTween = {};
}
