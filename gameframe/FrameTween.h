#pragma once
// Tweens of the game frame through the app's easing engine. Without a live
// engine (a bare test world) the target takes its end values at once, so
// pieces still end where they should.
#include <optional>

#include "app/anim/CodeAnimation.h"

class FrameTween {
 public:
  using Opt = std::optional<float>;
  // Local position (x, y, z) and scale.
  static engine::RoutineHandle Move(engine::Object* o, float time, CodeAnimation::CurveType curve, Opt x, Opt y,
                                    Opt z = {}, int iterations = 1);
  static engine::RoutineHandle Scale(engine::Object* o, float time, CodeAnimation::CurveType curve, float x, float y,
                                     float z);
  static engine::RoutineHandle Alpha(engine::SpriteRenderer* sprite, float time, CodeAnimation::CurveType curve,
                                     float alpha);
};
