#pragma once
// Edge directions of a polyline and their comparison with accepted angle
// lists. A direction is the signed angle from +x in degrees, in (-180, 180]:
// right 0, up 90, left 180, down -90. Two directions are compared on the
// circle, so a leftward edge drawn at -179 is 1 degree from an expected 180.
// No engine state; unit-tested alone.
#include <vector>

#include "platform/core/Math.h"

class StrokeMatch {
 public:
  // Direction of the segment from a to b.
  static float DirectionAngle(engine::Vec2 a, engine::Vec2 b);
  // The directions of every segment of the polyline, in order (one fewer than the points).
  static std::vector<float> EdgeAngles(const std::vector<engine::Vec2>& points);
  // Smallest turn between two directions, 0..180.
  static float AngleDifference(float a, float b);
  // Same length and every direction within the tolerance; an empty list matches nothing.
  static bool Matches(const std::vector<int>& expected, const std::vector<float>& drawn, float tolerance);
  // Index of the first accepted list that matches, or -1.
  static int FirstMatch(const std::vector<std::vector<int>>& accepted, const std::vector<float>& drawn, float tolerance);
};
