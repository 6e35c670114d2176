// The samples (samples/scenes/) belong to pello-samples only: the game refuses
// each of them as an unknown scene, the samples' build starts in it, and no
// sample shares a name with a scene of the game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/Samples.h"

namespace {

struct Started {
  int exitCode = -1;
  std::string output;
};

Started Start(const std::string& exe, const std::string& scene) {
  auto data = std::filesystem::temp_directory_path() / ("pello-samples-" + scene + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::string cmd = exe + " --headless --frames 2 --data-dir " + data.string() + " --scene " + scene + " 2>&1";
  Started r;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  while (p && (n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int status = p ? pclose(p) : -1;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove_all(data);
  return r;
}

TEST(SamplesTest, OnlyTheSamplesBuildKnowsTheSampleScenes) {
  auto scenes = testing_support::SamplesRoot::Scenes();
  ASSERT_GE(scenes.size(), 9u);
  for (const std::string& path : scenes) {
    const std::string scene = std::filesystem::path(path).stem().string();
    SCOPED_TRACE(scene);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(PELLO_ASSETS_DIR) / path))
        << "a game scene of that name";
    Started game = Start(PELLO_EXE, scene);
    EXPECT_EQ(game.exitCode, 2) << game.output;
    EXPECT_NE(game.output.find("unknown scene " + scene), std::string::npos) << game.output;
    Started samples = Start(PELLO_SAMPLES_EXE, scene);
    EXPECT_EQ(samples.exitCode, 0) << samples.output;
  }
  // The game's own scenes still start in the samples' build.
  EXPECT_EQ(Start(PELLO_SAMPLES_EXE, "Lobby").exitCode, 0);
}

}  // namespace
