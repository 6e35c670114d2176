/*
 * Turns the text of an automation script into a list of actions, and reads that text from disk.
 * ReadFile bounds the file by type and size; Parse then splits each line into words and checks
 * them against the verb's form. Parsing is all or nothing: the first bad line empties the list and
 * sets the error, so a script with a typo does not run halfway. Nothing is carried out here.
 */
#include "platform/automation/Script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
// stod stops at the first character it cannot use, so comparing the length used rejects "12px". It
// also reads "inf" and "nan", which isfinite turns away, and it throws on text without a number or
// out of range.
bool Number(const std::string& s, double& out) {
  if (s.empty()) return false;
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}
}  // namespace

ScriptParseResult Script::Parse(const std::string& text) {
  if (text.size() > kMaxBytes) {
    ScriptParseResult big;
    big.error = "the script is " + std::to_string(text.size()) + " bytes long, more than " +
                std::to_string(kMaxBytes) + " bytes";
    return big;
  }
  ScriptParseResult r;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  using K = ScriptAction::Kind;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Without a '#', find returns npos and substr keeps the whole line. A '#' cuts wherever it
    // stands, so names and paths in a script cannot contain one.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream ls(line);
    std::vector<std::string> w;
    // Splitting on white space also drops the carriage return of Windows line ends. It means a
    // path or scene name cannot hold spaces.
    for (std::string t; ls >> t;) w.push_back(t);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      r.error = "line " + std::to_string(lineNo) + ": " + why + ": " + raw;
      r.actions.clear();
      return r;
    };
    ScriptAction a;
    a.kind = K::Quit;
    a.line = lineNo;
    const std::string& verb = w[0];
    if (verb == "wait") {
      double n = 0;
      if (w.size() == 3 && Number(w[1], n) && (w[2] == "frames" || w[2] == "frame")) {
        // Rejects "wait 2.5 frames", which would otherwise be cut to 2 when the runner converts
        // it.
        if (n < 0 || n != std::floor(n)) return fail("frames must be a whole number");
        if (n > kMaxWaitFrames) return fail("a wait is at most a day (" + std::to_string(kMaxWaitFrames) + " frames)");
        a.kind = K::WaitFrames;
        a.number = n;
      } else if (w.size() == 3 && Number(w[1], n) && (w[2] == "seconds" || w[2] == "second" || w[2] == "s")) {
        if (n < 0) return fail("seconds must not be negative");
        if (n > kMaxWaitSeconds) return fail("a wait is at most a day (86400 seconds)");
        a.kind = K::WaitSeconds;
        a.number = n;
      } else if ((w.size() == 3 || w.size() == 4) && w[1] == "scene") {
        a.kind = K::WaitScene;
        a.text = w[2];
        // Ten seconds unless a fourth word is given: "wait scene MenuScene 20" overwrites this
        // with 20.
        a.number = 10;
        if (w.size() == 4 && (!Number(w[3], a.number) || a.number <= 0)) return fail("bad time limit");
        if (a.number > kMaxWaitSeconds) return fail("a time limit is at most a day (86400 seconds)");
      } else {
        return fail("expected 'wait N frames', 'wait S seconds' or 'wait scene NAME [LIMIT]'");
      }
    } else if (verb == "press" || verb == "drag" || verb == "release" || verb == "tap") {
      size_t i = 1;
      if (verb == "tap" && w.size() == 3 && w[1] == "object") {
        a.kind = K::TapObject;
        a.text = w[2];
        r.actions.push_back(a);
        continue;
      }
      // i is the index of the first coordinate. "drag world 2 -2" has four words, so i = 2 and the
      // size test i + 2 holds; "drag 700 360" keeps i = 1 and needs three.
      if (w.size() > 1 && w[1] == "world") {
        a.world = true;
        i = 2;
      }
      double x, y;
      if (w.size() != i + 2 || !Number(w[i], x) || !Number(w[i + 1], y)) return fail("expected two coordinates");
      a.point = {static_cast<float>(x), static_cast<float>(y)};
      a.kind = verb == "press" ? K::Press : verb == "drag" ? K::Drag : verb == "release" ? K::Release : K::Tap;
    } else if (verb == "back" && w.size() == 1) {
      a.kind = K::Back;
    } else if ((verb == "screenshot" || verb == "dump") && w.size() == 2) {
      a.kind = verb == "screenshot" ? K::Screenshot : K::Dump;
      a.text = w[1];
    } else if (verb == "quit" && w.size() == 1) {
      a.kind = K::Quit;
    } else {
      return fail("unknown action");
    }
    r.actions.push_back(a);
  }
  // A script of blank lines and comments gives no actions and no error, so it counts as good.
  return r;
}

}  // namespace engine

namespace engine {

bool Script::ReadFile(const std::string& file, std::string& text, std::string& error) {
  std::error_code ec;
  auto st = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(st)) {
    error = "cannot read the script " + file + ": it does not exist";
    return false;
  }
  if (!std::filesystem::is_regular_file(st)) {
    error = "cannot read the script " + file + ": it is not a regular file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + file;
    return false;
  }
  // Never more than the limit plus one byte, whatever the file claims to be.
  text.assign(kMaxBytes + 1, '\0');
  // Reading a file shorter than the buffer sets the fail bit, which is normal here. gcount gives
  // the real length, and only bad() counts as a read error.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    error = "cannot read the script " + file;
    return false;
  }
  // The extra byte tells a file of exactly kMaxBytes, which passes, from a longer one.
  if (text.size() > kMaxBytes) {
    error = "the script " + file + " is longer than " + std::to_string(kMaxBytes) + " bytes";
    return false;
  }
  return true;
}

}  // namespace engine
