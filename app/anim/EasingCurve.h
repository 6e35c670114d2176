#pragma once
// A keyframed curve of the tween engine: Hermite keys (time, value, in and out
// slopes). Between two keys the value follows the cubic Hermite spline; before
// the first key and after the last the end values hold, so a tween whose
// progress passes 1 on its last frame lands exactly on its target.
// Files: "curves/easing/OUT_BACK.curve.json" = {"keys": [{"time", "value", "in", "out"}, ...]}.
#include <string>
#include <vector>

#include "platform/core/Field.h"

class EasingCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    static void Fields(engine::FieldList& f);
  };

  EasingCurve() = default;
  explicit EasingCurve(std::vector<Key> keys);
  // Reads {"keys": [...]}; keys must have finite values and increasing times.
  static EasingCurve FromJson(const engine::Json& j, const std::string& file);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }

  std::vector<Key> keys;
  static void Fields(engine::FieldList& f);
};
