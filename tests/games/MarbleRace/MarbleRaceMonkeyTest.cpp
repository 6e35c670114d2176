// Random taps, drags, idle stretches and the back key on the race and the
// slingshot: the run ends normally, whatever the finger does.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RandomPlay.h"
#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;

struct Case {
  const char* scene;
  const char* game;
  unsigned seed;
};

TEST(GameMonkeyTest, RandomTouchesNeverTakeTheRaceOrTheSlingshotDown) {
  for (const Case& c : {Case{"new_MarbleRace", "MARBLE_MACHINE", 1}, Case{"new_MarbleRace", "MARBLE_MACHINE", 2},
                        Case{"Tirachinas", "SLINGSHOT", 1}, Case{"Tirachinas", "SLINGSHOT", 2}}) {
    auto r = testing_support::RunScenario(std::string("monkey-") + c.scene + std::to_string(c.seed),
                                          testing_support::MonkeyScript(c.seed, 600),
                                          {std::string("--scene ") + c.scene, "--frame-time 0.05", "--size 320x240",
                                           "--seed " + std::to_string(c.seed)});
    EXPECT_EQ(r.exitCode, 0) << c.scene << " seed " << c.seed << "\n" << r.output;
    EXPECT_TRUE(r.dump.is_object()) << c.scene << " seed " << c.seed;
    json before = testing_support::Read(r.dir + "/monkey.json");
    // The touches stay in the game, unless they won it and the finish flow led on.
    bool won = testing_support::SavedState(before, c.game) == "COMPLETED";
    EXPECT_TRUE(won || testing_support::Loaded(before, c.scene)) << c.scene << " seed " << c.seed;
    EXPECT_EQ(r.output.find("error:"), std::string::npos) << c.scene << " seed " << c.seed << "\n" << r.output;
  }
}

}  // namespace
