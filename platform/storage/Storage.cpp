/*
 * Resolves paths in one data folder, reads whole files and replaces them by way of a temporary
 * file and a rename. The folder, the write counter, the after-write callback and the lock
 * descriptor are process-wide state without a mutex of their own. Both WriteAtomic overloads end
 * in WriteAtomicQuiet, which does the disk work and returns messages instead of logging them. The
 * lock belongs to the folder that was current when it was taken, so a folder override should come
 * before LockDataDir.
 */
#include "platform/storage/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

long g_writes = 0;
std::function<void()> g_afterWrite;
int g_lockFd = -1;
fs::path g_lockedDir;

// write() may accept fewer bytes than asked, so the loop continues from where it stopped. A call
// interrupted by a signal is repeated; on other errors errno is left for the caller to report.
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

// The default is chosen on first use and then kept; setting an empty path makes the next call
// choose again. The folder is created on each call, and a failure to do so is not reported here
// but shows when a file in it is opened.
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

bool Storage::WriteAtomicQuiet(const fs::path& file, const std::vector<unsigned char>& bytes, std::string& error,
                               std::string& warning) {
  error.clear();
  warning.clear();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // The temporary file shares the target's folder because rename() cannot cross file systems. The
  // process id in its name keeps two processes from writing into the same one.
  fs::path tmp = file;
  tmp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = "could not write " + tmp.string() + ": " + std::strerror(errno);
    return false;
  }
  // The data must be on disk before the rename; otherwise a crash could leave the final name
  // pointing at incomplete contents.
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // Saved at once, since close() and unlink() may overwrite errno before the message is built.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    error = "could not save " + file.string() + ": " + std::strerror(err);
    ::unlink(tmp.c_str());
    return false;
  }
  // From here on the new file is in place, so later trouble only sets the warning: the write
  // counts, the callback runs and the result is true.
  ++g_writes;
  // The rename itself must reach the disk too.
  int dfd = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) {
    warning = "could not open the folder of " + file.string() + " to sync it: " + std::strerror(errno);
  } else {
    if (::fsync(dfd) != 0) warning = "could not sync the folder of " + file.string() + ": " + std::strerror(errno);
    ::close(dfd);
  }
  if (g_afterWrite) g_afterWrite();
  return true;
}

void Storage::SetAfterWrite(std::function<void()> done) { g_afterWrite = std::move(done); }

bool Storage::WriteAtomic(const fs::path& file, const std::vector<unsigned char>& bytes) {
  std::string error, warning;
  bool ok = WriteAtomicQuiet(file, bytes, error, warning);
  if (!ok) Log::Error("Could not save: " + error);
  if (!warning.empty()) Log::Warning(warning);
  return ok;
}

long Storage::WriteCount() { return g_writes; }

std::optional<std::vector<unsigned char>> Storage::ReadFileNoFollow(const fs::path& file, std::string* error) {
  // O_NONBLOCK keeps the open from hanging on a pipe that has no writer; the fstat check below
  // then turns away whatever is not a regular file.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (error) *error = errno == ELOOP ? "it is a symbolic link" : std::string(std::strerror(errno));
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "it is not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // End of file or a read error ends the loop, and the result is cut to the bytes received: a
    // file that shrank from 100 to 60 bytes meanwhile yields 60.
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

bool Storage::LockDataDir(std::string& error) {
  fs::path dir = DataDir();
  // Asking again for the same folder keeps the held lock, with no gap in which another process
  // could take it.
  if (g_lockFd >= 0 && g_lockedDir == dir) return true;
  UnlockDataDir();
  fs::path lock = dir / ".lock";
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    // A folder we cannot even create a file in cannot be saved to either; the
    // app still runs and reports its failed saves.
    Log::Warning("Could not lock the data folder " + dir.string() + ": " + std::strerror(errno));
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      error = "another Pello is already running on the data folder " + dir.string() + "; this one stops";
      return false;
    }
    Log::Warning("Could not lock the data folder " + dir.string() + ": " + std::strerror(err));
    return true;
  }
  // The descriptor stays open on purpose: closing it would release the lock.
  g_lockFd = fd;
  g_lockedDir = dir;
  return true;
}

void Storage::UnlockDataDir() {
  if (g_lockFd < 0) return;
  ::flock(g_lockFd, LOCK_UN);
  ::close(g_lockFd);
  g_lockFd = -1;
  g_lockedDir.clear();
}

bool Storage::WriteAtomic(const fs::path& file, const std::string& text) {
  return WriteAtomic(file, std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace engine
