/*
 * Plays one long scripted session of the app and then judges it from the JSON dumps the script
 * wrote on the way. Nothing is checked while the session runs: each dump freezes the canvas,
 * profile, objects and log at one moment, and the test reads them in script order afterwards. The
 * helpers load a dump and search its object tree and its log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/Scenario.h"

namespace {

using nlohmann::json;

// Searches depth first, a parent before its children, and returns the first match or null. The
// pointer leads into the json passed in, so that must outlive it.
const json* FindObject(const json& nodes, const std::string& name) {
  for (const auto& o : nodes) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (const json* f = FindObject(o["children"], name)) return f;
  }
  return nullptr;
}

// A missing file reads as empty text, on which the parse throws, so the test fails instead of
// checking an empty dump.
json Load(const std::string& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

bool LogHas(const json& dump, const std::string& text) {
  for (const auto& line : dump["log"])
    if (line.get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

// A first run: the child makes Mina, watches the intro, reaches the menu, goes
// back to the profile menu, drags Mina onto the bin and says yes. With no
// profile left the create screen comes back with the top bar hidden, and the
// back key keeps the child there.
TEST(FrontEndScenario, CreateWatchTheIntroReachTheMenuThenDeleteTheOnlyProfile) {
  // The first menu tap comes 1 s after the scene change, inside the 2 s in which taps are ignored.
  // The drag to the bin goes in steps and rests for 10 frames before the release.
  auto r = testing_support::RunScenario("create-delete", R"(
wait scene ProfileMenu 20
wait 3 seconds
dump {dir}/create.json
tap world 2.6 -1.7
wait scene AppIntro 10
dump {dir}/intro.json
wait scene MenuScene 40
wait 1 seconds
tap world -0.975 -0.5
wait 1.5 seconds
dump {dir}/menu.json
tap object Main/Canvas/Profile
wait scene ProfileMenu 10
wait 3 seconds
dump {dir}/pick.json
press world -1.4 -1.2
drag world 0 -1.8
drag world 3 -2.3
drag world 5.45 -2.6
wait 10 frames
release world 5.45 -2.6
wait 2.5 seconds
dump {dir}/popup.json
tap world 1.7 -1.0
wait 3 seconds
back
wait 1 seconds
dump {dir}/end.json
)");
  // Stops here on a failed run, since the dumps may then be incomplete.
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto load = [&](const char* name) { return Load(r.dir + "/" + name); };

  json create = load("create.json");
  EXPECT_EQ(create["canvas"]["state"], "HIDE");
  EXPECT_FALSE(create["canvas"]["back"].get<bool>());

  json intro = load("intro.json");
  EXPECT_EQ(intro["activeScene"], "AppIntro");
  EXPECT_EQ(intro["profile"]["character"], "Mina");
  EXPECT_TRUE(intro["profile"]["created"].get<bool>());

  json menu = load("menu.json");
  EXPECT_EQ(menu["activeScene"], "MenuScene");
  EXPECT_EQ(menu["canvas"]["state"], "ON_MENU");
  EXPECT_TRUE(menu["canvas"]["profile"].get<bool>());
  EXPECT_FALSE(menu["canvas"]["back"].get<bool>());
  EXPECT_FALSE(LogHas(menu, "Loading: ")) << "a tap in the first 2 s opens nothing";

  json pick = load("pick.json");
  EXPECT_EQ(pick["canvas"]["state"], "ON_PROFILE");
  EXPECT_TRUE(pick["canvas"]["back"].get<bool>());

  json popup = load("popup.json");
  EXPECT_EQ(popup["canvas"]["state"], "HIDE");
  // Points into popup, which stays alive to the end of the test.
  const json* pop = FindObject(popup["objects"], "RemovePopUp");
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE((*pop)["active"].get<bool>()) << "dropping on the bin asks first";

  json end = load("end.json");
  EXPECT_EQ(end["activeScene"], "ProfileMenu") << "no profile: the back key stays on the create screen";
  EXPECT_EQ(end["canvas"]["state"], "HIDE");
  EXPECT_FALSE(end["profile"]["created"].get<bool>());
  // Shows that the key arrived and was refused; the unchanged scene alone could also mean that it
  // was lost.
  EXPECT_TRUE(LogHas(end, "Back ignored: no profile created yet"));
}

}  // namespace
