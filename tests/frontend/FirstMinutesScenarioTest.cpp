// The first minutes of a new family, played through the real executable:
// taps at screen pixels or world points go through the pointer router, time
// passes in simulated seconds, and the screens a child leaves alone are left
// alone (and tapped at random) for a minute.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "tests/support/Scenario.h"

namespace {

using nlohmann::json;
using testing_support::RunScenario;

void Walk(const json& objects, const std::function<void(const json&, const std::string&)>& f,
          const std::string& path = "") {
  for (const auto& o : objects) {
    const std::string p = path.empty() ? o["name"].get<std::string>() : path + "/" + o["name"].get<std::string>();
    f(o, p);
    if (o.contains("children")) Walk(o["children"], f, p);
  }
}

// The object at a path from its root ("Main/Canvas/Profile"); null when none.
const json* At(const json& dump, const std::string& path) {
  const json* found = nullptr;
  Walk(dump["objects"], [&](const json& o, const std::string& p) {
    if (!found && p == path) found = &o;
  });
  return found;
}

json Fields(const json& object, const std::string& type) {
  for (const auto& c : object["components"])
    if (c["type"] == type) return c["fields"];
  return {};
}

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

// Clips on the effect channels (the characters' exclamations play there).
std::vector<json> Playing(const json& dump, const std::string& clipPrefix) {
  std::vector<json> out;
  for (const auto& p : dump["audio"]["playing"])
    if (p["clip"].get<std::string>().rfind(clipPrefix, 0) == 0) out.push_back(p);
  return out;
}

// Length in seconds of a generated clip as the game reads it (0 when it cannot be read).
double ClipSeconds(const std::filesystem::path& file) {
  std::string error;
  auto clip = engine::AudioClip::FromFile(file, error);
  return clip ? clip->Length() : 0;
}

// Taps spread over a region of the world, from a fixed little generator, a
// wait between each: a child poking at the screen for `seconds`.
std::string RandomTaps(float seconds, float x0, float x1, float y0, float y1, unsigned seed) {
  std::string s;
  unsigned state = seed;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>((state >> 8) & 0xFFFF) / 65535.f;
  };
  for (float t = 0; t < seconds; t += 0.75f) {
    char line[96];
    std::snprintf(line, sizeof line, "tap world %.2f %.2f\nwait 0.7 seconds\n", x0 + (x1 - x0) * next(),
                  y0 + (y1 - y0) * next());
    s += line;
  }
  return s;
}

// A new family's first screen: the wolf growls and the four friends brace
// with their own voices; left alone for half a minute and poked at for
// another, it stays; a tap on Mina's hair makes her cheer and creates her.
TEST(FirstMinutes, TheCreateScreenSpeaksSurvivesAMinuteAloneAndATapOnAHeadChooses) {
  auto r = RunScenario("first-create", R"(
wait scene ProfileMenu 30
wait 1.2 seconds
dump {dir}/voiced.json
wait 28.8 seconds
screenshot {dir}/create-30s.png
)" + RandomTaps(30, -4, 6, 0.6, 3.5, 11) +
                                           R"(
dump {dir}/idle.json
press world 2.6 0.0
wait 3 frames
release world 2.6 0.0
wait 0.3 seconds
dump {dir}/chosen.json
wait scene AppIntro 5
dump {dir}/intro.json
)");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json voiced = Load(r.dir + "/voiced.json");
  EXPECT_EQ(Playing(voiced, "bad_action_").size(), 1u) << "the wolf growls as it arrives: "
                                                        << voiced["audio"].dump();
  EXPECT_EQ(Playing(voiced, "effort_").size(), 4u) << "the four friends brace in their own voices";

  json idle = Load(r.dir + "/idle.json");
  EXPECT_EQ(idle["activeScene"], "ProfileMenu");
  EXPECT_EQ(idle["canvas"]["state"], "HIDE");
  EXPECT_FALSE(idle["profile"]["created"].get<bool>()) << "taps above the friends choose no one";

  json chosen = Load(r.dir + "/chosen.json");
  EXPECT_EQ(Playing(chosen, "good_action_").size(), 1u) << "Mina cheers when chosen";
  json intro = Load(r.dir + "/intro.json");
  EXPECT_EQ(intro["profile"]["character"], "Mina");
  EXPECT_TRUE(intro["profile"]["created"].get<bool>());
}

