/*
 * Cuts an outline into triangles by removing one corner at a time. Repeated points are dropped and
 * the outline is turned counter-clockwise; then each round cuts a convex corner with no other
 * point inside it, until three points remain. The work can grow with the cube of the point count.
 */
#include "platform/physics/Triangulator.h"

#include <algorithm>

namespace engine {

// Shoelace sum, positive for counter-clockwise outlines: the square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and gives 1.
float Triangulator::SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
  return a / 2;
}

namespace {
// Needs a, b, c counter-clockwise. Points on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}
}  // namespace

std::vector<Triangulator::Triangle> Triangulator::Triangulate(std::vector<Vec2> pts) {
  // Drop repeated points, including a closing copy of the first.
  std::vector<Vec2> clean;
  for (Vec2 p : pts)
    if (clean.empty() || (p - clean.back()).SqrLength() > 1e-12f) clean.push_back(p);
  while (clean.size() > 1 && (clean.front() - clean.back()).SqrLength() <= 1e-12f) clean.pop_back();
  std::vector<Triangle> out;
  if (clean.size() < 3) return out;
  // The turn and inside tests below hold only for counter-clockwise order.
  if (SignedArea(clean) < 0) std::reverse(clean.begin(), clean.end());

  std::vector<Vec2> v = std::move(clean);
  while (v.size() > 3) {
    size_t n = v.size();
    size_t ear = n, convexFallback = n;
    float bestTurn = 0;
    for (size_t i = 0; i < n && ear == n; ++i) {
      Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
      float turn = Vec2::Cross(b - a, c - b);
      // Flat and inward corners cannot be cut off.
      if (turn <= 1e-9f) continue;
      if (turn > bestTurn) bestTurn = turn, convexFallback = i;
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        if (InTriangle(v[j], a, b, c)) empty = false;
      }
      if (empty) ear = i;
    }
    if (ear == n) ear = convexFallback;  // crossing outline: cut the sharpest corner anyway
    if (ear == n) {
      // Nothing convex is left (a flat remainder): drop a point.
      v.erase(v.begin());
      continue;
    }
    out.push_back({v[(ear + n - 1) % n], v[ear], v[(ear + 1) % n]});
    v.erase(v.begin() + static_cast<long>(ear));
  }
  if (Vec2::Cross(v[1] - v[0], v[2] - v[1]) > 1e-9f) out.push_back({v[0], v[1], v[2]});
  return out;
}

}  // namespace engine
