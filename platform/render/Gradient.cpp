/*
 * Names the gradient's stored fields and finds its colour at a time by blending the nearest key on
 * each side.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace engine {

void GradientKey::Fields(FieldList& f) { f.Add("time", &GradientKey::time).Add("color", &GradientKey::color); }
void Gradient::Fields(FieldList& f) { f.Add("keys", &Gradient::keys); }

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return {1, 1, 1, 1};
  t = Clamp01(t);
  // Keys are few (two to five); a scan beats keeping them sorted.
  const GradientKey* below = nullptr;
  const GradientKey* above = nullptr;
  for (const GradientKey& k : keys) {
    // Of keys sharing a time, the last listed wins here and the first listed wins as `above`,
    // which makes a hard colour step.
    if (k.time <= t && (!below || k.time >= below->time)) below = &k;
    if (k.time >= t && (!above || k.time < above->time)) above = &k;
  }
  if (!below) return above->color;
  if (!above) return below->color;
  float span = above->time - below->time;
  if (span <= 1e-6f) return below->color;
  // Keys at 0.2 and 0.6 with t 0.3 blend by 0.1 / 0.4 = 0.25.
  return Color::Lerp(below->color, above->color, (t - below->time) / span);
}

}  // namespace engine