// Pello's profile exists; the child makes Odrin with "New", watches the
// story, comes back to the pick screen and taps Odrin on his hair: that picks him.
TEST(FirstMinutes, ATapOnAnAvatarsHeadPicksIt) {
  auto r = RunScenario("first-head", R"(
wait 3 seconds
tap world 1.4 -1.15
wait 3 seconds
tap world 0.75 -2.0
wait scene AppIntro 10
wait scene MenuScene 80
wait 2 seconds
tap object Main/Canvas/Profile
wait scene ProfileMenu 10
wait 3 seconds
press world 0 -0.25
wait 3 frames
screenshot {dir}/odrin-head.png
release world 0 -0.25
wait 3 seconds
dump {dir}/picked.json
)",
                       {"--scene ProfileMenu"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json picked = Load(r.dir + "/picked.json");
  EXPECT_EQ(picked["activeScene"], "MenuScene");
  EXPECT_EQ(picked["profile"]["character"], "Odrin");
}

// An avatar taken by the chest while the pick screen slides in stays put
// until the slide is over, and a failed drag afterwards returns it to its
// slot, not to where the finger let go. The screen then survives a minute
// of idling and taps in the sky above the avatars.
TEST(FirstMinutes, AnAvatarHeldDuringTheSlideKeepsItsSlotAsHome) {
  auto r = RunScenario("first-slide", R"(
wait 45 frames
press world -1.4 0.3
drag world 0.5 0.8
drag world 2.5 1.0
wait 1.5 seconds
release world 2.5 1.0
wait 2.5 seconds
dump {dir}/after-slide.json
press world -1.4 -1.0
drag world 0.4 -0.5
drag world 2.2 0.2
wait 10 frames
release world 2.2 0.2
wait 2.5 seconds
dump {dir}/after-drag.json
wait 30 seconds
)" + RandomTaps(30, -4.5, 4.5, 1.2, 3.5, 5) +
                                           R"(
dump {dir}/idle.json
)",
                       {"--scene ProfileMenu"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* name : {"after-slide.json", "after-drag.json", "idle.json"}) {
    SCOPED_TRACE(name);
    json d = Load(r.dir + "/" + name);
    EXPECT_EQ(d["activeScene"], "ProfileMenu");
    const json* avatar = At(d, "PickScreen/Sections/Section1/Slot0/AvatarPello");
    ASSERT_NE(avatar, nullptr);
    EXPECT_NEAR((*avatar)["position"][0].get<double>(), -1.4, 0.02);
    EXPECT_NEAR((*avatar)["position"][1].get<double>(), -2.35, 0.02);
  }
}

// The splash shows no top bar: a tap where the avatar button sits (top
// right) skips nothing, and taps where the gear and the globe sit open no
// language window, so the back key still answers on the next screens.
TEST(FirstMinutes, TheSplashHasNoTopBarToTap) {
  auto r = RunScenario("first-splash", R"(
wait 20 frames
dump {dir}/splash.json
tap 1202 78
wait 0.3 seconds
tap 1065 78
wait 0.6 seconds
tap 1065 350
wait 1.5 seconds
dump {dir}/after-taps.json
wait scene Lobby 15
dump {dir}/lobby.json
wait scene ProfileMenu 30
wait 3 seconds
back
wait 1 seconds
dump {dir}/back.json
)");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json splash = Load(r.dir + "/splash.json");
  EXPECT_EQ(splash["activeScene"], "Splash");
  EXPECT_EQ(splash["canvas"]["state"], "HIDE");
  for (const char* part : {"profile", "dropdown", "logo", "back"})
    EXPECT_FALSE(splash["canvas"][part].get<bool>()) << part;

  json after = Load(r.dir + "/after-taps.json");
  EXPECT_NE(after["activeScene"], "ProfileMenu") << "the lobby is not skipped";
  EXPECT_FALSE(LogHas(after, "Loading: ProfileMenu"));
  EXPECT_EQ(At(after, "Language"), nullptr) << "no language window";
  json lobby = Load(r.dir + "/lobby.json");
  EXPECT_EQ(lobby["activeScene"], "Lobby");

  json back = Load(r.dir + "/back.json");
  EXPECT_TRUE(LogHas(back, "Back ignored: no profile created yet")) << "the back key is heard";
}

// The globe shows the language picked (fa), and the next launch speaks it
// still, whatever the device says; the menu is then in Persian.
TEST(FirstMinutes, TheChosenLanguageShowsOnTheGlobeAndOutlivesARestart) {
  auto first = RunScenario("first-language", R"(
wait 3 seconds
tap 1065 78
wait 0.6 seconds
tap 1065 350
wait 2 seconds
tap object Language/Window/Flags/Flag_fa
wait 1 seconds
wait scene MenuScene 15
wait 2 seconds
dump {dir}/first.json
)",
                           {"--scene MenuScene"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  json d1 = Load(first.dir + "/first.json");
  EXPECT_EQ(d1["profile"]["language"], "fa");
  const json* code = At(d1, "Main/Canvas/Dropdown/Items/Language/Code");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(Fields(*code, "engine::Text")["text"], "fa") << "the globe says what the app speaks";

  auto second = RunScenario("first-language", R"(
wait scene ProfileMenu 30
wait 3 seconds
tap world -1.4 -1.0
wait scene MenuScene 15
wait 3 seconds
screenshot {dir}/menu-fa.png
dump {dir}/second.json
)",
                            {"--lang en"}, false);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  json d2 = Load(second.dir + "/second.json");
  EXPECT_EQ(d2["activeScene"], "MenuScene");
  EXPECT_EQ(d2["profile"]["language"], "fa") << "an English device does not undo the family's choice";
  const json* code2 = At(d2, "Main/Canvas/Dropdown/Items/Language/Code");
  ASSERT_NE(code2, nullptr);
  EXPECT_EQ(Fields(*code2, "engine::Text")["text"], "fa");
}

