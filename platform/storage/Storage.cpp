/*
 * Keeps data files in one folder and reads and replaces them whole. PathFor turns a relative name
 * into a path under DataDir, which ReadFile and WriteAtomic can then take. Writing goes to a
 * temporary file that is renamed over the target, so a reader finds the old contents or the new,
 * not a part.
 */
#include "platform/storage/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/asset/Assets.h"
#include "platform/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path& Dir() {
  static fs::path dir;
  return dir;
}

// write may take fewer bytes than asked, so the loop carries on from where it stopped; a signal
// (EINTR) only means trying again.
bool WriteAll(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

fs::path Storage::DataDir() {
  if (Dir().empty()) {
    char* pref = SDL_GetPrefPath("Pello", "Pello");
    if (pref) {
      Dir() = pref;
      SDL_free(pref);
    } else {
      Dir() = fs::temp_directory_path() / "pello-data";
    }
  }
  std::error_code ec;
  fs::create_directories(Dir(), ec);
  return Dir();
}

void Storage::SetDataDir(const fs::path& dir) { Dir() = dir; }

std::optional<fs::path> Storage::PathFor(const std::string& relative) {
  if (!Assets::IsSafePath(relative)) {
    Log::Error("Refused data path \"" + relative + "\": it must stay inside the data folder");
    return std::nullopt;
  }
  return DataDir() / relative;
}

std::optional<std::vector<unsigned char>> Storage::ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool Storage::WriteAtomic(const fs::path& file, const std::vector<unsigned char>& bytes) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  // Placed beside the target, since rename can't cross file systems; the process id keeps two
  // running copies apart.
  tmp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Could not write " + tmp.string() + ": " + std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // close comes first so that it runs even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(tmp.c_str(), file.c_str()) != 0) {
    Log::Error("Could not save " + file.string() + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself must reach the disk too.
  int dfd = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the file is already in place, so a failure here doesn't change the result.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool Storage::WriteAtomic(const fs::path& file, const std::string& text) {
  return WriteAtomic(file, std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace engine
