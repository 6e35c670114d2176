#pragma once
// Automation scripts: one action a line, '#' starts a comment.
//   wait 30 frames | wait 2.5 seconds | wait scene MenuScene 20
//   press 640 360 | drag 700 360 | release 700 360          (screen pixels)
//   press world 1.5 -2 | drag world 2 -2 | release world 2 -2
//   tap 640 360 | tap world 1 2 | tap object Canvas/TopBar/Back
//   back | screenshot out/menu.png | dump out/menu.json | quit
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct ScriptAction {
  enum class Kind { WaitFrames, WaitSeconds, WaitScene, Press, Drag, Release, Tap, TapObject, Back, Screenshot, Dump, Quit };
  Kind kind = Kind::Quit;
  int line = 0;
  bool world = false;  // point in world units
  Vec2 point;
  double number = 0;   // frames, seconds or the time limit
  std::string text;    // scene name, object path or file
};

struct ScriptParseResult {
  std::vector<ScriptAction> actions;
  std::string error;  // "line 3: ..." when the script is bad
  bool ok() const { return error.empty(); }
};

class Script {
 public:
  // Bounds: a script is a text a person or a test writes, and a wait is at
  // most a day (in frames: a day at 60 frames a second).
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
  static constexpr double kMaxWaitSeconds = 86400;
  static constexpr double kMaxWaitFrames = 86400.0 * 60;
  // Reads a script file: at most kMaxBytes, a regular file (not a folder or a
  // device). False with `error` set when it cannot be used.
  static bool ReadFile(const std::string& file, std::string& text, std::string& error);
  static ScriptParseResult Parse(const std::string& text);
};

}  // namespace engine