// A new device's language and culture, however they are written, choose the
// first language; Russian, Korean and Persian devices get their own.
TEST(FirstMinutes, ANewDeviceStartsInItsOwnLanguage) {
  struct Case {
    const char* option;
    const char* language;
  };
  for (const Case& c : {Case{"--lang ES", "es"}, Case{"--lang ru", "ru"}, Case{"--lang KO", "ko"},
                        Case{"--lang fa", "fa"}, Case{"--culture es-mx", "la"}, Case{"--culture PT-pt", "pt"}}) {
    SCOPED_TRACE(c.option);
    auto r = RunScenario("first-device", "wait 1 seconds\n", {c.option});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.dump["profile"]["language"], c.language);
  }
}

// The create screen in Persian: the wolf's growl is the Persian clip, not the English one.
TEST(FirstMinutes, ExclamationsSpeakTheProfilesLanguage) {
  const std::filesystem::path voices = std::filesystem::path(PELLO_GENERATED_ASSETS_DIR) / "Voices";
  for (const char* language : {"fa", "ru", "ko"}) {
    SCOPED_TRACE(language);
    auto r = RunScenario("first-voices", "wait scene ProfileMenu 30\nwait 1.2 seconds\n",
                         {std::string("--lang ") + language});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto growls = Playing(r.dump, "bad_action_");
    ASSERT_EQ(growls.size(), 1u) << r.dump["audio"].dump();
    const std::string clip = growls[0]["clip"].get<std::string>() + ".ogg";
    const double local = ClipSeconds(voices / language / "Wolf" / clip);
    const double english = ClipSeconds(voices / "Wolf" / clip);
    ASSERT_GT(local, 0.1);
    ASSERT_GT(std::fabs(local - english), 0.01) << "the two clips can be told apart by length";
    EXPECT_NEAR(growls[0]["length"].get<double>(), local, 0.005);
  }
}

// Portuguese is European throughout: the create screen's label and its
// narration, which is the clip rendered from European text with the European voice.
TEST(FirstMinutes, PortugueseLabelsAndNarrationAreOneVariant) {
  auto r = RunScenario("first-pt", "wait scene ProfileMenu 30\nwait 1.5 seconds\n", {"--lang pt"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const json* title = At(r.dump, "CreateScreen/Title/Text");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(Fields(*title, "engine::Text")["text"], "Escolhe o teu amigo!");
  auto spoken = Playing(r.dump, "profile_create");
  ASSERT_EQ(spoken.size(), 1u);
  const auto clip = std::filesystem::path(PELLO_GENERATED_ASSETS_DIR) / "Narrations" / "pt" / "profile_create.ogg";
  EXPECT_NEAR(spoken[0]["length"].get<double>(), ClipSeconds(clip), 0.005);

  // The table it was rendered from: the European voice and the European forms.
  std::ifstream voices(std::string(PELLO_ASSETS_DIR) + "/narration/voices.tsv");
  std::string line, ptVoice;
  while (std::getline(voices, line))
    if (line.rfind("pt\t", 0) == 0) ptVoice = line.substr(3, line.find('\t', 3) - 3);
  EXPECT_EQ(ptVoice.rfind("pt+", 0), 0u) << ptVoice;
  std::ifstream table(std::string(PELLO_ASSETS_DIR) + "/narration/narrations.tsv");
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.find("\tpt\t") == std::string::npos) continue;
    ++rows;
    for (const char* brazilian : {"você", "a gente", "Toque", "Puxe", "bolinha", "Olhe", "Escolha"})
      EXPECT_EQ(line.find(brazilian), std::string::npos) << line;
  }
  EXPECT_GT(rows, 30);
}

