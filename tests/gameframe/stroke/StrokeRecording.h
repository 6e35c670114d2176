#pragma once
// Finger strokes for the stroke tests and benchmarks: a polyline walked at a
// fixed speed (world units per frame), optionally shaky (a seeded wobble
// across the path), as the per-frame finger positions a child would produce.
#include <cmath>
#include <cstdint>
#include <vector>

#include "gameframe/stroke/StrokeMatch.h"
#include "gameframe/stroke/StrokeReducer.h"
#include "platform/core/Math.h"

namespace strokes {

using engine::Vec2;

// A shaky hand wobbles slowly across the path (wavelength 1.6 units, seeded phase).
inline std::vector<Vec2> Walk(const std::vector<Vec2>& path, float perFrame, float shake = 0, uint32_t seed = 1) {
  std::vector<Vec2> out;
  if (path.empty()) return out;
  out.push_back(path.front());
  float phase = static_cast<float>(seed % 97) * 0.37f, walked = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    Vec2 a = path[i - 1], b = path[i];
    float len = Vec2::Distance(a, b);
    int steps = std::max(1, static_cast<int>(std::ceil(len / perFrame)));
    Vec2 across = Vec2{-(b.y - a.y), b.x - a.x} * (len > 0 ? 1.f / len : 0.f);
    for (int k = 1; k <= steps; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(steps);
      Vec2 p = a + (b - a) * t;
      float w = std::sin((walked + len * t) * 3.9269908f + phase) * shake;
      out.push_back(p + across * w);
    }
    walked += len;
  }
  return out;
}

// Press at the first finger position, follow every later one, release at the last.
inline std::vector<Vec2> Reduce(const std::vector<Vec2>& finger, StrokeReducer::Settings settings = {}) {
  StrokeReducer r(settings);
  if (finger.empty()) return {};
  r.Begin(finger.front());
  for (size_t i = 1; i < finger.size(); ++i) r.Follow(finger[i]);
  r.End(finger.back());
  return r.Points();
}

// A closed polygon traced from corner `start`, forwards or backwards, back to that corner.
inline std::vector<Vec2> Tour(const std::vector<Vec2>& corners, int start, bool forward) {
  std::vector<Vec2> out;
  int n = static_cast<int>(corners.size());
  for (int k = 0; k <= n; ++k) {
    int i = forward ? (start + k) % n : ((start - k) % n + n) % n;
    out.push_back(corners[static_cast<size_t>(i)]);
  }
  return out;
}

// Every accepted way to trace a closed polygon: each corner, both directions, angles rounded.
inline std::vector<std::vector<int>> AllTours(const std::vector<Vec2>& corners) {
  std::vector<std::vector<int>> out;
  for (int s = 0; s < static_cast<int>(corners.size()); ++s)
    for (bool f : {true, false}) {
      std::vector<int> list;
      for (float a : StrokeMatch::EdgeAngles(Tour(corners, s, f))) list.push_back(static_cast<int>(std::lround(a)));
      out.push_back(list);
    }
  return out;
}

inline std::vector<Vec2> Square(float side, Vec2 c = {}) {
  float h = side / 2;
  return {c + Vec2{-h, h}, c + Vec2{h, h}, c + Vec2{h, -h}, c + Vec2{-h, -h}};
}
inline std::vector<Vec2> Triangle(float side, Vec2 c = {}) {
  float r = side / std::sqrt(3.f);
  std::vector<Vec2> out;
  for (int k = 0; k < 3; ++k) {
    float a = 1.5707963f + k * 2.0943951f;
    out.push_back(c + Vec2{r * std::cos(a), r * std::sin(a)});
  }
  return out;
}
// A five-pointed star drawn in one line: every second point of a pentagon.
inline std::vector<Vec2> Star(float radius, Vec2 c = {}) {
  std::vector<Vec2> out;
  for (int k = 0; k < 5; ++k) {
    float a = 1.5707963f + static_cast<float>((k * 2) % 5) * 1.2566371f;
    out.push_back(c + Vec2{radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}
inline std::vector<Vec2> Circle(float radius, int pieces = 64, Vec2 c = {}) {
  std::vector<Vec2> out;
  for (int k = 0; k <= pieces; ++k) {
    float a = static_cast<float>(k) * 6.2831853f / static_cast<float>(pieces);
    out.push_back(c + Vec2{radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

}  // namespace strokes
