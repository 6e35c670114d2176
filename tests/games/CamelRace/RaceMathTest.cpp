#include "games/CamelRace/RaceMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace CamelRace::RaceMath;

TEST(RaceMathTest, TheArrowSwingsBetweenItsLimits) {
  // 50 degrees at 70 degrees a second: there and back in 200/70 s.
  const float m = 50, v = 70, period = 4 * m / v;
  struct Row { float t; float angle; };
  for (Row r : {Row{0, -50}, Row{period / 4, 0}, Row{period / 2, 50}, Row{3 * period / 4, 0}, Row{period, -50},
                Row{period * 10 + period / 2, 50}})
    EXPECT_NEAR(ArrowAngle(r.t, m, v), r.angle, 1e-3f) << r.t;
  for (float t = 0; t < 3 * period; t += 0.01f) {
    float a = ArrowAngle(t, m, v);
    EXPECT_GE(a, -m - 1e-4f);
    EXPECT_LE(a, m + 1e-4f);
  }
}

TEST(RaceMathTest, NextTimeAtFindsTheFirstMomentTheArrowPointsThere) {
  const float m = 50, v = 70;
  for (float from : {0.f, 0.3f, 1.7f, 5.2f})
    for (float angle : {-40.f, -21.f, 0.f, 21.f, 49.f}) {
      float t = NextTimeAt(from, angle, m, v);
      ASSERT_GE(t, from);
      EXPECT_NEAR(ArrowAngle(t, m, v), angle, 1e-2f) << from << " " << angle;
      // and not later than one full swing
      EXPECT_LE(t - from, 4 * m / v + 1e-3f);
    }
}

TEST(RaceMathTest, ObstaclesBobBetweenTheirStartAndTheirRange) {
  EXPECT_NEAR(Bob(0, 0.6f, 0.8f), 0, 1e-5f);
  EXPECT_NEAR(Bob(0.6f / 0.8f, 0.6f, 0.8f), 0.6f, 1e-5f);
  EXPECT_NEAR(Bob(1.2f / 0.8f, 0.6f, 0.8f), 0, 1e-4f);
  EXPECT_EQ(Bob(3, 0, 1), 0);
}

// Throws hide from the first child, refills show back from the last hidden:
// the shown children are always the last `reserved`.
TEST(RaceMathTest, TheStockShowsTheLastBallsInStock) {
  struct Row { int reserved; bool shown[3]; };
  for (Row r : {Row{3, {true, true, true}}, Row{2, {false, true, true}}, Row{1, {false, false, true}},
                Row{0, {false, false, false}}})
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StockShows(i, 3, r.reserved), r.shown[i]) << r.reserved << " " << i;
}

}  // namespace
