#pragma once
// A colour that changes along 0..1 (a line's length, a particle's life):
// keys of colour with alpha at times, blended linearly between them. No keys
// means plain white.
#include <vector>

#include "platform/core/Field.h"
#include "platform/core/Math.h"

namespace engine {

struct GradientKey {
  float time = 0;  // 0..1
  Color color{1, 1, 1, 1};
  static void Fields(FieldList& f);
};

class Gradient {
 public:
  std::vector<GradientKey> keys;  // in any order
  static void Fields(FieldList& f);

  Gradient() = default;
  static Gradient Between(Color start, Color end) { return Gradient{{{0, start}, {1, end}}}; }
  explicit Gradient(std::vector<GradientKey> k) : keys(std::move(k)) {}

  bool Empty() const { return keys.empty(); }
  Color Evaluate(float t) const;
};

}  // namespace engine
