/*
 * Each function hands its target to CodeAnimation when an Instance exists, has the curve and the
 * time is above zero, and returns the handle of that run. Otherwise the end value is written
 * straight away and the handle is empty. A null target also gives an empty handle.
 */
#include "gameframe/FrameTween.h"

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

engine::RoutineHandle FrameTween::Move(engine::Object* o, float time, CodeAnimation::CurveType curve, Opt x, Opt y,
                                       Opt z, int iterations) {
  if (!o) return {};
  if (CodeAnimation::Instance && CodeAnimation::Instance->HasCurve(curve) && time > 0)
    return CodeAnimation::Instance->Animate(o, time, curve, 0, {}, {}, {}, x, y, z, {}, iterations);
  engine::Vec3 p = o->LocalPosition();
  if (curve == CodeAnimation::CurveType::SOFT_LOOP) return {};  // a loop ends where it started
  // An axis without a value keeps its present one: x = 3 alone moves a target from (1, 2, 0) to
  // (3, 2, 0).
  o->SetLocalPosition(engine::Vec3(x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)));
  return {};
}

engine::RoutineHandle FrameTween::Scale(engine::Object* o, float time, CodeAnimation::CurveType curve, float x, float y,
                                        float z) {
  if (!o) return {};
  if (CodeAnimation::Instance && CodeAnimation::Instance->HasCurve(curve) && time > 0)
    return CodeAnimation::Instance->Animate(o, time, curve, 0, x, y, z);
  o->SetLocalScale(engine::Vec3(x, y, z));
  return {};
}

engine::RoutineHandle FrameTween::Alpha(engine::SpriteRenderer* sprite, float time, CodeAnimation::CurveType curve,
                                        float alpha) {
  if (!sprite) return {};
  if (CodeAnimation::Instance && CodeAnimation::Instance->HasCurve(curve) && time > 0)
    return CodeAnimation::Instance->BlendColor(sprite, time, curve, 0, {}, {}, {}, alpha);
  sprite->color.a = alpha;
  return {};
}
