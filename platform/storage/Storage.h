#pragma once
// The app's private data folder and safe file writes.
#include <filesystem>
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
  // Writes a temporary file beside the target, flushes and syncs it, then
  // renames it over the target: a crash leaves the old file or the new one.
  static bool WriteAtomic(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);
  static bool WriteAtomic(const std::filesystem::path& file, const std::string& text);
};

}  // namespace engine
