/*
 * Runs tweens as coroutine routines that change an object's transform or a sprite's colour frame
 * by frame. Animate and BlendColor check their arguments and then start StartAnimation or
 * StartColorBlend, which can also be run directly and so check again for themselves. Both routines
 * wait out the delay, record the start values once, and on each frame turn the elapsed share of
 * the time into a factor through Evaluate. The curves in _animationCurves are shared by all tweens
 * of one engine object and are looked up by the number of the CurveType.
 */
#include "app/anim/CodeAnimation.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(CodeAnimation)

engine::Ref<CodeAnimation> CodeAnimation::Instance;

void CodeAnimation::Fields(engine::FieldList& f) { f.Add("_animationCurves", &CodeAnimation::_animationCurves); }

void CodeAnimation::Awake() {
  // A later engine object does not replace a live first one.
  if (!Instance) Instance = this;
}

float CodeAnimation::Evaluate(CurveType curveType, float progress) const {
  // No bounds or null check here: callers must have had a true HasCurve for this type first.
  return _animationCurves[static_cast<size_t>(curveType)]->Evaluate(progress);
}

bool CodeAnimation::HasCurve(CurveType curveType) const {
  // The signed cast lets a negative value, cast into the enum, fail the range test. An empty slot
  // in the list also counts as missing.
  auto i = static_cast<int>(curveType);
  return i >= 0 && i < static_cast<int>(_animationCurves.size()) && _animationCurves[static_cast<size_t>(i)];
}

bool CodeAnimation::CheckArguments(const void* target, float animationTime, CurveType curveType) const {
  if (!HasCurve(curveType)) {
    engine::Log::Error("CodeAnimation: no curve " + std::to_string(static_cast<int>(curveType)));
    return false;
  }
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!(animationTime > 0)) {
    engine::Log::Error("CodeAnimation: the animation time must be positive");
    return false;
  }
  // A null target is refused without a log line, unlike the two cases above.
  return target != nullptr;
}

engine::RoutineHandle CodeAnimation::Animate(engine::Object* trans, float animationTime, CurveType curveType,
                                             float delay, Opt xScale, Opt yScale, Opt zScale, Opt x, Opt y, Opt z,
                                             Opt rotation, int iterations, bool loop) {
  if (!CheckArguments(trans, animationTime, curveType)) return {};
  return StartRoutine(StartAnimation(trans, animationTime, curveType, delay, xScale, yScale, zScale, x, y, z,
                                     rotation, iterations, loop));
}

engine::RoutineHandle CodeAnimation::BlendColor(engine::SpriteRenderer* sprite, float animationTime,
                                                CurveType curveType, float delay, Opt r, Opt g, Opt b, Opt a,
                                                int iterations, bool loop) {
  if (!CheckArguments(sprite, animationTime, curveType)) return {};
  return StartRoutine(StartColorBlend(sprite, animationTime, curveType, delay, r, g, b, a, iterations, loop));
}

engine::Vec3 CodeAnimation::LocalTarget(const engine::Object* trans, engine::Vec3 world) {
  const engine::Object* parent = trans ? trans->Parent() : nullptr;
  if (!parent) return world;
  // Only x and y go through the parent's full inverse transform; z is a plain difference. With the
  // parent at z 5, a world z of 7 becomes 2.
  engine::Vec2 local = parent->InverseTransformPoint(world.xy());
  return engine::Vec3(local, world.z - parent->Position().z);
}

void CodeAnimation::Stop(engine::RoutineHandle& handle) {
  if (handle) handle.Stop();
}

namespace {
// The factor is not clamped, so curves that overshoot carry the value past its target: from 1 to
// 1.2 with factor 1.5 gives 1.3.
float Blend(float start, float target, float factor) { return start + (target - start) * factor; }

// Brings an angle into one turn from 0 up. fmod keeps the sign of its input, hence the correction:
// -90 becomes 270, and 725 becomes 5.
float NormalisedAngle(float degrees) {
  float a = std::fmod(degrees, 360.f);
  if (a < 0) a += 360.f;
  return a;
}
}  // namespace

