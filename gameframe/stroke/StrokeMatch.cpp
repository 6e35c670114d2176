/*
 * Turns a drawn polyline into edge directions and looks for an accepted angle list that fits, edge
 * by edge and in drawing order.
 */
#include "gameframe/stroke/StrokeMatch.h"

#include <cmath>

using engine::Vec2;

float StrokeMatch::DirectionAngle(Vec2 a, Vec2 b) {
  // Two equal points give 0, the same as an edge to the right.
  float deg = static_cast<float>(std::atan2(double(b.y) - a.y, double(b.x) - a.x) * 180.0 / 3.14159265358979323846);
  return deg <= -180.f ? 180.f : deg;  // a leftward edge is 180, never -180
}

std::vector<float> StrokeMatch::EdgeAngles(const std::vector<Vec2>& points) {
  std::vector<float> out;
  if (points.size() < 2) return out;
  out.reserve(points.size() - 1);
  for (size_t i = 1; i < points.size(); ++i) out.push_back(DirectionAngle(points[i - 1], points[i]));
  return out;
}

float StrokeMatch::AngleDifference(float a, float b) {
  // Folds the gap onto the shorter way round: 170 and -100 differ by 270, which becomes 90.
  float d = std::fmod(std::fabs(a - b), 360.f);
  return d > 180.f ? 360.f - d : d;
}

bool StrokeMatch::Matches(const std::vector<int>& expected, const std::vector<float>& drawn, float tolerance) {
  if (expected.empty() || expected.size() != drawn.size()) return false;
  for (size_t i = 0; i < expected.size(); ++i)
    if (AngleDifference(static_cast<float>(expected[i]), drawn[i]) > tolerance) return false;
  return true;
}

int StrokeMatch::FirstMatch(const std::vector<std::vector<int>>& accepted, const std::vector<float>& drawn,
                            float tolerance) {
  // Order decides, so an earlier list wins even if a later one fits more closely.
  for (size_t i = 0; i < accepted.size(); ++i)
    if (Matches(accepted[i], drawn, tolerance)) return static_cast<int>(i);
  return -1;
}
