#pragma once
// The app's tweening engine: moves, scales and turns objects, or blends a
// sprite's colour, from their current values to targets over a time span,
// shaped by one of 33 easing curves. The curves are data on the engine object
// (`_animationCurves`, one curve file per `CurveType`, in enumeration order:
// "curves/easing/OUT_BACK" is assets/curves/easing/OUT_BACK.curve.json).
// Tweens are routines on the engine object: they end when it is destroyed,
// when stopped, or by themselves when their target is destroyed.
//
//   CodeAnimation::Instance->Animate(obj, 0.3f, CodeAnimation::CurveType::OUT_BACK, 0,
//                                    1.2f, 1.2f);            // pop to 1.2 x 1.2
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/curve/Curve.h"
#include "platform/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}

class CodeAnimation : public engine::Component {
 public:
  enum class CurveType : int32_t {
    LINEAR, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC, IN_QUART, OUT_QUART,
    IN_OUT_QUART, IN_QUINT, OUT_QUINT, IN_OUT_QUINT, IN_SINE, OUT_SINE, IN_OUT_SINE, IN_EXPO, OUT_EXPO,
    IN_OUT_EXPO, IN_CIRC, OUT_CIRC, IN_OUT_CIRC, IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC, IN_BACK,
    OUT_BACK, IN_OUT_BACK, IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE, STEP, SOFT_LOOP
  };
  static constexpr int kCurveCount = 33;
  using Opt = std::optional<float>;

  // The engine all calls go through: the first live engine object.
  static engine::Ref<CodeAnimation> Instance;

  std::vector<engine::Asset<engine::Curve>> _animationCurves;
  static void Fields(engine::FieldList& f);

  void Awake() override;

  // Starts a transform tween on this engine and returns its handle. A target
  // left empty is not animated. Empty handle when `trans` is null, the curve is
  // missing or `animationTime` is not positive (logged).
  engine::RoutineHandle Animate(engine::Object* trans, float animationTime, CurveType curveType, float delay = 0,
                                Opt xScale = {}, Opt yScale = {}, Opt zScale = {}, Opt x = {}, Opt y = {},
                                Opt z = {}, Opt rotation = {}, int iterations = 1, bool loop = false);
  engine::RoutineHandle BlendColor(engine::SpriteRenderer* sprite, float animationTime, CurveType curveType,
                                   float delay = 0, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {},
                                   int iterations = 1, bool loop = false);
  // Stops a tween where it is; an empty handle is ignored.
  static void Stop(engine::RoutineHandle& handle);
  // Position tweens move the local position; this is the local position that
  // puts `trans` at a world point (its parent's space; the world without one).
  static engine::Vec3 LocalTarget(const engine::Object* trans, engine::Vec3 world);

  // The tween routines themselves, for callers that run them on their own
  // objects or wait for their end.
  engine::Routine StartAnimation(engine::Object* trans, float animationTime, CurveType curveType, float delay = 0,
                                 Opt xScale = {}, Opt yScale = {}, Opt zScale = {}, Opt x = {}, Opt y = {},
                                 Opt z = {}, Opt rotation = {}, int iterations = 1, bool loop = false);
  engine::Routine StartColorBlend(engine::SpriteRenderer* sprite, float animationTime, CurveType curveType,
                                  float delay = 0, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {},
                                  int iterations = 1, bool loop = false);

  // The blend factor of a curve at a progress (0 start, 1 end; above 1 holds the end).
  float Evaluate(CurveType curveType, float progress) const;
  bool HasCurve(CurveType curveType) const;

 private:
  bool CheckArguments(const void* target, float animationTime, CurveType curveType) const;
};

ENGINE_ENUM_NAMES(CodeAnimation::CurveType, "LINEAR", "IN_QUAD", "OUT_QUAD", "IN_OUT_QUAD", "IN_CUBIC",
                  "OUT_CUBIC", "IN_OUT_CUBIC", "IN_QUART", "OUT_QUART", "IN_OUT_QUART", "IN_QUINT", "OUT_QUINT",
                  "IN_OUT_QUINT", "IN_SINE", "OUT_SINE", "IN_OUT_SINE", "IN_EXPO", "OUT_EXPO", "IN_OUT_EXPO",
                  "IN_CIRC", "OUT_CIRC", "IN_OUT_CIRC", "IN_ELASTIC", "OUT_ELASTIC", "IN_OUT_ELASTIC", "IN_BACK",
                  "OUT_BACK", "IN_OUT_BACK", "IN_BOUNCE", "OUT_BOUNCE", "IN_OUT_BOUNCE", "STEP", "SOFT_LOOP")