engine::Routine CodeAnimation::StartAnimation(engine::Object* trans, float animationTime, CurveType curveType,
                                              float delay, Opt xScale, Opt yScale, Opt zScale, Opt x, Opt y, Opt z,
                                              Opt rotation, int iterations, bool loop) {
  // The routine outlives the call, so it holds references that it can test after each wait instead
  // of the raw pointers.
  engine::Ref<engine::Object> target(trans);
  engine::Ref<CodeAnimation> self(this);
  if (delay > 0) co_await engine::Wait::Seconds(delay);
  if (!self || !target || !HasCurve(curveType) || !(animationTime > 0)) co_return;

  // Start values are taken after the delay, so a delayed tween starts from
  // wherever other code left the object meanwhile.
  const engine::Vec3 startPosition = target->LocalPosition();
  const engine::Vec3 startScale = target->LocalScale();
  const float startAngle = NormalisedAngle(target->LocalRotation());

  // Every pass blends from the same recorded start values, so a repeat jumps back to the start.
  // With loop set, iterations is ignored; without it, 0 iterations change nothing.
  for (int count = 0; loop || count < iterations; ++count) {
    float t = 0;
    while (true) {
      if (!target || !self) co_return;
      // Time is added before the first write, so the first frame already shows progress. With 0.5
      // s and frames of 0.2 s, t runs 0.4, 0.8, 1.2, and the pass ends after the third write.
      t += engine::Time::DeltaTime() / animationTime;
      const float f = Evaluate(curveType, t);
      // Read afresh each frame, so axes without a target keep what other code has written to them.
      engine::Vec3 p = target->LocalPosition();
      engine::Vec3 s = target->LocalScale();
      if (x) p.x = Blend(startPosition.x, *x, f);
      if (y) p.y = Blend(startPosition.y, *y, f);
      if (z) p.z = Blend(startPosition.z, *z, f);
      if (xScale) s.x = Blend(startScale.x, *xScale, f);
      if (yScale) s.y = Blend(startScale.y, *yScale, f);
      if (zScale) s.z = Blend(startScale.z, *zScale, f);
      target->SetLocalPosition(p);
      target->SetLocalScale(s);
      // Blends the plain numbers and does not look for the shorter way round: from 350 to 10 turns
      // back through 340 degrees, while a target of 370 turns 20 forward.
      target->SetLocalRotation(rotation ? Blend(startAngle, *rotation, f) : target->LocalRotation());
      co_await engine::Wait::NextFrame();
      if (!(t < 1)) break;
    }
    // Together with the wait inside the loop, this puts two frame waits between the last write of
    // a pass and the next pass or the routine's end.
    co_await engine::Wait::NextFrame();
  }
}

engine::Routine CodeAnimation::StartColorBlend(engine::SpriteRenderer* sprite, float animationTime,
                                               CurveType curveType, float delay, Opt r, Opt g, Opt b, Opt a,
                                               int iterations, bool loop) {
  engine::Ref<engine::SpriteRenderer> target(sprite);
  engine::Ref<CodeAnimation> self(this);
  if (delay > 0) co_await engine::Wait::Seconds(delay);
  if (!self || !target || !HasCurve(curveType) || !(animationTime > 0)) co_return;

  // Taken after the delay and kept for all passes, as in StartAnimation.
  const engine::Color start = target->color;
  for (int count = 0; loop || count < iterations; ++count) {
    float t = 0;
    while (true) {
      if (!target || !self) co_return;
      t += engine::Time::DeltaTime() / animationTime;
      const float f = Evaluate(curveType, t);
      // A channel without a target aims at its current value: it stays put
      // unless something else changes it.
      const engine::Color now = target->color;
      // With alpha starting at 1, a target of 0 and a factor of 0.25, this writes 0.75.
      target->color = {Blend(start.r, r.value_or(now.r), f), Blend(start.g, g.value_or(now.g), f),
                       Blend(start.b, b.value_or(now.b), f), Blend(start.a, a.value_or(now.a), f)};
      co_await engine::Wait::NextFrame();
      if (!(t < 1)) break;
    }
    co_await engine::Wait::NextFrame();
  }
}
