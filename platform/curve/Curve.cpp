/*
 * Turns curve JSON into time-ordered keys, writes them back, and computes the value at a given
 * time. The asset loader parses a file and calls FromJson, which passes the object on to the field
 * reader. Evaluate brings a time outside the keys back into range with Wrap, finds the two keys
 * around it and lets Segment interpolate. That search needs keys in time order, which the reader
 * checks and the constructor gets by sorting.
 */
#include "platform/curve/Curve.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "platform/asset/Assets.h"
#include "platform/core/Object.h"

namespace engine {

namespace {
// Curve files reference no objects.
class NoObjects : public ReadContext {
 public:
  Object* FindObject(const std::string&) override { return nullptr; }
};

// Marks a step slope in memory. JSON has no infinity, so ReadSlope and WriteSlope translate it
// from and to the text "step".
constexpr float kStep = std::numeric_limits<float>::infinity();

float ReadSlope(const Json& k, const char* name, ReadContext& ctx) {
  if (!k.contains(name)) return 0;
  const Json& v = k[name];
  if (v.is_string() && v == "step") return kStep;
  if (!v.is_number()) ctx.Fail(std::string(name) + ": expected a number or \"step\"");
  float f = v.get<float>();
  // A number too large for a float could otherwise turn infinite and pass for a step.
  if (!std::isfinite(f)) ctx.Fail(std::string(name) + ": expected a finite number or \"step\"");
  return f;
}

float ReadNumber(const Json& k, const char* name, float def, ReadContext& ctx) {
  if (!k.contains(name)) return def;
  if (!k[name].is_number()) ctx.Fail(std::string(name) + ": expected a number");
  float f = k[name].get<float>();
  if (!std::isfinite(f)) ctx.Fail(std::string(name) + ": expected a finite number");
  return f;
}

Json WriteSlope(float s) { return std::isfinite(s) ? Json(s) : Json("step"); }

float Bezier(float u, float p0, float p1, float p2, float p3) {
  float v = 1 - u;
  return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

// u in 0..1 where the Bézier x(u) with x0 = 0, x3 = 1 and inner points x1, x2 (in 0..1) equals s.
float SolveBezierX(float s, float x1, float x2) {
  // With inner points at 1/3 and 2/3, x(u) equals u, so s is a good first guess. The root stays
  // between lo and hi: x(u) does not fall while x1 and x2 lie in 0..1, so the sign of the error
  // tells which bound to move.
  float u = s, lo = 0, hi = 1;
  for (int i = 0; i < 12; ++i) {
    float x = Bezier(u, 0, x1, x2, 1) - s;
    if (std::fabs(x) < 1e-6f) break;
    if (x > 0) hi = u;
    else lo = u;
    float v = 1 - u;
    float d = 3 * v * v * x1 + 6 * v * u * (x2 - x1) + 3 * u * u * (1 - x2);
    // A nearly flat curve gives no usable Newton step; -1 lies outside the bracket and forces the
    // bisection below.
    float next = std::fabs(d) > 1e-6f ? u - x / d : -1.f;
    // Takes the Newton step only inside the bracket, else the midpoint. For s = 0.1, x1 = 0, x2 =
    // 1: x(0.1) = 0.028, the slope is 0.54, and the next u is 0.1 + 0.072 / 0.54 = 0.233.
    u = (next > lo && next < hi) ? next : (lo + hi) * 0.5f;
  }
  return u;
}

float Wrap(float t, float start, float end, CurveWrap mode) {
  float len = end - start;
  // A zero length must not reach fmod, which would return NaN.
  if (mode == CurveWrap::Clamp || len <= 0) return std::clamp(t, start, end);
  if (mode == CurveWrap::Loop) {
    float m = std::fmod(t - start, len);
    // fmod keeps the sign of its first argument, so times before the start need one more length.
    // With keys from 1 to 3, t = 0.5 gives -0.5, then 1.5, and lands on 2.5.
    if (m < 0) m += len;
    return start + m;
  }
  float m = std::fmod(t - start, 2 * len);
  if (m < 0) m += 2 * len;
  // One period runs forth and back, and its second half is mirrored. With keys from 1 to 3, t = 4
  // gives m = 3, past the length 2, so the result is 1 + (4 - 3) = 2.
  return start + (m <= len ? m : 2 * len - m);
}

// Registers the asset loader for *.curve.json once the program starts.
const bool kRegistered = [] {
  Assets::RegisterLoader<Curve>({".curve.json"}, [](const std::filesystem::path& disk, const std::string& path) {
    std::ifstream in(disk);
    if (!in) throw LoadError(path + ": cannot be read");
    Json j;
    try {
      j = Json::parse(in);
    } catch (const std::exception& e) {
      throw LoadError(path + ": not valid JSON: " + e.what());
    }
    return std::make_shared<Curve>(Curve::FromJson(j, path));
  });
  return true;
}();
}  // namespace

// Fills a local curve and assigns v only at the end, so an exception on the way leaves v as it
// was.
void FieldTraits<Curve>::Read(const Json& j, Curve& v, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object with \"keys\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "keys" && it.key() != "preWrap" && it.key() != "postWrap") ctx.Fail("unknown key '" + it.key() + "'");
  if (!j.contains("keys") || !j["keys"].is_array()) ctx.Fail("expected a list \"keys\"");
  Curve c;
  std::string base = ctx.where;
  if (j.contains("preWrap")) FieldTraits<CurveWrap>::Read(j["preWrap"], c.preWrap, ctx);
  if (j.contains("postWrap")) FieldTraits<CurveWrap>::Read(j["postWrap"], c.postWrap, ctx);
  const Json& keys = j["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    // Error messages name the failing key, such as "fade.keys[2]"; the caller's location is put
    // back after the loop.
    ctx.where = base + (base.empty() ? "" : ".") + "keys[" + std::to_string(i) + "]";
    const Json& k = keys[i];
    if (!k.is_object()) ctx.Fail("expected an object");
    for (auto it = k.begin(); it != k.end(); ++it) {
      const std::string& n = it.key();
      if (n != "time" && n != "value" && n != "in" && n != "out" && n != "inWeight" && n != "outWeight")
        ctx.Fail("unknown key '" + n + "'");
    }
    if (!k.contains("time") || !k.contains("value")) ctx.Fail("a key needs \"time\" and \"value\"");
    Curve::Key key;
    key.time = ReadNumber(k, "time", 0, ctx);
    key.value = ReadNumber(k, "value", 0, ctx);
    key.inTangent = ReadSlope(k, "in", ctx);
    key.outTangent = ReadSlope(k, "out", ctx);
    key.inWeight = ReadNumber(k, "inWeight", Curve::kUnweighted, ctx);
    key.outWeight = ReadNumber(k, "outWeight", Curve::kUnweighted, ctx);
    if (key.inWeight < 0 || key.inWeight > 1 || key.outWeight < 0 || key.outWeight > 1)
      ctx.Fail("weights must lie in 0..1");
    // Unlike the constructor, the reader does not sort: equal or falling times are an error.
    if (!c.keys.empty() && key.time <= c.keys.back().time) ctx.Fail("key times must increase");
    c.keys.push_back(key);
  }
  ctx.where = base;
  v = std::move(c);
}

Json FieldTraits<Curve>::Write(const Curve& v, WriteContext& ctx) {
  Json keys = Json::array();
  for (const auto& k : v.keys) {
    Json o = {{"time", k.time}, {"value", k.value}, {"in", WriteSlope(k.inTangent)}, {"out", WriteSlope(k.outTangent)}};
    // Weights and wrap modes at their defaults are left out, since Read fills in the same values
    // when they are missing.
    if (k.inWeight != Curve::kUnweighted) o["inWeight"] = k.inWeight;
    if (k.outWeight != Curve::kUnweighted) o["outWeight"] = k.outWeight;
    keys.push_back(std::move(o));
  }
  Json j = {{"keys", keys}};
  if (v.preWrap != CurveWrap::Clamp) j["preWrap"] = FieldTraits<CurveWrap>::Write(v.preWrap, ctx);
  if (v.postWrap != CurveWrap::Clamp) j["postWrap"] = FieldTraits<CurveWrap>::Write(v.postWrap, ctx);
  return j;
}

Curve::Curve(std::vector<Key> k) : keys(std::move(k)) {
  // Keys with equal times keep the order they were given in.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // Both keys get the slope of the line itself, which makes the Hermite segment straight. From (0,
  // 0) to (2, 10) the slope is 5, and t = 1 gives 5. Equal times would divide by zero, hence the
  // flat slope.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  Key a, b;
  a.time = t0, a.value = v0, a.inTangent = a.outTangent = slope;
  b.time = t1, b.value = v1, b.inTangent = b.outTangent = slope;
  return Curve({a, b});
}

Curve Curve::FromJson(const Json& j, const std::string& file) {
  NoObjects ctx;
  ctx.file = file;
  Curve c;
  FieldTraits<Curve>::Read(j, c, ctx);
  return c;
}

float Curve::Segment(const Key& k0, const Key& k1, float t) const {
  float dt = k1.time - k0.time;
  // The left value holds until just before k1.time; at that time Evaluate already picks the next
  // segment or the end value.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  float s = (t - k0.time) / dt;
  // With both weights at 1/3 the Bézier's time runs evenly with u, so the Hermite form gives the
  // same curve without solving for u.
  if (k0.outWeight == kUnweighted && k1.inWeight == kUnweighted) {
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, so they are scaled by dt.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
  }
  // Weighted handles: the handle points sit at the weights' fractions of the segment's time.
  float w0 = k0.outWeight, w1 = k1.inWeight;
  float u = SolveBezierX(s, w0, 1 - w1);
  return Bezier(u, k0.value, k0.value + k0.outTangent * w0 * dt, k1.value - k1.inTangent * w1 * dt, k1.value);
}

float Curve::Evaluate(float t) const {
  if (keys.empty()) return 0.f;
  // NaN fails every comparison below, and the search would then end at keys.end().
  if (keys.size() == 1 || std::isnan(t)) return keys.front().value;
  const float start = keys.front().time, end = keys.back().time;
  if (t < start) t = Wrap(t, start, end, preWrap);
  else if (t > end) t = Wrap(t, start, end, postWrap);
  // Returning at both ends leaves a key on either side of t for the search. With keys at 0, 1 and
  // 3, t = 1 finds the key at 3 and uses the segment from 1 to 3, so dt is above zero.
  if (t <= start) return keys.front().value;
  if (t >= end) return keys.back().value;
  // First key after t; the segment is [it - 1, it].
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return Segment(*(it - 1), *it, t);
}

}  // namespace engine
