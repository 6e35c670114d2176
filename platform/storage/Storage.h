#pragma once
// The app's private data folder and safe file writes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Storage {
 public:
  // SDL's preferences path unless overridden (--data-dir).
  static std::filesystem::path DataDir();
  static void SetDataDir(const std::filesystem::path& dir);

  // A path below the data folder; names with "..", absolute paths or
  // backslashes are refused (empty result, error line).
  static std::optional<std::filesystem::path> PathFor(const std::string& relative);

  static std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& file);
  // The same, but a symbolic link in the file's place is not followed (an
  // error): the save file is only ever a plain file of our own.
  static std::optional<std::vector<unsigned char>> ReadFileNoFollow(const std::filesystem::path& file,
                                                                    std::string* error = nullptr);
  // Writes a temporary file beside the target, flushes and syncs it, then
  // renames it over the target and syncs the folder: a crash leaves the old
  // file or the new one. Logs an error line on failure.
  static bool WriteAtomic(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);
  static bool WriteAtomic(const std::filesystem::path& file, const std::string& text);
  // The same without logging: `error` says what failed. A failed sync of the
  // folder after the rename is not a failure of the write (the new file is in
  // place) but is reported in `warning`.
  static bool WriteAtomicQuiet(const std::filesystem::path& file, const std::vector<unsigned char>& bytes,
                               std::string& error, std::string& warning);
  // Called after every file WriteAtomic has put in place (the browser copies
  // its save folder to persistent storage then); empty to stop.
  static void SetAfterWrite(std::function<void()> done);
  // How many files WriteAtomic has replaced since the process started.
  static long WriteCount();

  // One process per data folder: takes an advisory lock on a file in it that
  // lasts until the process ends. False (with `error`) when another process
  // holds it. Unlock is for tests and shutdown.
  static bool LockDataDir(std::string& error);
  static void UnlockDataDir();
};

}  // namespace engine