// A tap near the corner of a game tile, well outside the circle inscribed
// in it, opens the game.
TEST(FirstMinutes, AMenuTileTakesATapAnywhereOnIt) {
  struct Case {
    float x, y;
    const char* scene;
  };
  // Aircraft race at (-2.925, 1.35), maze chase at (-2.925, -2.35); tiles are 1.56 across.
  for (const Case& c : {Case{-2.22f, 0.65f, "Running"}, Case{-3.63f, -1.65f, "Pacman"}}) {
    SCOPED_TRACE(c.scene);
    char tap[64];
    std::snprintf(tap, sizeof tap, "tap world %.2f %.2f\n", c.x, c.y);
    auto r = RunScenario("first-tile", std::string("wait 3 seconds\n") + tap + "wait 2 seconds\n",
                         {"--scene MenuScene"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(LogHas(r.dump, std::string("Loading: ") + c.scene)) << r.dump["log"].dump();
  }
}

// The menu left alone for a minute, then tapped on its jars and title, stays
// the menu; the jars hold their marbles inside the glass at every fill level.
TEST(FirstMinutes, TheMenuSurvivesAMinuteAndItsJarsHoldTheirMarbles) {
  auto r = RunScenario("first-menu", "wait 60 seconds\n" + RandomTaps(8, -6.4, -4.4, -1.5, 1.0, 3) +
                                         RandomTaps(8, 4.6, 6.2, -2.0, -1.0, 4) + "dump {dir}/menu.json\n",
                       {"--scene MenuScene"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json menu = Load(r.dir + "/menu.json");
  EXPECT_EQ(menu["activeScene"], "MenuScene");
  // Slot i shows in the child's jar once i + 1 games are won, in the wolf's
  // while fewer than 12 - i are: checking every slot covers every level.
  for (const char* jar : {"PelloJar", "WolfJar"}) {
    const json* glass = At(menu, std::string(jar) + "/Glass");
    ASSERT_NE(glass, nullptr);
    const double gx = (*glass)["position"][0], gy = (*glass)["position"][1];
    for (int i = 0; i < 12; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "%s/Slots/Slot%02d", jar, i);
      const json* slot = At(menu, name);
      ASSERT_NE(slot, nullptr) << name;
      const double r2 = 0.32 * (*slot)["scale"][0].get<double>();  // a 64 px marble is 0.64 units
      const double x = (*slot)["position"][0].get<double>() - gx, y = (*slot)["position"][1].get<double>() - gy;
      // Inside the straight body of the glass: |x| <= 0.655, floor -0.885, shoulders from 0.05.
      EXPECT_LE(std::fabs(x) + r2, 0.655) << name;
      EXPECT_GE(y - r2, -0.885) << name;
      EXPECT_LE(y + r2, 0.05) << name;
    }
  }
}

// The reward screen's bottles (200 x 320 px art at 2 x 3.2 units, glass from
// x -0.7 to 0.7 and down to the floor at -1.42) hold each of their twelve
// marbles inside the glass.
TEST(FirstMinutes, TheBottlesHoldTheirMarblesInsideTheGlass) {
  json scene = Load(std::string(PELLO_ASSETS_DIR) + "/scenes/FinishScreen.json");
  int checked = 0;
  Walk(scene["objects"], [&](const json& o, const std::string& p) {
    const bool inBottle = p.find("WolfBottle/M") != std::string::npos || p.find("CharacterBottle/M") != std::string::npos;
    if (!inBottle) return;
    const double r = 0.32 * o["scale"][0].get<double>();
    const double x = o["position"][0].get<double>(), y = o["position"][1].get<double>();
    EXPECT_LE(std::fabs(x) + r, 0.7) << p;
    EXPECT_GE(y - r, -1.42) << p;
    ++checked;
  });
  EXPECT_EQ(checked, 24);
}

// Without a display the run script goes as far as the first screen that
// waits for the child and says where its picture is; the picture is that
// screen, not the white flash between two scenes.
TEST(FirstMinutes, TheHeadlessRunPicturesTheFirstSettledScreen) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("pello-first-screen-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const std::string cmd = std::string(PELLO_SOURCE_DIR) + "/scripts/first-screen.sh " + PELLO_EXE + " " +
                          (dir / "shot.png").string() + " --data-dir " + (dir / "data").string() + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
  ASSERT_EQ(pclose(p), 0) << out;
  EXPECT_NE(out.find("Screenshot written to " + (dir / "shot.png").string()), std::string::npos) << out;

  SDL_Surface* raw = IMG_Load((dir / "shot.png").c_str());
  ASSERT_NE(raw, nullptr) << out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  int white = 0, total = 0;
  for (int y = 0; y < s->h; y += 8)
    for (int x = 0; x < s->w; x += 8) {
      const uint32_t px = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
      const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
      if (r > 245 && g > 245 && b > 245) ++white;
      ++total;
    }
  SDL_FreeSurface(s);
  EXPECT_LT(white, total / 4) << "mostly white: " << white << " of " << total;
  fs::remove_all(dir);
}

}  // namespace
