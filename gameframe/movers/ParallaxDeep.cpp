/*
 * Starts looping tweens once in Start and leaves the motion to CodeAnimation, with no work per
 * frame. Each sprite's drawn duration goes into _time and drives both its move and its colour
 * blend, so the two take equally long.
 */
#include "gameframe/movers/ParallaxDeep.h"

#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(ParallaxDeep)

void ParallaxDeep::Fields(engine::FieldList& f) {
  f.Add("_timeRanges", &ParallaxDeep::_timeRanges).Add("_commonPoint", &ParallaxDeep::_commonPoint);
}

void ParallaxDeep::Start() {
  _childrenObject.clear();
  for (auto* sr : obj().GetComponentsInChildren<engine::SpriteRenderer>()) _childrenObject.emplace_back(sr);
  // Drops the signs so that no negative duration is drawn: (-2, 5) becomes (2, 5).
  _timeRanges = {std::fabs(_timeRanges.x), std::fabs(_timeRanges.y)};
  _time.clear();
  if (!CodeAnimation::Instance || !_commonPoint) return;
  const engine::Vec2 target = _commonPoint->Position2();
  for (auto& sr : _childrenObject) {
    const float t = engine::Random::Range(_timeRanges.x, _timeRanges.y);
    _time.push_back(t);
    engine::Object& o = sr->obj();
    // Animate gets local coordinates, so the world target is first brought into the parent's
    // space; without a parent, local and world are the same.
    const engine::Vec2 local = o.Parent() ? o.Parent()->InverseTransformPoint(target) : target;
    CodeAnimation::Instance->Animate(&o, t, CodeAnimation::CurveType::LINEAR, 0, 0.f, 0.f, {}, local.x, local.y, {}, {},
                                     1, true);
    CodeAnimation::Instance->BlendColor(sr.Get(), t, CodeAnimation::CurveType::LINEAR, 0, {}, {}, {}, 0.5f, 1, true);
  }
}
