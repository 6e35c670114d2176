#pragma once
// A keyframed curve: keys of (time, value, in and out slopes), the way
// authoring tools store them. Between two keys the value follows the cubic
// Hermite spline through both values with the out slope of the left key and
// the in slope of the right one. A key may also weigh its slopes (the time
// length of its Bézier handle as a fraction of the segment, 1/3 when not
// weighted), which makes the segment a cubic Bézier in time and value.
// A non-finite slope on either side of a segment holds the left value (a step).
// Outside the keys the wrap modes decide: hold the end value (Clamp), repeat
// the keys (Loop), or run them back and forth (PingPong).
// Curves are data: inline in scene files, their own asset files
// (*.curve.json, format in docs/curves.md), or built in code.
#include <string>
#include <vector>

#include "platform/core/Field.h"

namespace engine {

enum class CurveWrap { Clamp, Loop, PingPong };

class Curve {
 public:
  static constexpr float kUnweighted = 1.f / 3.f;
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope (value per second) arriving at the key
    float outTangent = 0;  // slope leaving the key
    float inWeight = kUnweighted;   // handle length before the key, fraction of the segment's time
    float outWeight = kUnweighted;  // handle length after the key
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Reads the curve format; `file` names the source in error messages.
  static Curve FromJson(const Json& j, const std::string& file);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }
  bool Empty() const { return keys.empty(); }
  float StartTime() const { return keys.empty() ? 0.f : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0.f : keys.back().time; }

  std::vector<Key> keys;  // sorted by time, strictly increasing
  CurveWrap preWrap = CurveWrap::Clamp;   // before the first key
  CurveWrap postWrap = CurveWrap::Clamp;  // after the last key

 private:
  float Segment(const Key& k0, const Key& k1, float t) const;
};

// Curves in scene files: {"keys": [{"time", "value", "in", "out", "inWeight", "outWeight"}],
// "preWrap": "Clamp", "postWrap": "Loop"}; a slope may be "step".
template <>
struct FieldTraits<Curve> {
  static void Read(const Json& j, Curve& v, ReadContext& ctx);
  static Json Write(const Curve& v, WriteContext& ctx);
  static void Copy(Curve& d, const Curve& s, const CloneMap&) { d = s; }
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CurveWrap, "Clamp", "Loop", "PingPong")
