/*
 * Keeps one list of folders for the whole process and empties it after each test. The first
 * FolderForThisTest call hooks a listener into gtest; later calls in the same test find their
 * folder by path. Clearing the list runs the TempFolder destructors, which delete or keep the
 * files.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace testing_support {
namespace fs = std::filesystem;

TempFolder::TempFolder(fs::path path, bool fresh) : path_(std::move(path)) {
  std::error_code ec;
  if (fresh) fs::remove_all(path_, ec);
  fs::create_directories(path_, ec);
}

TempFolder::~TempFolder() {
  if (::testing::Test::HasFailure()) {
    std::fprintf(stderr, "kept for a look: %s\n", path_.string().c_str());
    return;
  }
  // The error_code overload reports a failed delete without throwing, as an exception leaving a
  // destructor would end the test program.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

namespace {
std::vector<std::unique_ptr<TempFolder>>& ThisTestsFolders() {
  static std::vector<std::unique_ptr<TempFolder>> folders;
  return folders;
}

// Lets the running test's folders go when it ends (the test's result is still
// the current one then, so a failure keeps them).
class Sweeper : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { ThisTestsFolders().clear(); }
};
}  // namespace

const fs::path& FolderForThisTest(const fs::path& path, bool fresh) {
  // A static initialiser runs once, so a single Sweeper is added however many folders are asked
  // for; gtest's listener list owns it.
  static const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Sweeper);
    return true;
  }();
  (void)listening;
  auto& folders = ThisTestsFolders();
  for (auto& f : folders)
    if (f->Path() == path) {
      if (fresh) {
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::create_directories(path, ec);
      }
      return f->Path();
    }
  folders.push_back(std::make_unique<TempFolder>(path, fresh));
  // The reference points into a heap object, so it survives growth of the vector but not the end
  // of the test.
  return folders.back()->Path();
}

}  // namespace testing_support
