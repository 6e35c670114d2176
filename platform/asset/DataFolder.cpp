/*
 * Finds the asset roots by trying one source after another and returns them with a text saying
 * which one matched. A folder named by the caller or by the environment is final: if it holds no
 * assets folder, Find reports an error and does not go on to the next source. Only when neither is
 * given does it search from the executable, first for a marker file, then for an installed folder.
 */
#include "platform/asset/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
// A data folder: DIR/assets and, when present, DIR/generated-assets.
std::optional<std::vector<fs::path>> FromFolder(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir / "assets", ec)) return std::nullopt;
  // The order matters: Assets::Resolve takes the first match, so a committed file wins over a
  // generated one.
  std::vector<fs::path> roots{dir / "assets"};
  if (fs::is_directory(dir / "generated-assets", ec)) roots.push_back(dir / "generated-assets");
  return roots;
}
}  // namespace

fs::path DataFolder::ExecutableDir() {
  // SDL allocates this string, so it is copied into a path and released with SDL_free.
  if (char* base = SDL_GetBasePath()) {
    fs::path p(base);
    SDL_free(base);
    return p;
  }
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : self.parent_path();
}

std::optional<std::vector<fs::path>> DataFolder::ReadMarker(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  fs::path assets, generated;
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Splits at the first '=', so a folder name may itself contain one. If a key is repeated, the
    // last line wins.
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "assets") assets = value;
    if (key == "generated") generated = value;
  }
  std::error_code ec;
  if (assets.empty() || !fs::is_directory(assets, ec)) return std::nullopt;
  std::vector<fs::path> roots{assets};
  // The generated root is added without checking that it exists; lookups find nothing in a root
  // that is absent.
  if (!generated.empty()) roots.push_back(generated);
  return roots;
}

DataFolder::Found DataFolder::Find(const std::string& given, std::string& error) {
  error.clear();
  if (!given.empty()) {
    if (auto r = FromFolder(given)) return {*r, "--data " + given};
    error = "the data folder " + given + " holds no assets/ folder";
    return {};
  }
  // A variable set to nothing counts as not set.
  if (const char* env = std::getenv("PELLO_DATA_DIR"); env && *env) {
    if (auto r = FromFolder(env)) return {*r, std::string("PELLO_DATA_DIR=") + env};
    error = std::string("PELLO_DATA_DIR names ") + env + ", which holds no assets/ folder";
    return {};
  }
  const fs::path exe = ExecutableDir();
  // The build's tools and tests sit a folder or two below the marker.
  for (fs::path dir = exe; ; dir = dir.parent_path()) {
    if (auto r = ReadMarker(dir / kMarker)) return {*r, "the build tree"};
    // At most three paths are tried: exe, its parent_path and the parent_path of that.
    if (dir == exe.parent_path().parent_path() || dir == dir.parent_path()) break;
  }
  std::error_code ec;
  // Resolves the ".." without needing the folder to exist: "/usr/bin" leads to "/usr/share/pello".
  fs::path installed = fs::weakly_canonical(exe / ".." / "share" / "pello", ec);
  if (auto r = FromFolder(installed)) return {*r, installed.string()};
  error = "no game data found: looked for " + (exe / kMarker).string() + " and " + installed.string() +
          "; name the folder with --data DIR";
  return {};
}

}  // namespace engine
