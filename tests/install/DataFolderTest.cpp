// The game finds its data without any path compiled in: the real executable,
// copied into an install-like tree, finds share/pello beside itself; --data and
// PELLO_DATA_DIR name another folder; a named folder without assets/ stops the
// game with the reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/asset/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// What a shell command left behind: its exit code, or -1 if it could not be started or did not
// exit normally, and its text.
struct Outcome {
  int code;
  std::string out;
};
// Error output is merged into the normal output, so a test can look for a message without knowing
// which stream carried it.
Outcome Exec(const std::string& cmd) {
  Outcome r{-1, ""};
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  // The output has been read to its end by now. pclose waits for the command and returns a wait
  // status, not the exit code, so it has to be decoded.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Builds an install-like tree for each test, with the program under games and its data under
// share/pello, and removes it afterwards.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's tree. The
    // remove_all clears what an earlier run may have left under the same id.
    root = fs::temp_directory_path() / ("pello-datafolder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "games");
    fs::create_directories(root / "share" / "pello");
    // A real copy, since the game has to find its data from where the executable lies, and a link
    // could lead back to the build folder.
    fs::copy_file(PELLO_EXE, root / "games" / "pello");
    fs::permissions(root / "games" / "pello", fs::perms::owner_all);
    // The data is only linked. remove_all does not follow links, so TearDown deletes the link and
    // leaves the real assets alone.
    fs::create_directory_symlink(PELLO_ASSETS_DIR, root / "share" / "pello" / "assets");
    fs::create_directory_symlink(PELLO_GENERATED_ASSETS_DIR, root / "share" / "pello" / "generated-assets");
    // The start of a command line rather than a bare path. --data-dir sets the save folder, which
    // keeps saves inside the tree; --data, used further down, names the game's data.
    exe = (root / "games" / "pello").string() + " --data-dir " + (root / "save").string();
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
  std::string exe;
};

TEST_F(DataFolderTest, AnInstalledGameFindsItsDataBesideItselfAndPlays) {
  // The variable is removed from the environment, or one set on the developer's machine would
  // choose the folder instead.
  Outcome help = Exec("env -u PELLO_DATA_DIR " + exe + " --help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find((root / "share" / "pello" / "assets").string()), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("Save folder: " + (root / "save").string()), std::string::npos) << help.out;
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the game reads it.
  std::ofstream(root / "s.pello") << "wait scene ProfileMenu 30\nquit\n";
  // Started from / so that the working folder cannot help in finding the data.
  Outcome play = Exec("cd / && env -u PELLO_DATA_DIR " + exe + " --headless --script " + (root / "s.pello").string());
  EXPECT_EQ(play.code, 0) << play.out;
}

TEST_F(DataFolderTest, ANamedFolderWinsAndOneWithoutAssetsStopsWithTheReason) {
  fs::create_directories(root / "empty");
  // An existing folder without assets and a folder that does not exist must both end with code 2
  // and the same reason.
  struct Case {
    std::string how;
    int code;
    std::string says;
  } cases[] = {
      {"--data " + (root / "share" / "pello").string() + " --version", 0, "Pello "},
      {"--data " + (root / "empty").string(), 2, "holds no assets/ folder"},
      {"--data " + (root / "missing").string() + " --headless --frames 2", 2, "holds no assets/ folder"},
  };
  for (const Case& c : cases) {
    Outcome r = Exec("env -u PELLO_DATA_DIR " + exe + " " + c.how);
    EXPECT_EQ(r.code, c.code) << c.how << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.how << "\n" << r.out;
  }
  // The variable is set for this one command. Good data still lies beside the executable, so code
  // 2 shows that the game does not fall back to it when the named folder is unusable.
  Outcome env = Exec("PELLO_DATA_DIR=" + (root / "empty").string() + " " + exe + " --headless --frames 2");
  EXPECT_EQ(env.code, 2);
  EXPECT_NE(env.out.find("PELLO_DATA_DIR"), std::string::npos) << env.out;
}

TEST(DataFolderMarker, TheBuildsMarkerNamesBothRootsAndABrokenOneIsIgnored) {
  fs::path dir = fs::temp_directory_path() / ("pello-marker-" + std::to_string(::getpid()));
  fs::create_directories(dir / "a");
  // Folder a exists but g is never created, and the marker still counts. In bad.txt the assets
  // folder itself is missing, and that makes the marker ignored.
  std::ofstream(dir / "good.txt") << "assets=" << (dir / "a").string() << "\ngenerated=" << (dir / "g").string() << "\n";
  std::ofstream(dir / "bad.txt") << "assets=" << (dir / "nowhere").string() << "\n";
  auto good = engine::DataFolder::ReadMarker(dir / "good.txt");
  ASSERT_TRUE(good.has_value());
  ASSERT_EQ(good->size(), 2u);
  EXPECT_EQ((*good)[0], dir / "a");
  EXPECT_FALSE(engine::DataFolder::ReadMarker(dir / "bad.txt").has_value());
  // This file was never written: an absent marker gives the same empty result as a broken one.
  EXPECT_FALSE(engine::DataFolder::ReadMarker(dir / "none.txt").has_value());
  fs::remove_all(dir);
}

}  // namespace
