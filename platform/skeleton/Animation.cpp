/*
 * Turns keyed timelines into values at a given time. Sample holds the first or last key outside
 * the keyed range, and inside it finds the segment and blends its two keys, with BezierEase
 * bending the fraction where asked.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float CubicAt(float u, float p1, float p2) {
  float v = 1 - u;
  return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
}
float CubicSlope(float u, float p1, float p2) {
  float v = 1 - u;
  return 3 * v * v * p1 + 6 * v * u * (p2 - p1) + 3 * u * u * (1 - p2);
}
}  // namespace

float Animation::BezierEase(float s, const float* c) {
  // Find u with x(u) = s: Newton steps from u = s, bisection when they stall.
  float u = s, lo = 0, hi = 1;
  for (int i = 0; i < 8; ++i) {
    float x = CubicAt(u, c[0], c[2]) - s;
    if (std::fabs(x) < 1e-5f) break;
    if (x > 0) hi = u;
    else lo = u;
    float d = CubicSlope(u, c[0], c[2]);
    // A nearly flat slope yields -1, which lies outside the bracket and so forces the bisection
    // step.
    float next = std::fabs(d) > 1e-6f ? u - x / d : -1.f;
    u = (next > lo && next < hi) ? next : (lo + hi) * 0.5f;
  }
  return CubicAt(u, c[1], c[3]);
}

void Animation::Sample(const Timeline& tl, float time, float* out) {
  const int n = static_cast<int>(tl.times.size());
  const int k = tl.stride;
  if (time <= tl.times[0] || n == 1) {
    std::copy_n(tl.values.data(), k, out);
    return;
  }
  if (time >= tl.times[n - 1]) {
    std::copy_n(tl.values.data() + (n - 1) * k, k, out);
    return;
  }
  // Finds the last key at or before time: with keys at 0, 1, 2 and time 1, upper_bound gives 2, so
  // i is 1. Key i+1 is then strictly later, which keeps the division below from being by zero.
  int i = static_cast<int>(std::upper_bound(tl.times.begin(), tl.times.end(), time) - tl.times.begin()) - 1;
  const float* a = tl.values.data() + i * k;
  Interp how = tl.interp[i];
  if (how == Interp::Stepped || tl.property == Property::Attachment) {
    std::copy_n(a, k, out);
    return;
  }
  const float* b = a + k;
  float s = (time - tl.times[i]) / (tl.times[i + 1] - tl.times[i]);
  if (how == Interp::Bezier) s = BezierEase(s, tl.bezier.data() + i * 4);
  for (int j = 0; j < k; ++j) out[j] = a[j] + (b[j] - a[j]) * s;
}

}  // namespace engine
