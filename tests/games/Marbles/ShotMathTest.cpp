/*
 * Checks the vector arithmetic behind a shot: pull strength and direction, reflection, the length
 * limit of the pull line, and rotation. The functions are static and take plain values, so each
 * test compares results with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include "games/Marbles/ShotMath.h"

namespace {

using engine::Vec2;
using Marbles::ShotMath;

struct PullCase {
  const char* name;
  Vec2 finger;       // the marble was pressed at the origin
  float strength;    // with throw power 5 and a cap of 5
  Vec2 direction;
};

TEST(ShotMathTest, PullStrengthGrowsWithThePullUpToTheCapAtOneUnit) {
  const PullCase cases[] = {
      {"release at the press point", {0, 0}, 0, {0, 0}},
      {"half a unit", {-0.5f, 0}, 2.5f, {1, 0}},
      {"one unit is full strength", {0, -1}, 5, {0, 1}},
      {"far pulls stay capped", {3, 4}, 5, {-0.6f, -0.8f}},
  };
  for (const auto& c : cases) {
    // The direction is opposite to the pull. A finger at (3, 4) is 5 units away, so 5 * 5 = 25 is
    // capped to 5 and the direction becomes (-0.6, -0.8).
    ShotMath::Shot s = ShotMath::Strength({0, 0}, c.finger, 5, 5);
    EXPECT_NEAR(s.strength, c.strength, 1e-5f) << c.name;
    EXPECT_NEAR(s.direction.x, c.direction.x, 1e-5f) << c.name;
    EXPECT_NEAR(s.direction.y, c.direction.y, 1e-5f) << c.name;
  }
}

TEST(ShotMathTest, BounceMirrorsAboutTheNormalAndKeepsTheSpeed) {
  Vec2 v = ShotMath::Bounce({3, -4}, {0, 1});  // onto a floor
  EXPECT_NEAR(v.x, 3, 1e-5f);
  EXPECT_NEAR(v.y, 4, 1e-5f);
  // The normal is brought to unit length first. Here (2, 1) reflects to (-1, -2), which has the
  // same length.
  Vec2 slanted = ShotMath::Bounce({2, 1}, Vec2{-1, -1}.Normalized());
  EXPECT_NEAR(slanted.Length(), Vec2(2, 1).Length(), 1e-5f);
  EXPECT_EQ(ShotMath::Bounce({0, 0}, {0, 1}), Vec2(0, 0));
}

TEST(ShotMathTest, PullLineNeverReachesFurtherThanFourUnits) {
  EXPECT_EQ(ShotMath::PullLineEnd({1, 1}, {2, 1}), Vec2(2, 1));
  // The pull is 10 units straight up, so the end stops 4 units above y = 1, at y = 5.
  Vec2 far = ShotMath::PullLineEnd({1, 1}, {1, 11});
  EXPECT_NEAR(far.x, 1, 1e-5f);
  EXPECT_NEAR(far.y, 5, 1e-5f);
}

TEST(ShotMathTest, PositiveAnglesTurnXTowardsY) {
  Vec2 r = ShotMath::Rotate({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-5f);
  EXPECT_NEAR(r.y, 1, 1e-5f);
  // A vector this short counts as zero instead of being scaled up to a unit direction.
  EXPECT_EQ(ShotMath::Normalized({0.000001f, 0}), Vec2(0, 0));
}

}  // namespace
