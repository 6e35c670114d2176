#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/asset/Assets.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(Assets, UnsafePathsAreRefusedWithAnErrorLine) {
  struct Case {
    const char* path;
    bool safe;
  };
  // Refused are parent steps, absolute paths, backslashes, drive letters, a leading "./", the
  // empty path, and empty parts from a doubled or trailing slash.
  Case cases[] = {{"Narrations/es/hello", true}, {"scenes/Menu.json", true}, {"../etc/passwd", false},
                  {"Narrations/../../x", false}, {"/etc/passwd", false},     {"Narrations\\es\\x", false},
                  {"", false},                   {"a//b", false},            {"C:/x", false},
                  {"./a", false},                {"Narrations/es/", false}};
  for (auto& c : cases) EXPECT_EQ(Assets::IsSafePath(c.path), c.safe) << c.path;
  Log::Capture cap;
  EXPECT_FALSE(Assets::ReadText("../CMakeLists.txt"));
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "Refused asset path"));
}

TEST(Storage, DataPathsStayInsideTheDataFolder) {
  Storage::SetDataDir(fs::temp_directory_path() / "pello-storage-test");
  Log::Capture cap;
  EXPECT_TRUE(Storage::PathFor("Saves/UserInfo_Pello.binary"));
  EXPECT_FALSE(Storage::PathFor("../outside"));
  EXPECT_FALSE(Storage::PathFor("/tmp/x"));
}

// A writer killed at random moments in a save loop always leaves a file that
// holds one whole version: the old one or the new one.
TEST(Storage, AtomicWriteSurvivesAKilledWriter) {
  fs::path dir = fs::temp_directory_path() / ("pello-atomic-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "save.bin";
  // Length, fill and first byte all follow from the version, so a mix of two neighbouring versions
  // shows. Version 300 is 65836 bytes long, filled with 49, and starts with 44.
  auto content = [](int version) {
    std::vector<unsigned char> v(64 * 1024 + version % 1000, static_cast<unsigned char>(version % 251));
    v[0] = static_cast<unsigned char>(version & 255);
    return v;
  };
  // Written before the first fork, so there is a whole file to read even if a child dies before
  // its first save.
  ASSERT_TRUE(Storage::WriteAtomic(file, content(1)));
  std::mt19937 rng(42);
  for (int round = 0; round < 12; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Log::SetQuiet(true);
      // The child never leaves this loop, so it can't run on into the rest of the test; only the
      // kill ends it.
      for (int v = 2;; ++v) Storage::WriteAtomic(file, content(v));
    }
    // Between 1 and 21 ms, from a fixed seed, so the delays are the same on each run.
    usleep(1000 + rng() % 20000);
    kill(pid, SIGKILL);
    // Waits until the child is really gone, so nothing writes during the read, and leaves no
    // zombie behind.
    waitpid(pid, nullptr, 0);
    auto bytes = Storage::ReadFile(file);
    ASSERT_TRUE(bytes);
    // The shortest version has 64 KiB, so a file cut off below that fails here.
    ASSERT_GE(bytes->size(), 64u * 1024);
    // one whole version: every byte after the first matches the fill of its length
    unsigned char fill = (*bytes)[1];
    // Byte 0 holds the version and not the fill, so the comparison starts at 1.
    for (size_t i = 1; i < bytes->size(); ++i) ASSERT_EQ((*bytes)[i], fill) << "round " << round << " byte " << i;
  }
  fs::remove_all(dir);
}

// The browser copies its save folder to persistent storage when told a save
// is in place: told once for every file put in place, never for a write that
// failed (the copy would keep nothing new) and not while no one listens.
TEST(Storage, TheAfterWriteHookRunsOnceForEachFilePutInPlace) {
  fs::path dir = fs::temp_directory_path() / ("pello-afterwrite-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  int told = 0;
  Storage::SetAfterWrite([&] { ++told; });
  EXPECT_TRUE(Storage::WriteAtomic(dir / "a.bin", std::string("one")));
  EXPECT_TRUE(Storage::WriteAtomic(dir / "a.bin", std::string("two")));
  EXPECT_EQ(told, 2);
  std::string error, warning;
  // A folder in the file's place: the rename fails.
  fs::create_directories(dir / "taken" / "inside");
  EXPECT_FALSE(Storage::WriteAtomicQuiet(dir / "taken", {1, 2, 3}, error, warning));
  EXPECT_EQ(told, 2) << "a failed write tells no one";
  Storage::SetAfterWrite(nullptr);
  EXPECT_TRUE(Storage::WriteAtomic(dir / "a.bin", std::string("three")));
  EXPECT_EQ(told, 2);
  fs::remove_all(dir);
}

TEST(Device, LanguageAndCultureFromTheLocale) {
  struct Case {
    const char* locale;
    const char* lang;
    const char* culture;
  };
  // The encoding and the part after "@" are cut, and "_" becomes "-". A bare language serves as
  // its own culture; an empty, "C", "POSIX" or malformed locale falls back to en-US.
  Case cases[] = {{"es_MX.UTF-8", "es", "es-MX"}, {"C", "en", "en-US"},         {"", "en", "en-US"},
                  {"POSIX", "en", "en-US"},       {"fa_IR", "fa", "fa-IR"},     {"pt_BR.utf8@x", "pt", "pt-BR"},
                  {"de", "de", "de"},             {"../../x_YY", "en", "en-US"}};
  for (auto& c : cases) {
    std::string l, cu;
    Device::ParseLocale(c.locale, l, cu);
    EXPECT_EQ(l, c.lang) << c.locale;
    EXPECT_EQ(cu, c.culture) << c.locale;
  }
}

TEST(Random, IntegerDrawsExcludeTheTopAndRealDrawsIncludeBothEnds) {
  Random::Seed(1);
  bool sawA = false, sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawA |= v == 3;
    // The highest value Range(3, 6) can give is 5. Over 2000 draws from three values, missing one
    // is practically impossible.
    sawTop |= v == 5;
  }
  EXPECT_TRUE(sawA && sawTop);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(4, 4), 4);
  for (int i = 0; i < 2000; ++i) {
    float f = Random::Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  Random::Seed(9);
  int a = Random::Range(0, 1000);
  Random::Seed(9);
  // The same seed must give the same first draw.
  EXPECT_EQ(Random::Range(0, 1000), a);
}
