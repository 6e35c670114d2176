/*
 * Loads keyframed curves from JSON and computes their value at a time. A loader registered during
 * static initialisation parses the file and passes it to FromJson, which rejects empty, non-finite
 * or unordered keys. Evaluate relies on keys sorted by time; the constructor sorts them, but code
 * that changes the public list must keep the order itself.
 */
#include "app/anim/EasingCurve.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/asset/Assets.h"

namespace {

// Reading fields needs a context that can look up objects; for a curve each lookup gives null.
class NoObjects : public engine::ReadContext {
 public:
  engine::Object* FindObject(const std::string&) override { return nullptr; }
};

const bool kLoaderRegistered = [] {
  engine::Assets::RegisterLoader<EasingCurve>(
      {".curve.json", ".json"}, [](const std::filesystem::path& disk, const std::string& path) {
        std::ifstream in(disk);
        if (!in) throw engine::LoadError(path + ": cannot be read");
        engine::Json j;
        try {
          j = engine::Json::parse(in);
        } catch (const std::exception& e) {
          // Parse errors are rethrown as LoadError with the path, like an unreadable file.
          throw engine::LoadError(path + ": not valid JSON: " + e.what());
        }
        return std::make_shared<EasingCurve>(EasingCurve::FromJson(j, path));
      });
  return true;
}();

}  // namespace

void EasingCurve::Key::Fields(engine::FieldList& f) {
  f.Add("time", &Key::time).Add("value", &Key::value).Add("in", &Key::inTangent).Add("out", &Key::outTangent);
}

void EasingCurve::Fields(engine::FieldList& f) { f.Add("keys", &EasingCurve::keys); }

EasingCurve::EasingCurve(std::vector<Key> k) : keys(std::move(k)) {
  // Stable, so keys with equal times stay in the order given.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

EasingCurve EasingCurve::FromJson(const engine::Json& j, const std::string& file) {
  NoObjects ctx;
  ctx.file = file;
  if (!j.is_object() || !j.contains("keys")) ctx.Fail("expected an object with a list \"keys\"");
  EasingCurve c;
  engine::FieldTraits<EasingCurve>::Read(j, c, ctx);
  if (c.keys.empty()) ctx.Fail("a curve needs at least one key");
  for (size_t i = 0; i < c.keys.size(); ++i) {
    const Key& k = c.keys[i];
    // Set before the checks so that a failure can name the key.
    ctx.where = "keys[" + std::to_string(i) + "]";
    if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
        !std::isfinite(k.outTangent))
      ctx.Fail("time, value and slopes must be finite");
    if (i > 0 && k.time <= c.keys[i - 1].time) ctx.Fail("key times must increase");
  }
  return c;
}

float EasingCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.f;
  if (!(t > keys.front().time)) return keys.front().value;  // also NaN
  if (t >= keys.back().time) return keys.back().value;
  // The two returns above leave t inside the key range, so a key exists on both sides. k1 lies
  // strictly after t and k0 does not, so dt is above zero.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& k1 = *it;
  const Key& k0 = *(it - 1);
  float dt = k1.time - k0.time;
  float s = (t - k0.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  // The slopes are per unit of time, so dt scales them to the segment. From value 0 to 1 with flat
  // slopes, s = 0.25 gives 0.15625.
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * dt * k0.outTangent + (-2 * s3 + 3 * s2) * k1.value +
         (s3 - s2) * dt * k1.inTangent;
}
