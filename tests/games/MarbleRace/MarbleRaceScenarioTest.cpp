// The marble machine race played headless through the pointer: the child's
// character is pressed, dragged onto a machine and let go, as a finger would.
// The wolf's visits follow the seed, so a first run without input finds when
// and where the wolf breaks a machine ahead of the marble; a second run with
// the same seed and the same input up to that moment meets the same break.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using namespace testing_support;

const std::vector<std::string> kOptions = {"--scene new_MarbleRace", "--frame-time 0.05", "--size 320x240"};
constexpr float kStep = 0.5f;  // seconds between the discovery dumps
const char* kStart = "wait 10 frames\ntap world 0 0\n";  // the big play button, then 3, 2, 1

struct Machine {
  std::string path;
  std::string type;
  json fields;
  json object;
};

std::vector<Machine> Machines(const json& dump) {
  std::vector<Machine> out;
  json ctrl = Fields(dump, "MarbleRace::Controller");
  for (const auto& ref : ctrl["_machineSteps"]) {
    std::string s = ref.get<std::string>();
    auto colon = s.find(':');
    Machine m{s.substr(0, colon), s.substr(colon + 1), {}, {}};
    m.fields = Fields(dump, m.type, m.path);
    m.object = Object(dump, m.path);
    out.push_back(m);
  }
  return out;
}

