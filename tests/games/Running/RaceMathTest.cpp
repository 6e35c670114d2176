/*
 * Checks the race's arithmetic on its own, with tables of inputs and expected results, so the
 * limits, roundings and wolf steps are pinned without loading a scene.
 */
#include <gtest/gtest.h>

#include "games/Running/RaceMath.h"

namespace {

using Running::RaceMath;

TEST(RaceMathTest, CountedTimeStaysWithinThePlayTime) {
  struct Case {
    float current, delta, expected;
  };
  // 30 s race: obstacles at the start cannot make it negative, boosts near the end cannot pass it.
  const Case cases[] = {{0, -2, 0}, {1, -2, 0}, {5, -2, 3}, {10, 2, 12}, {29, 2, 30}, {30, 0.016f, 30}, {29.99f, 0.02f, 30}};
  // The sum is clamped at both ends: 1 - 2 gives 0, and 29 + 2 gives 30.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RaceMath::AddTime(c.current, c.delta, 30), c.expected) << c.current << " + " << c.delta;
}

TEST(RaceMathTest, TheMapMarkerRunsFromStartToFinish) {
  // Each pair is counted time, then marker x. Halfway, 15 of 30 s, lands on 0, and times outside
  // the race hold at the ends.
  const float cases[][2] = {{-3, -2.8f}, {0, -2.8f}, {15, 0}, {30, 2.8f}, {40, 2.8f}};
  for (const auto& c : cases) EXPECT_NEAR(RaceMath::MapX(c[0], 30), c[1], 1e-5f) << c[0];
}

TEST(RaceMathTest, ResultSpeedTargetsAndTheWolfsSurge) {
  EXPECT_TRUE(RaceMath::Won(1, 1)) << "level with the wolf is a win";
  EXPECT_TRUE(RaceMath::Won(1.01f, 1));
  EXPECT_FALSE(RaceMath::Won(0.99f, 1));
  // The fraction is dropped, not rounded: 2.7 would otherwise give 3.
  EXPECT_EQ(RaceMath::Whole(2.7f), 2);
  EXPECT_EQ(RaceMath::Whole(0.5f), 0) << "a target below 1 stops the track";
  EXPECT_EQ(RaceMath::Whole(10), 10);

  struct Surge {
    const char* what;
    bool offScreen, obstacle;
    float aircraftX, wolfX, expected;
  };
  // The expected value is a step along x, not a position. With the wolf at -11 and the aircraft at
  // -3 the gap is 8, so the step is 4.
  const Surge cases[] = {
      {"on screen, obstacle: the wolf gains R x V", false, true, -3, -3, 3},
      {"on screen, boost: the wolf falls back", false, false, -3, -3, -3},
      {"off screen ahead, obstacle: it waits", true, true, -3, 9, 0},
      {"off screen behind, obstacle: half the gap", true, true, -3, -11, 4},
      {"off screen behind, boost: it stays behind", true, false, -3, -11, 0},
      {"off screen ahead, boost: half the gap back", true, false, -3, 9, -6},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RaceMath::SurgeStep(c.offScreen, c.obstacle, c.aircraftX, c.wolfX, 1, 3), c.expected) << c.what;
}

TEST(RaceMathTest, TheTrapGetsLouderNearTheAircraft) {
  struct Row {
    // Only the rows capped at 0.45 tell the rounding rules apart: halves upward would give 0.5
    // there, while 0.15 gives 0.2 either way.
    float d, expected;
  };
  // minDistance 1.2: 1.2 / d held to 0.45, then one decimal with halves to even.
  const Row rows[] = {{0, 0.4f},     // at the aircraft: 0.45, four and a half tenths round to 0.4
                      {1.2f, 0.4f},  // 1.0 held to 0.45
                      {4, 0.3f},     // 0.3
                      {8, 0.2f},     // 0.15 rounds to even: 0.2
                      {12, 0.1f},    // 0.1
                      {30, 0}};      // 0.04
  for (const auto& r : rows) EXPECT_NEAR(Running::RaceMath::TrapVolume(1.2f, r.d), r.expected, 1e-6f) << r.d;
}

}  // namespace
