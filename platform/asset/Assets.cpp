/*
 * Turns asset paths into files on disk and into loaded objects. Resolve checks a path, joins it to
 * the roots in order and takes the first regular file; LoadErased puts a cache per type in front
 * of that and hands the file to the loader registered for the type. The roots come from SetRoots
 * or, failing that, from a search on first use. A type's loader has to be registered before its
 * first load, unless the asset was stored with Put.
 */
#include "platform/asset/Assets.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/asset/DataFolder.h"
#include "platform/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct RootState {
  std::mutex mutex;
  std::vector<fs::path> roots;
  // Tells an empty list that was already searched for from one not yet searched for, so a failed
  // search is not repeated on every lookup.
  bool known = false;  // named by the game, or looked for
};
RootState& State() {
  static RootState s;
  return s;
}
std::vector<fs::path>& RootList() {
  // Until the game names its data folder, the one the build or the install
  // left beside the executable (tests and benchmarks rely on this). The game
  // names the folder it found before it loads anything, so it is looked for once.
  RootState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.known) {
    std::string error;
    s.roots = DataFolder::Find("", error).roots;
    s.known = true;
  }
  return s.roots;
}
}  // namespace

void Assets::SetRoots(std::vector<fs::path> roots) {
  {
    RootState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.roots = std::move(roots);
    s.known = true;
  }
  // Assets cached from the former roots would otherwise still be returned. Those stored with Put
  // are dropped too.
  ClearCache();
}
const std::vector<fs::path>& Assets::Roots() { return RootList(); }

bool Assets::IsSafePath(const std::string& path) {
  if (path.empty() || path.size() > 1024) return false;
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
  if (path.front() == '/' || path.find(':') != std::string::npos) return false;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  // getline yields no empty last part for "a/", so the loop lets it through and the trailing slash
  // is refused here.
  return path.back() != '/';
}

// An earlier root hides a file with the same path in a later one.
std::optional<fs::path> Assets::Resolve(const std::string& path) {
  if (!IsSafePath(path)) {
    Log::Error("Refused asset path \"" + path + "\": it must stay inside the assets folder");
    return std::nullopt;
  }
  for (auto& root : RootList()) {
    fs::path p = root / path;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::ReadText(const std::string& path) {
  auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<std::vector<unsigned char>> Assets::ReadBytes(const std::string& path) {
  auto text = ReadText(path);
  if (!text) return std::nullopt;
  return std::vector<unsigned char>(text->begin(), text->end());
}

std::vector<std::string> Assets::List(const std::string& folder, const std::vector<std::string>& extensions) {
  std::vector<std::string> out;
  if (!folder.empty() && !IsSafePath(folder)) {
    Log::Error("Refused asset folder \"" + folder + "\"");
    return out;
  }
  for (auto& root : RootList()) {
    fs::path dir = folder.empty() ? root : root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec || !it->is_regular_file()) continue;
      std::string ext = it->path().extension().string();
      // Extensions are compared with their dot and their case, so ".wav" does not match
      // "hello.WAV". An empty list accepts every file.
      if (!extensions.empty() && std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
      // The path is relative to the root, not to the folder asked for, so it can go straight to
      // Resolve or Load: listing "Narrations" gives "Narrations/es/hello.wav".
      out.push_back(fs::relative(it->path(), root).generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  // Two roots may hold the same path. unique removes only neighbours, so the sort has to come
  // first.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::unordered_map<std::type_index, std::unique_ptr<Assets::TypeEntry>>& Assets::AllEntries() {
  static std::unordered_map<std::type_index, std::unique_ptr<TypeEntry>> entries;
  return entries;
}

Assets::TypeEntry& Assets::Entry(std::type_index type) {
  auto& e = AllEntries()[type];
  if (!e) e = std::make_unique<TypeEntry>();
  return *e;
}

void Assets::ClearCache() {
  // Loaders and extensions stay registered, and an asset still held elsewhere lives on through its
  // shared_ptr.
  for (auto& [type, e] : AllEntries()) e->cache.clear();
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, const std::string& path, bool warn) {
  auto& e = Entry(type);
  // The cache is asked before the loader is, so an asset stored with Put needs none. The key is
  // the path as asked: "hello" and "hello.wav" are loaded and kept separately.
  if (auto it = e.cache.find(path); it != e.cache.end()) return it->second;
  if (!IsSafePath(path)) {
    Log::Error("Refused asset path \"" + path + "\": it must stay inside the assets folder");
    return nullptr;
  }
  if (!e.load) {
    Log::Error("No loader for the asset \"" + path + "\"");
    return nullptr;
  }
  std::optional<fs::path> file;
  std::string ext = fs::path(path).extension().string();
  // An unregistered ending counts as part of the name: with only ".wav" registered, "hello.v2" is
  // looked for as "hello.v2.wav".
  bool known = std::find(e.extensions.begin(), e.extensions.end(), ext) != e.extensions.end();
  if (known) {
    file = Resolve(path);
  } else {
    for (auto& x : e.extensions)
      if ((file = Resolve(path + x))) break;
  }
  if (!file) {
    if (warn) Log::Warning("Asset not found: " + path);
    return nullptr;
  }
  std::shared_ptr<void> asset;
  try {
    asset = e.load(*file, path);
  } catch (const std::exception& ex) {
    Log::Error("Could not load the asset " + path + ": " + ex.what());
  }
  // A failed load is not remembered, so the next request tries again.
  if (asset) e.cache[path] = asset;
  return asset;
}

}  // namespace engine
