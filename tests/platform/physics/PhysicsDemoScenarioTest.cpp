#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/Scenario.h"

namespace {

// The real game, headless: balls fall into the walled box, bounce and settle
// inside it; the screenshots show it.
TEST(PhysicsDemoScenarioTest, BallsFallAndSettleInsideTheBox) {
  auto r = testing_support::RunScenario("physics-demo", R"(
wait scene PhysicsDemo 5
wait 20 frames
screenshot {dir}/falling.png
wait 4 seconds
screenshot {dir}/settled.png
dump {dir}/state.json
quit
)", {"--scene PhysicsDemo"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(r.dir + "/falling.png"));
  EXPECT_TRUE(std::filesystem::exists(r.dir + "/settled.png"));
  ASSERT_TRUE(r.dump.is_object()) << r.output;
  int balls = 0;
  for (const auto& o : r.dump["objects"]) {
    if (o["tag"] != "Ball") continue;
    ++balls;
    auto p = o["position"];
    EXPECT_GT(p[0].get<float>(), -6.2f) << o["name"];
    EXPECT_LT(p[0].get<float>(), 6.2f) << o["name"];
    EXPECT_GT(p[1].get<float>(), -3.3f) << o["name"];
    EXPECT_LT(p[1].get<float>(), 0.5f) << o["name"];  // all came down
  }
  EXPECT_EQ(balls, 36);
}

}  // namespace
