#pragma once
// The asset store: loads by path relative to the assets roots through typed
// loaders that modules register, and caches what it loaded. A path with "..",
// an absolute path or a backslash is refused with an error line.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Assets {
 public:
  // Roots are searched in order (committed assets, then generated ones).
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();

  // True for a relative path without "..", backslashes, empty parts or a drive.
  static bool IsSafePath(const std::string& path);
  // The file on disk for an asset path with its extension, if any root holds it.
  static std::optional<std::filesystem::path> Resolve(const std::string& path);
  static bool Exists(const std::string& path) { return Resolve(path).has_value(); }
  static std::optional<std::string> ReadText(const std::string& path);
  static std::optional<std::vector<unsigned char>> ReadBytes(const std::string& path);
  // Asset paths of the files below a folder with one of the extensions, sorted.
  static std::vector<std::string> List(const std::string& folder, const std::vector<std::string>& extensions);

  // A loader turns a file into an asset. `extensions` are tried in order when
  // the asked path has none ("Narrations/es/hello" finds "Narrations/es/hello.wav").
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& assetPath)>;
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
    auto& e = Entry(typeid(T));
    e.extensions = std::move(extensions);
    e.load = [loader](const std::filesystem::path& f, const std::string& p) -> std::shared_ptr<void> {
      return loader(f, p);
    };
  }

  // Null (with an error or warning line) when the path is refused, missing or broken.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path, bool warnIfMissing = true) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path, warnIfMissing));
  }
  template <class T>
  static bool HasLoader() {
    return static_cast<bool>(Entry(typeid(T)).load);
  }

  // Keeps an asset made in code under a path (tests, generated data).
  template <class T>
  static void Put(const std::string& path, std::shared_ptr<T> asset) {
    Entry(typeid(T)).cache[path] = asset;
  }
  static void ClearCache();

 private:
  struct TypeEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::filesystem::path&, const std::string&)> load;
    std::unordered_map<std::string, std::shared_ptr<void>> cache;
  };
  static TypeEntry& Entry(std::type_index type);
  static std::unordered_map<std::type_index, std::unique_ptr<TypeEntry>>& AllEntries();
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path, bool warn);
};

}  // namespace engine
