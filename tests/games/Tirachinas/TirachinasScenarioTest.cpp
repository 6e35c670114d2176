// The slingshot played headless through the pointer: the slingshot is
// pressed, dragged sideways and let go, as a finger would. Pop-ups follow the
// seed and not the shots, so a first run without input finds which creatures
// are up when and where; a second run with the same seed shoots at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using namespace testing_support;

const std::vector<std::string> kOptions = {"--scene Tirachinas", "--frame-time 0.05", "--size 320x240"};
constexpr float kStep = 0.25f;
constexpr float kStartWait = 0.5f;  // after the play button's tap, before the first discovery dump
const char* kStart = "wait 10 frames\ntap world 0 0\n";

std::string Num(float v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

struct Up {
  float time = 0;  // game time of the dump that saw it up
  int dump = 0;
  int row = 0;
  float x = 0;
  std::string path;
};

// Creatures whose trigger is on, per dump.
std::vector<Up> Shown(const json& dump, float time) {
  std::vector<Up> out;
  WalkObjects(dump["objects"], [&](const json& o, const std::string& p) {
    bool enemy = false, on = false;
    for (const auto& c : o["components"]) {
      if (c["type"] == "Tirachinas::Enemy") enemy = true;
      if (c["type"] == "engine::BoxCollider") on = c.value("enabled", true);
    }
    if (!enemy || !on) return;
    int row = p.rfind("Rows/Row", 0) == 0 ? p[8] - '0' : 0;
    out.push_back({time, 0, row, o["position"][0].get<float>(), p});
  });
  return out;
}

// Sounds draw their pitch from the same seeded generator as the pop-ups, so
// every shot changes what pops up afterwards. The player therefore looks
// ahead from the end of its script each time (a run that only adds waits and
// dumps), picks a creature that stays up with nothing nearer in its way, and
// appends the same waits and dumps up to that moment and then the shot.
struct Look {
  std::vector<std::vector<Up>> shown;  // per dump
  std::vector<float> times;            // game time of each dump
};

struct Player {
  std::string name;
  std::string script = std::string(kStart) + "wait " + Num(kStartWait) + " seconds\n";
  float slingX = 0;
  int looks = 0;
  std::vector<std::string> taken;

  static std::string Steps(int from, int count) {
    std::string s;
    for (int i = from; i < from + count; ++i) s += "wait " + Num(kStep) + " seconds\ndump {dir}/a" + std::to_string(i) + ".json\n";
    return s;
  }
  Look Ahead(float seconds) {
    int n = static_cast<int>(seconds / kStep);
    auto r = testing_support::RunScenario(name + "-look" + std::to_string(looks++), script + Steps(0, n), kOptions);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    Look look;
    for (int i = 0; i < n; ++i) {
      json d = Read(r.dir + "/a" + std::to_string(i) + ".json");
      look.times.push_back(d["time"].get<float>());
      look.shown.push_back(Shown(d, look.times.back()));
      for (Up& u : look.shown.back()) u.dump = i;
    }
    return look;
  }
  // A creature of one of `rows` up for the next four dumps, nothing of a nearer row near its x.
  bool Find(const Look& look, const std::vector<int>& rows, Up& out) const {
    for (size_t i = 0; i + 4 < look.shown.size(); ++i)
      for (const Up& u : look.shown[i]) {
        if (std::find(rows.begin(), rows.end(), u.row) == rows.end()) continue;
        if (std::find(taken.begin(), taken.end(), u.path) != taken.end()) continue;
        bool stays = true, clear = true;
        for (size_t k = i; k <= i + 4 && stays; ++k) {
          stays = std::any_of(look.shown[k].begin(), look.shown[k].end(), [&](const Up& v) { return v.path == u.path; });
          for (const Up& v : look.shown[k])
            if (v.row < u.row && std::abs(v.x - u.x) < 0.9f) clear = false;
        }
        if (stays && clear) {
          out = u;
          return true;
        }
      }
    return false;
  }
  // Press the slingshot where it stands, slide it under x and let go: four frames.
  void Shot(float x) {
    script += "press world " + Num(slingX) + " -2.9\ndrag world " + Num((slingX + x) / 2) + " -2.9\ndrag world " +
              Num(x) + " -2.9\nrelease world " + Num(x) + " -2.9\n";
    slingX = x;
  }
  // Looks ahead, goes to a creature of these rows and shoots it; a dump 0.5 s later.
  bool ShootOne(const std::vector<int>& rows, const std::string& dump, Up& target) {
    Look look = Ahead(12);
    if (!Find(look, rows, target)) return false;
    taken.push_back(target.path);
    script += Steps(0, target.dump + 1);
    Shot(target.x);
    script += "wait 0.5 seconds\ndump {dir}/" + dump + ".json\n";
    return true;
  }
};

TEST(TirachinasScenarioTest, EachRowCanBeHitAndAShotIntoTheSkyFliesOnForTwoSeconds) {
  Player p;
  p.name = "sling-rows";
  std::vector<Up> targets(3);
  for (int row : {1, 2, 3})
    ASSERT_TRUE(p.ShootOne({row}, "row" + std::to_string(row), targets[static_cast<size_t>(row - 1)]))
        << "no free creature in row " << row;
  // one more ball far to the left where nothing stands (the hills' edge)
  p.Shot(-6.2f);
  p.script += "wait 2 frames\ndump {dir}/miss.json\nwait 2.2 seconds\ndump {dir}/gone.json\n";
  auto r = testing_support::RunScenario("sling-rows-shoot", p.script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (int row : {1, 2, 3}) {
    json d = Read(r.dir + "/row" + std::to_string(row) + ".json");
    const Up& t = targets[static_cast<size_t>(row - 1)];
    json enemy = Fields(d, "Tirachinas::Enemy", t.path);
    ASSERT_TRUE(enemy.is_object()) << t.path << " is gone";
    EXPECT_TRUE(enemy["Hit"].get<bool>()) << "row " << row << ": " << t.path;
    EXPECT_EQ(Fields(d, "Tirachinas::Controller")["hitCount"].get<int>(), row);
  }
  EXPECT_EQ(CountNamed(Read(r.dir + "/miss.json"), "SlingBall"), 1);
  EXPECT_EQ(CountNamed(Read(r.dir + "/gone.json"), "SlingBall"), 0) << "a missed ball is gone after 2 s";
}

TEST(TirachinasScenarioTest, ACreatureHitTwiceCountsOnce) {
  Player p;
  p.name = "sling-twice";
  Up u;
  ASSERT_TRUE(p.ShootOne({1}, "once", u));
  p.Shot(u.x);
  p.script += "wait 0.3 seconds\ndump {dir}/twice.json\n";
  auto r = testing_support::RunScenario("sling-twice-shoot", p.script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json enemy = Fields(r.dump, "Tirachinas::Enemy", u.path);
  ASSERT_TRUE(enemy.is_object()) << "a creature just hit stays until it sinks: " << u.path;
  EXPECT_EQ(enemy["_timesHit"].get<int>(), 2) << "both balls reached it";
  EXPECT_TRUE(enemy["Hit"].get<bool>());
  json ctrl = Fields(r.dump, "Tirachinas::Controller");
  EXPECT_EQ(ctrl["hitCount"].get<int>(), 1);
  EXPECT_EQ(ctrl["_shots"].get<int>(), 2);
}

TEST(TirachinasScenarioTest, FiveHitsBringTheParadeAndTheSavedWin) {
  Player p;
  p.name = "sling-five";
  for (int i = 0; i < 5; ++i) {
    Up u;
    ASSERT_TRUE(p.ShootOne({1, 2, 3}, "hit" + std::to_string(i), u)) << "only " << i << " creatures to shoot at";
  }
  p.script += "wait 2 seconds\nscreenshot {dir}/parade.png\ndump {dir}/parade.json\nwait 5 seconds\ndump {dir}/end.json\n";
  auto r = testing_support::RunScenario("sling-five-shoot", p.script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Fields(Read(r.dir + "/hit" + std::to_string(i) + ".json"), "Tirachinas::Controller")["hitCount"], i + 1);
  json parade = Read(r.dir + "/parade.json");
  EXPECT_EQ(Fields(parade, "Tirachinas::Controller")["hitCount"].get<int>(), 5);
  EXPECT_TRUE(Fields(parade, "Tirachinas::EndGameEnemies")["_shown"].get<bool>());
  EXPECT_FALSE(Object(parade, "Slingshot")["active"].get<bool>()) << "the slingshot is put away";
  json end = Read(r.dir + "/end.json");
  json ctrl = Fields(end, "Tirachinas::Controller");
  EXPECT_TRUE(ctrl["GameFinished"].get<bool>());
  EXPECT_TRUE(ctrl["Victory"].get<bool>());
  EXPECT_TRUE(Loaded(end, "FinishScreen"));
  EXPECT_FALSE(Object(end, "ProgressBar")["active"].get<bool>()) << "no bar over the finish screen";
  EXPECT_EQ(SavedState(end, "SLINGSHOT"), "COMPLETED");
}

TEST(TirachinasScenarioTest, TheHandShowsTheDragThenTheTapAndGoesAtTheFirstShot) {
  auto r = testing_support::RunScenario("sling-hand", std::string(kStart) + R"(wait 4.5 seconds
dump {dir}/hand.json
press world 0 -2.9
drag world 0.8 -2.9
drag world 1.6 -2.9
wait 3 frames
dump {dir}/moved.json
release world 1.6 -2.9
wait 3 frames
dump {dir}/shot.json
)", kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json hand = Read(r.dir + "/hand.json");
  ASSERT_EQ(CountNamed(hand, "TutorialHand"), 1);
  json moved = Read(r.dir + "/moved.json");
  EXPECT_TRUE(Fields(moved, "Tirachinas::Tirachinas")["_moved"].get<bool>());
  EXPECT_TRUE(Object(moved, "Slingshot/TutorialHand").is_object()) << "the hand now sits on the slingshot";
  EXPECT_NEAR(Object(moved, "Slingshot")["position"][0].get<float>(), 1.6f, 0.05f);
  EXPECT_EQ(CountNamed(Read(r.dir + "/shot.json"), "TutorialHand"), 0);
}

}  // namespace
