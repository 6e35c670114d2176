#include "games/DrawingTheWay/LineBand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using DrawingTheWay::LineBand::Band;
using DrawingTheWay::LineBand::Simplify;
using engine::Vec2;

std::vector<Vec2> Stroke(float degrees, float length = 3, float step = 0.1f) {
  float a = degrees * 3.14159265f / 180.f;
  std::vector<Vec2> pts;
  for (float s = 0; s <= length + 1e-4f; s += step) pts.push_back({s * std::cos(a), s * std::sin(a)});
  return pts;
}

// How far the outline reaches to each side of the direction `degrees`.
std::pair<float, float> Across(const std::vector<Vec2>& outline, float degrees) {
  float a = degrees * 3.14159265f / 180.f;
  Vec2 n{-std::sin(a), std::cos(a)};
  float lo = 1e9f, hi = -1e9f;
  for (Vec2 p : outline) {
    float d = p.x * n.x + p.y * n.y;
    lo = std::min(lo, d), hi = std::max(hi, d);
  }
  return {lo, hi};
}

// The band reaches across the stroke: the same thickness at every angle
// (offsetting along the diagonal gave a 45-degree stroke none at all).
TEST(LineBandTest, AStraightStrokeIsOneSegmentAsThickAtEveryAngle) {
  for (float deg : {0.f, 30.f, 45.f, 60.f, 90.f, -45.f}) {
    auto pieces = Band(Stroke(deg), 0.08f);
    ASSERT_EQ(pieces.size(), 3u) << deg << ": two end caps and one rectangle";
    const auto& rect = pieces[1];
    ASSERT_EQ(rect.size(), 4u) << deg;
    auto [lo, hi] = Across(rect, deg);
    EXPECT_NEAR(lo, -0.08f, 1e-4f) << deg;
    EXPECT_NEAR(hi, 0.08f, 1e-4f) << deg;
  }
}

TEST(LineBandTest, ADotIsOneCapAndNoPointsIsNothing) {
  auto dot = Band({{1, 2}}, 0.08f);
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_EQ(dot[0].size(), 8u);
  for (Vec2 p : dot[0]) EXPECT_NEAR((p - Vec2{1, 2}).Length(), 0.08f, 1e-4f);
  EXPECT_TRUE(Band({}, 0.08f).empty());
}

// A half circle of 60 points keeps only the points it needs: a few fixtures
// instead of one per finger step, and none of them further off than the tolerance.
TEST(LineBandTest, ACurvedStrokeMergesIntoFewSegments) {
  std::vector<Vec2> arc;
  for (int i = 0; i <= 60; ++i) {
    float a = 3.14159265f * static_cast<float>(i) / 60.f;
    arc.push_back({2 * std::cos(a), 2 * std::sin(a)});
  }
  auto kept = Simplify(arc, 0.03f);
  EXPECT_LE(kept.size(), 20u);  // from 61
  EXPECT_GE(kept.size(), 6u);
  EXPECT_EQ(kept.front().x, arc.front().x);
  EXPECT_EQ(kept.back().x, arc.back().x);
}

}  // namespace
