#include <gtest/gtest.h>

#include "games/SubmarineRace/Lanes.h"

namespace {

using namespace SubmarineRace;

// Lanes not symmetric around zero: a relative move (adding the top lane's
// height) would leave them; absolute lanes never do.
const std::vector<float> kLanes = {-2.2f, -0.45f, 1.3f};

TEST(LanesTest, OneLaneAtATimeAndNothingPastTheEnds) {
  struct Case { int lane, up, down; };
  for (Case c : {Case{0, 1, -1}, Case{1, 2, 0}, Case{2, -1, 1}, Case{3, -1, -1}, Case{-1, -1, -1}}) {
    EXPECT_EQ(Lanes::Up(kLanes, c.lane), c.up) << c.lane;
    EXPECT_EQ(Lanes::Down(kLanes, c.lane), c.down) << c.lane;
  }
}

TEST(LanesTest, NearestLaneAndTheWayBetween) {
  EXPECT_EQ(Lanes::Nearest(kLanes, -0.4f), 1);
  EXPECT_EQ(Lanes::Nearest(kLanes, 5.f), 2);
  EXPECT_EQ(Lanes::Nearest(kLanes, -9.f), 0);
  EXPECT_EQ(Lanes::Nearest({}, 1.f), 0);
  EXPECT_FLOAT_EQ(Lanes::Along(-0.45f, 1.3f, 0.25f, 0.5f), 0.425f);
  EXPECT_FLOAT_EQ(Lanes::Along(-0.45f, 1.3f, 0.9f, 0.5f), 1.3f) << "held at the end";
  EXPECT_FLOAT_EQ(Lanes::Along(-0.45f, 1.3f, 0.1f, 0.f), 1.3f);
}

}  // namespace
