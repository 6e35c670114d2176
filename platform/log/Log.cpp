/*
 * Sends each line to stderr, to a bounded list of recent lines and to every live Capture. Info,
 * Warning and Error all go through Write. Quiet mode silences only stderr, so Recent and captures
 * still see everything.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <algorithm>

namespace engine {
namespace {
std::deque<std::string>& RecentLines() {
  // Built on first use, so logging works during static initialisation of other code.
  static std::deque<std::string> lines;
  return lines;
}
std::vector<Log::Capture*>& Captures() {
  static std::vector<Log::Capture*> c;
  return c;
}
bool g_quiet = false;
}  // namespace

void Log::Info(const std::string& line) { Write(LogLevel::Plain, line); }
void Log::Warning(const std::string& line) { Write(LogLevel::Warning, line); }
void Log::Error(const std::string& line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, const std::string& line) {
  const char* prefix = level == LogLevel::Warning ? "warning: " : level == LogLevel::Error ? "error: " : "";
  if (!g_quiet) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
  auto& recent = RecentLines();
  recent.push_back(std::string(prefix) + line);
  // Drops the oldest line once there are more than 500.
  if (recent.size() > 500) recent.pop_front();
  // Captures store the level and the bare text, so a search for "error: " does not match the
  // prefix.
  for (Capture* c : Captures()) c->lines_.emplace_back(level, line);
}

std::vector<std::string> Log::Recent(size_t max) {
  auto& recent = RecentLines();
  // With 500 lines and max 20, copying starts at 480. The comparison keeps the unsigned
  // subtraction from wrapping when fewer lines exist.
  size_t start = recent.size() > max ? recent.size() - max : 0;
  return {recent.begin() + static_cast<long>(start), recent.end()};
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

// The list holds plain pointers, so the destructor must take this one out before Write runs again.
Log::Capture::Capture() { Captures().push_back(this); }
Log::Capture::~Capture() {
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool Log::Capture::Contains(const std::string& text) const { return Count(text) > 0; }
bool Log::Capture::Contains(LogLevel level, const std::string& text) const {
  for (auto& [l, s] : lines_)
    if (l == level && s.find(text) != std::string::npos) return true;
  return false;
}
int Log::Capture::Count(const std::string& text) const {
  int n = 0;
  for (auto& [l, s] : lines_)
    if (s.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
