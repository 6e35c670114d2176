#pragma once
// Plain, warning and error lines to stderr. Tests capture them with Log::Capture.
#include <functional>
#include <string>
#include <vector>
#include <deque>

namespace engine {

enum class LogLevel { Plain, Warning, Error };

class Log {
 public:
  static void Info(const std::string& line);
  static void Warning(const std::string& line);
  static void Error(const std::string& line);
  static void Write(LogLevel level, const std::string& line);

  // The last lines written, newest last (the automation dump shows them).
  static std::vector<std::string> Recent(size_t max = 200);
  static void SetQuiet(bool quiet);  // stop echoing to stderr (lines are still kept)

  // While a capture lives, every line is also appended to it.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear() { lines_.clear(); }

   private:
    friend class Log;
    std::vector<std::pair<LogLevel, std::string>> lines_;
  };
};

}  // namespace engine