std::string Num(float v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// The character's resting point (the finger holds it there).
std::string Rest(const json& dump) {
  json c = Object(dump, "Character");
  return Num(c["position"][0].get<float>()) + " " + Num(c["position"][1].get<float>());
}

std::string DragOnto(const json& dump, const Machine& m) {
  float x = m.object["position"][0].get<float>(), y = m.object["position"][1].get<float>() + 1.0f;
  std::string to = Num(x) + " " + Num(y);
  return "press world " + Rest(dump) + "\ndrag world " + Num(x + 1) + " " + Num(y) + "\ndrag world " + to +
         "\nrelease world " + to + "\n";
}

struct Break {
  int dump = -1;     // index of the discovery dump that first shows it
  int machine = -1;  // index in the run
};

// Plays without input for `seconds`, dumping every kStep, and finds the first
// machine broken ahead of the marble.
struct Discovery {
  std::vector<json> dumps;
  Break first;
  explicit Discovery(const std::string& name, float seconds) {
    std::string script = kStart;
    int n = static_cast<int>(seconds / kStep);
    for (int i = 0; i < n; ++i) script += "wait " + Num(kStep) + " seconds\ndump {dir}/d" + std::to_string(i) + ".json\n";
    auto r = testing_support::RunScenario(name, script, kOptions);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (int i = 0; i < n; ++i) dumps.push_back(Read(r.dir + "/d" + std::to_string(i) + ".json"));
    for (int i = 0; i < n && first.dump < 0; ++i) {
      json ctrl = Fields(dumps[i], "MarbleRace::Controller");
      int next = ctrl["_ballIndex"].get<int>();
      auto run = Machines(dumps[i]);
      for (int m = 0; m < static_cast<int>(run.size()); ++m)
        if (!run[m].fields["PerfectState"].get<bool>() && next >= 0 && m >= next) {
          first = {i, m};
          break;
        }
    }
  }
  // The same lines as the discovery run up to the break (a dump takes a frame
  // too), so the second run is at the same moment.
  std::string Prefix() const {
    std::string s = kStart;
    for (int i = 0; i <= first.dump; ++i) s += "wait " + Num(kStep) + " seconds\ndump {dir}/p" + std::to_string(i) + ".json\n";
    return s;
  }
};

TEST(MarbleRaceScenarioTest, DraggingTheCharacterOntoABrokenMachineRepairsItAndTheMarblePasses) {
  Discovery found("race-find", 45);
  ASSERT_GE(found.first.dump, 0) << "the wolf broke no machine ahead of the marble in 45 s";
  const json& at = found.dumps[found.first.dump];
  const int broken = found.first.machine;
  auto run = Machines(at);
  // The first break brings the tutorial hand, pointing from the character to the machine.
  EXPECT_EQ(CountNamed(at, "TutorialHand"), 1);

  // Let go over an intact machine first: the character walks back to its place.
  int intact = broken == 0 ? 1 : 0;
  std::string script = found.Prefix() + DragOnto(at, run[intact]) + "wait 0.8 seconds\ndump {dir}/back.json\n" +
                       DragOnto(at, run[broken]) + "wait 0.5 seconds\ndump {dir}/repairing.json\n" +
                       "wait 3.2 seconds\ndump {dir}/repaired.json\n";
  for (int i = 0; i < 24; ++i) script += "wait 0.5 seconds\ndump {dir}/after" + std::to_string(i) + ".json\n";
  auto r = testing_support::RunScenario("race-repair", script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json back = Read(r.dir + "/back.json");
  EXPECT_EQ(Rest(back), Rest(at)) << "dropped on an intact machine, the character goes back to its place";
  EXPECT_TRUE(Machines(back)[intact].fields["PerfectState"].get<bool>());

  json repairing = Read(r.dir + "/repairing.json");
  auto rm = Machines(repairing)[broken];
  EXPECT_FALSE(rm.fields["PerfectState"].get<bool>());
  EXPECT_TRUE(rm.fields["_repairing"].get<bool>());
  EXPECT_TRUE(Fields(repairing, "MarbleRace::CharacterMove")["_repairing"].get<bool>());
  EXPECT_FALSE(Fields(repairing, "MarbleRace::Controller")["HandEnabled"].get<bool>());
  EXPECT_EQ(CountNamed(repairing, "TutorialHand"), 0) << "the hand goes for good when the first repair starts";

  json repaired = Read(r.dir + "/repaired.json");
  EXPECT_TRUE(Machines(repaired)[broken].fields["PerfectState"].get<bool>()) << "a repair takes three seconds";

  // The marble goes on past the repaired machine without falling off.
  bool passed = false;
  for (int i = 0; i < 24 && !passed; ++i) {
    json d = Read(r.dir + "/after" + std::to_string(i) + ".json");
    json ctrl = Fields(d, "MarbleRace::Controller");
    EXPECT_EQ(ctrl["_lostBalls"].get<int>(), 0) << "after" << i;
    passed = ctrl["_ballIndex"].get<int>() > broken + 1 || ctrl["_currentIteration"].get<float>() >= 1;
  }
  EXPECT_TRUE(passed) << "the marble did not get past machine " << broken;
}

TEST(MarbleRaceScenarioTest, AMachineLeftBrokenThrowsTheMarbleOffAndANewOneStarts) {
  Discovery found("race-leave", 60);
  ASSERT_GE(found.first.dump, 0);
  const int broken = found.first.machine;
  std::optional<size_t> lost;
  for (size_t i = static_cast<size_t>(found.first.dump); i < found.dumps.size() && !lost; ++i)
    if (Fields(found.dumps[i], "MarbleRace::Controller")["_lostBalls"].get<int>() >= 1) lost = i;
  ASSERT_TRUE(lost) << "the marble reached the broken machine " << broken << " and was not lost";
  const json& d = found.dumps[*lost];
  auto m = Machines(d)[broken];
  EXPECT_FALSE(m.fields["PerfectState"].get<bool>()) << "it stays broken until repaired";
  EXPECT_FALSE(m.fields["Using"].get<bool>()) << "a machine that threw the marble off no longer holds it";
  json ctrl = Fields(d, "MarbleRace::Controller");
  EXPECT_GE(ctrl["_ballIndex"].get<int>(), 1) << "a new marble is on the run";
  EXPECT_LE(ctrl["_ballIndex"].get<int>(), 2) << "the new marble starts from the beginning";
  EXPECT_EQ(ctrl["_currentMachinesBroken"].get<int>(), 0) << "the wolf's count starts again for the new marble";
  // The lost marble falls out of sight and is destroyed; one marble is left on the run.
  ASSERT_GT(found.dumps.size(), *lost + 6);
  EXPECT_EQ(CountNamed(found.dumps[*lost + 6], "RunMarble"), 1);
}

// A child who keeps moving the character over every machine in turn repairs
// what the wolf breaks, fills the bottle and wins; the save holds the win.
TEST(MarbleRaceScenarioTest, FillingTheBottleWinsAndTheSaveHoldsIt) {
  // The run's machine positions from a first look at the scene.
  auto look = testing_support::RunScenario("race-look", "wait 5 frames\ndump {dir}/look.json\n", kOptions);
  ASSERT_EQ(look.exitCode, 0) << look.output;
  auto run = Machines(look.dump);
  ASSERT_EQ(run.size(), 6u);
  std::string script = std::string(kStart) + "wait 4 seconds\n";
  for (int sweep = 0; sweep < 40; ++sweep) {
    for (const auto& m : run) script += DragOnto(look.dump, m) + "wait 0.9 seconds\n";
    if (sweep == 2) script += "dump {dir}/busy.json\n";
  }
  script += "dump {dir}/end.json\n";
  auto r = testing_support::RunScenario("race-win", script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json end = Read(r.dir + "/end.json");
  json ctrl = Fields(end, "MarbleRace::Controller");
  ASSERT_TRUE(ctrl.is_object()) << r.output;
  EXPECT_TRUE(ctrl["GameEnded"].get<bool>());
  EXPECT_TRUE(ctrl["Victory"].get<bool>());
  EXPECT_EQ(ctrl["_currentIteration"].get<float>(), ctrl["_maxIterations"].get<float>());
  EXPECT_GE(ctrl["_breaks"].get<int>(), 1) << "the wolf came";
  EXPECT_EQ(CountNamed(end, "BottleMarble"), static_cast<int>(ctrl["_maxIterations"].get<float>()))
      << "every delivered marble lies in the bottle";
  EXPECT_TRUE(Loaded(end, "FinishScreen"));
  EXPECT_FALSE(Object(end, "ProgressBar")["active"].get<bool>()) << "no bar over the finish screen";
  EXPECT_EQ(SavedState(end, "MARBLE_MACHINE"), "COMPLETED");
}

}  // namespace
