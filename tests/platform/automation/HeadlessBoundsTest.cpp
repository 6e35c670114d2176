// The headless command line against careless and hostile input: every input has
// a bound, and every failure is reported with a message and a non-zero exit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/Storage.h"
#include "tests/support/Scenario.h"

namespace fs = std::filesystem;
using testing_support::RunScenario;

namespace {

struct BadRun {
  const char* name;
  std::string script;                // {dir} is the run's folder
  std::vector<std::string> options;  // {dir} is replaced too
  const char* message;               // part of what the run prints
};

std::string Fill(std::string s, const std::string& dir) {
  for (size_t at; (at = s.find("{dir}")) != std::string::npos;) s.replace(at, 5, dir);
  return s;
}

struct Outcome {
  int exitCode = -1;
  std::string output;
};

// The app with exactly these arguments (the scenario helper adds its own script).
Outcome RunApp(const std::string& args) {
  Outcome o;
  std::string cmd = std::string(PELLO_EXE) + " --headless --seed 7 " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) o.output.append(buf, n);
  int status = p ? pclose(p) : -1;
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

TEST(HeadlessBounds, BadInputsAndFailedOutputsEndTheRunWithAMessage) {
  const fs::path big = fs::temp_directory_path() / ("pello-big-script-" + std::to_string(::getpid()));
  {
    std::ofstream out(big);
    std::string comment(1023, '#');
    for (int i = 0; i < 5 * 1024; ++i) out << comment << "\n";  // 5 MB of comments
  }
  const fs::path folder = fs::temp_directory_path() / ("pello-script-folder-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const BadRun cases[] = {
      {"size with junk", "quit", {"--size 1280x720junk"}, "--size needs"},
      {"size too wide", "quit", {"--size 9000x720"}, "--size needs"},
      {"size negative", "quit", {"--size -1280x720"}, "--size needs"},
      {"wait of 1e300 frames", "wait 1e300 frames", {}, "at most a day"},
      {"wait of 1e300 seconds", "wait 1e300 seconds", {}, "at most a day"},
      {"scene wait beyond a day", "wait scene Lobby 1e9", {}, "at most a day"},
      {"screenshot into a file's folder", "wait 2 frames\nscreenshot {dir}/script.pello/shot.png\nwait 2 frames", {}, "could not write the screenshot"},
      {"screenshot as the last line", "wait 2 frames\nscreenshot {dir}/script.pello/shot.png", {}, "could not write the screenshot"},
      {"dump into a file's folder", "wait 2 frames\ndump {dir}/script.pello/d.json", {}, "could not write the dump"},
      {"--screenshot into a file's folder", "wait 2 frames\nquit", {"--screenshot {dir}/script.pello/end.png"}, "could not write the screenshot"},
  };
  const struct {
    const char* name;
    std::string script;
    const char* message;
  } scripts[] = {
      {"script from a device", "/dev/zero", "not a regular file"},
      {"script that is a folder", folder.string(), "not a regular file"},
      {"script of 5 MB", big.string(), "longer than"},
  };
  for (const auto& c : scripts) {
    SCOPED_TRACE(c.name);
    auto r = RunApp("--data-dir " + folder.string() + "/data --script " + c.script);
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.exitCode, -1) << "killed by a signal: " << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> options;
    // the run's folder is only known once it runs: the same name gives the same folder
    std::string dir = (fs::temp_directory_path() / ("pello-scenario-bounds-" + std::to_string(::getpid()))).string();
    for (const auto& o : c.options) options.push_back(Fill(o, dir));
    auto r = RunScenario("bounds", c.script, options);
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.exitCode, -1) << "killed by a signal: " << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
  fs::remove(big);
  fs::remove_all(folder);
}

// A scene file with an unknown field fails to load: the headless run says so
// and ends with a failure instead of playing on without the scene.
TEST(HeadlessBounds, ASceneThatFailsToLoadFailsTheRun) {
  fs::path extra = fs::temp_directory_path() / ("pello-extra-assets-" + std::to_string(::getpid()));
  fs::create_directories(extra / "scenes");
  std::ifstream in(std::string(PELLO_ASSETS_DIR) + "/scenes/Lobby.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = text.find("\"type\"");
  ASSERT_NE(at, std::string::npos);
  text.insert(at, "\"_pointSoond\": 1, ");
  std::ofstream(extra / "scenes" / "Lobby.json") << text;
  auto r = RunScenario("broken-scene", "wait 60 frames\nquit", {"--scene Lobby", "--assets " + extra.string()});
  EXPECT_NE(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("_pointSoond"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("failed to load"), std::string::npos) << r.output;
  fs::remove_all(extra);
}

// One process per data folder: while another holds the folder (here this test,
// through the same lock the app takes) a second app says so and stops at once.
TEST(HeadlessBounds, ASecondAppOnTheSameDataFolderStops) {
  fs::path data = fs::temp_directory_path() / ("pello-locked-data-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  engine::Storage::SetDataDir(data);
  std::string error;
  ASSERT_TRUE(engine::Storage::LockDataDir(error)) << error;
  auto second = RunScenario("locked", "wait 30 frames\nquit", {"--data-dir " + data.string()});
  EXPECT_EQ(second.exitCode, 3) << second.output;
  EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
  EXPECT_FALSE(fs::exists(data / "Saves")) << "the second app wrote nothing";
  engine::Storage::UnlockDataDir();
  auto after = RunScenario("unlocked", "wait 30 frames\nquit", {"--data-dir " + data.string()});
  EXPECT_EQ(after.exitCode, 0) << after.output;
  EXPECT_TRUE(fs::exists(data / "Saves" / "UserInfo_Pello.binary"));
  fs::remove_all(data);
}

}  // namespace
