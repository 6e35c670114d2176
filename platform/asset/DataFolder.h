#pragma once
// Where the game's data lives: a folder holding assets/ (the committed scenes,
// art, skeletons) and generated-assets/ (clips and sounds the build makes).
// Nothing is compiled in, so the game can be moved or installed: in order,
// `--data DIR`, then PELLO_DATA_DIR, then the marker file the build writes
// beside its executables, then ../share/pello beside the executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DataFolder {
 public:
  // The marker the build writes beside the executables: one line per root,
  // "assets=DIR" and "generated=DIR".
  static constexpr const char* kMarker = "pello-build-data.txt";

  struct Found {
    std::vector<std::filesystem::path> roots;  // assets first, then generated assets
    std::string from;                          // how they were found, for --help and the log
  };
  // `given` is the --data value (may be empty). Empty roots with `error` set
  // when a folder was named but holds no assets/, or nothing was found.
  static Found Find(const std::string& given, std::string& error);
  // The roots named by a marker file, if it reads.
  static std::optional<std::vector<std::filesystem::path>> ReadMarker(const std::filesystem::path& file);
  // The folder of the running executable.
  static std::filesystem::path ExecutableDir();
};

}  // namespace engine
