#pragma once
// Folders a test makes under the temporary folder, gone when the test ends.
// A passing test leaves nothing behind; a failing one keeps its folders for a
// look (screenshots, dumps, the save file) and prints where they are.
#include <filesystem>

namespace testing_support {

class TempFolder {
 public:
  // An empty folder at `path` (what was there is removed first when `fresh`).
  explicit TempFolder(std::filesystem::path path, bool fresh = true);
  // Removes the folder, unless the running test has failed.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Makes the folder at `path` (emptied first when `fresh`) and keeps it until
// the running test ends, when it goes as a TempFolder does. Asking again for
// the same path in the same test keeps the one folder.
const std::filesystem::path& FolderForThisTest(const std::filesystem::path& path, bool fresh = true);

}  // namespace testing_support
