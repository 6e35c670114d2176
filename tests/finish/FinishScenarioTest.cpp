// The test level played headless through the real app: it ends itself won and
// lost, the finish screen opens over it, and its buttons replay or leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Scenario.h"

namespace {

using nlohmann::json;

// A file that can't be opened gives a null value, while malformed text throws.
json Read(const std::string& dir, const std::string& name) {
  std::ifstream in(std::filesystem::path(dir) / name);
  return in ? json::parse(in) : json();
}

// Follows a path such as "FinishScreenRoot/FinishScreen/PlayAgain" one name at a time, going down
// into "children" after each match. Returns null as soon as a name is not found. The result points
// into `objects`, so the dump must outlive it.
const json* Find(const json& objects, const std::string& path) {
  const json* list = &objects;
  const json* found = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    found = nullptr;
    // The search runs on after a match, so the last of several siblings with the same name is
    // taken.
    for (const json& o : *list)
      if (o["name"] == part) found = &o;
    if (!found) return nullptr;
    if (end == std::string::npos) break;
    list = &(*found)["children"];
    start = end + 1;
  }
  return found;
}

// An object that is absent and one that is inactive both count as not shown, so a false result
// alone does not prove that the scene is loaded.
bool Shown(const json& dump, const std::string& path) {
  const json* o = Find(dump["objects"], path);
  return o && (*o)["activeInHierarchy"].get<bool>();
}

bool Loaded(const json& dump, const std::string& scene) {
  for (const json& s : dump["scenes"])
    if (s == scene) return true;
  return false;
}

const std::string kScreen = "FinishScreenRoot/FinishScreen/";
// Six taps on Good win the level. The frames between them keep the taps apart.
const std::string kWin =
    "tap object Good\nwait 5 frames\ntap object Good\nwait 5 frames\ntap object Good\nwait 5 frames\n"
    "tap object Good\nwait 5 frames\ntap object Good\nwait 5 frames\ntap object Good\n";

TEST(FinishScenario, WinTwiceThenLoseAndGoBackToTheMenu) {
  // One run of the app plays all three rounds, so the second win is a later win for the same
  // profile. The dumps of the first win come 1, 4 and 11 seconds after its last tap; the second
  // needs just 4 seconds, as no marbles are poured. At the end Back and Replay are tapped with no
  // wait between them, to show that only the first tap counts.
  const std::string script =
      "wait 30 frames\n" + kWin +
      "wait 1 seconds\ndump {dir}/welldone.json\n"
      "wait 3 seconds\ndump {dir}/bottle.json\n"
      "wait 7 seconds\ndump {dir}/again.json\n"
      "tap object " + kScreen + "PlayAgain/Buttons/Replay\n"
      "wait 3 seconds\ndump {dir}/replayed.json\n" + kWin +
      "wait 4 seconds\ndump {dir}/second.json\n"
      "tap object " + kScreen + "PlayAgain/Buttons/Replay\n"
      "wait 3 seconds\ntap object Wrong\nwait 5 frames\ntap object Lose\n"
      "wait 1 seconds\ndump {dir}/lost.json\n"
      "wait 5 seconds\ndump {dir}/lostagain.json\n"
      "tap object " + kScreen + "PlayAgain/Buttons/Back\n"
      "tap object " + kScreen + "PlayAgain/Buttons/Replay\n"
      "wait 4 seconds\ndump {dir}/left.json\n";
  auto r = testing_support::RunScenario("finish-flow", script, {"--scene", "TestLevel"});
  // Stops here if the run failed, since the dumps may then be incomplete.
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json welldone = Read(r.dir, "welldone.json");
  EXPECT_TRUE(Loaded(welldone, "FinishScreen"));
  EXPECT_EQ(welldone["activeScene"], "TestLevel") << "the finish screen lies over the game";
  EXPECT_TRUE(Shown(welldone, kScreen + "WellDone"));
  EXPECT_EQ(welldone["canvas"]["state"], "ON_GETREWARD") << welldone["canvas"].dump();

  json bottle = Read(r.dir, "bottle.json");
  EXPECT_TRUE(Shown(bottle, kScreen + "GiveMarbles")) << "the first win pours the marbles";
  json again = Read(r.dir, "again.json");
  EXPECT_TRUE(Shown(again, kScreen + "PlayAgain"));
  EXPECT_FALSE(Shown(again, kScreen + "GiveMarbles"));

  json replayed = Read(r.dir, "replayed.json");
  // Three seconds after the replay the finish scene must be unloaded and the same level back in
  // play, not merely hidden behind it.
  EXPECT_FALSE(Loaded(replayed, "FinishScreen"));
  EXPECT_EQ(replayed["activeScene"], "TestLevel");
  EXPECT_EQ(replayed["canvas"]["state"], "IN_GAME") << replayed["canvas"].dump();

  json second = Read(r.dir, "second.json");
  EXPECT_TRUE(Shown(second, kScreen + "PlayAgain")) << "a later win goes straight to play again";
  EXPECT_FALSE(Shown(second, kScreen + "GiveMarbles"));

  json lost = Read(r.dir, "lost.json");
  EXPECT_TRUE(Shown(lost, kScreen + "Lose"));
  EXPECT_FALSE(Shown(lost, kScreen + "WellDone"));
  json lostAgain = Read(r.dir, "lostagain.json");
  EXPECT_TRUE(Shown(lostAgain, kScreen + "PlayAgain"));

  json left = Read(r.dir, "left.json");
  // Had the second tap won, TestLevel would still be loaded.
  EXPECT_FALSE(Loaded(left, "TestLevel")) << "back left the game; the second tap did not replay it";
  EXPECT_FALSE(Loaded(left, "FinishScreen"));
  EXPECT_EQ(left["activeScene"], "MenuScene");
}

}  // namespace
