/*
 * Converts a polyline into convex outlines for physics. Band first thins the points with Simplify,
 * which lets Reduce mark the ones to keep, then emits a cap for each kept point and a rectangle
 * between neighbours. Length works on its input directly, without thinning.
 */
#include "games/DrawingTheWay/LineBand.h"

#include <cmath>

namespace DrawingTheWay::LineBand {

namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab{b.x - a.x, b.y - a.y};
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // Two equal end points would divide by zero; t = 0 then measures the distance to a.
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.f;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  float dx = p.x - (a.x + ab.x * t), dy = p.y - (a.y + ab.y * t);
  return std::sqrt(dx * dx + dy * dy);
}

// Marks in keep the points between first and last that matter; the caller must mark the two ends
// itself. For (0,0), (1,0.5), (2,0) and tolerance 0.03 the middle point is 0.5 away and stays; at
// (1,0.01) it is dropped.
void Reduce(const std::vector<Vec2>& pts, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
  // Iterative split on the furthest point, so a long stroke cannot deepen the stack.
  std::vector<std::pair<size_t, size_t>> todo{{first, last}};
  while (!todo.empty()) {
    auto [a, b] = todo.back();
    todo.pop_back();
    if (b <= a + 1) continue;
    float worst = -1;
    size_t at = a;
    for (size_t i = a + 1; i < b; ++i) {
      float d = DistanceToSegment(pts[i], pts[a], pts[b]);
      if (d > worst) worst = d, at = i;
    }
    if (worst > tolerance) {
      keep[at] = true;
      // The split point lies strictly between a and b, so both halves are shorter and the loop
      // ends.
      todo.push_back({a, at});
      todo.push_back({at, b});
    }
  }
}

}  // namespace

std::vector<Vec2> Simplify(const std::vector<Vec2>& points, float tolerance) {
  if (points.size() <= 2) return points;
  std::vector<bool> keep(points.size(), false);
  keep.front() = keep.back() = true;
  Reduce(points, 0, points.size() - 1, tolerance, keep);
  std::vector<Vec2> out;
  for (size_t i = 0; i < points.size(); ++i)
    if (keep[i]) out.push_back(points[i]);
  return out;
}

std::vector<std::vector<Vec2>> Band(const std::vector<Vec2>& points, float halfWidth, float tolerance) {
  std::vector<std::vector<Vec2>> out;
  if (points.empty() || halfWidth <= 0) return out;
  std::vector<Vec2> pts = Simplify(points, tolerance);
  auto cap = [&](Vec2 c) {
    std::vector<Vec2> oct;
    for (int k = 0; k < 8; ++k) {
      // The offset of an eighth of pi starts the corners at 22.5 degrees, which turns flat sides
      // to the axes.
      float a = static_cast<float>(k) * 3.14159265f / 4.f + 3.14159265f / 8.f;
      oct.push_back({c.x + halfWidth * std::cos(a), c.y + halfWidth * std::sin(a)});
    }
    out.push_back(std::move(oct));
  };
  for (size_t i = 0; i < pts.size(); ++i) {
    cap(pts[i]);
    if (i + 1 == pts.size()) break;
    Vec2 a = pts[i], b = pts[i + 1];
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Too short for a stable normal; the caps at both points already cover the spot.
    if (len < 1e-4f) continue;
    // The normal of the segment: the band reaches across it, whatever its angle.
    Vec2 n{-dy / len * halfWidth, dx / len * halfWidth};
    // For a = (0,0), b = (1,0) and half width 0.08, the corners run (0,-0.08), (1,-0.08),
    // (1,0.08), (0,0.08), counter-clockwise.
    out.push_back({{a.x - n.x, a.y - n.y}, {b.x - n.x, b.y - n.y}, {b.x + n.x, b.y + n.y}, {a.x + n.x, a.y + n.y}});
  }
  return out;
}

float Length(const std::vector<Vec2>& points) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    float dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
    total += std::sqrt(dx * dx + dy * dy);
  }
  return total;
}

}  // namespace DrawingTheWay::LineBand
