/*
 * Runs the demo scene headless from a script and checks the JSON dumps it leaves at four moments.
 * The helpers parse a dump, search its object tree by name and pick out one component's fields.
 * They return pointers into the parsed JSON, so each dump is kept in a local variable while its
 * results are in use.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/Scenario.h"

namespace {

// With exceptions switched off, a missing or malformed file yields a discarded value instead of a
// throw from the parser.
nlohmann::json ReadDump(const testing_support::ScenarioResult& r, const std::string& file) {
  std::ifstream in(r.dir + "/" + file);
  return nlohmann::json::parse(in, nullptr, false);
}

// Searches depth first, a parent before its children, and the first match wins when names repeat.
// Null means that no object at any level has the name.
const nlohmann::json* FindObject(const nlohmann::json& list, const std::string& name) {
  for (const auto& o : list) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (const auto* f = FindObject(o["children"], name)) return f;
  }
  return nullptr;
}

// Null when either the object or the component is missing. If the object has several components of
// the type, the first one counts.
const nlohmann::json* Fields(const nlohmann::json& dump, const std::string& object, const std::string& type) {
  const auto* o = FindObject(dump["objects"], object);
  if (!o) return nullptr;
  for (const auto& c : (*o)["components"])
    if (c.value("type", "") == type) return &c["fields"];
  return nullptr;
}

// The demo runs its countdown by itself, then the hand, the good moves with
// the bar filling, the bad move and the full bar, and starts again.
TEST(GameFrameDemoScenario, PlaysTheCountdownTheHandTheMovesAndTheFullBarInTurn) {
  // The waits add up, so the dumps fall about 6, 13, 22 and 26 seconds after the scene is there.
  // Changing one wait shifts all later dumps against the demo's phases.
  auto r = testing_support::RunScenario("gameframedemo",
                                        "wait scene GameFrameDemo 20\n"
                                        "wait 6 seconds\ndump {dir}/hand.json\n"
                                        "wait 7 seconds\ndump {dir}/good.json\n"
                                        "wait 9 seconds\ndump {dir}/win.json\n"
                                        "wait 4 seconds\ndump {dir}/again.json\n",
                                        {"--scene", "GameFrameDemo", "--seed", "4"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // A logged error fails the test even when the run exits with 0.
  EXPECT_EQ(r.output.find("error"), std::string::npos) << r.output;
  struct Step {
    const char* dump;
    const char* phase;
    bool handShown;
  };
  // The last step expects the first one's phase again, which shows that the demo has gone round.
  for (const Step s : {Step{"hand", "hand", true}, Step{"good", "good", false}, Step{"win", "win", false},
                       Step{"again", "hand", true}}) {
    const nlohmann::json d = ReadDump(r, std::string(s.dump) + ".json");
    const auto* demo = Fields(d, "Demo", "GameFrameDemo");
    ASSERT_NE(demo, nullptr) << s.dump;
    EXPECT_EQ((*demo)["_phase"], s.phase) << s.dump;
    const auto* hand = FindObject(d["objects"], "Hand");
    ASSERT_NE(hand, nullptr) << s.dump;
    EXPECT_EQ((*hand)["active"], s.handShown) << s.dump;
  }
  const nlohmann::json good = ReadDump(r, "good.json");
  const auto* fill = FindObject(good["objects"], "Fill");
  ASSERT_NE(fill, nullptr);
  // The bar must be partly filled during the good moves, neither near empty nor near full.
  EXPECT_GT((*fill)["scale"][1].get<double>(), 0.2);
  EXPECT_LT((*fill)["scale"][1].get<double>(), 0.8);
  const nlohmann::json again = ReadDump(r, "again.json");
  // Tells the second showing of the hand from the first: one full pass is behind it.
  EXPECT_EQ((*Fields(again, "Demo", "GameFrameDemo"))["_passes"], 1);
}

}  // namespace
