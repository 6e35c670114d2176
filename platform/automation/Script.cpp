/*
 * Parses an automation script into a flat list of actions without running anything. Lines are cut
 * at the comment sign, split on white space and matched by verb and word count. The first bad line
 * ends the parse with an error and an empty list, so a script is accepted whole or not at all.
 */
#include "platform/automation/Script.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {
// Requiring the whole word to be consumed rejects "12px", which stod alone would read as 12. The
// finite check rejects "inf" and "nan", which stod accepts.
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
  ScriptParseResult r;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  using K = ScriptAction::Kind;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Without a '#', find returns npos and substr keeps the whole line. The cut ignores context,
    // so a name or path cannot contain that character.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream ls(line);
    std::vector<std::string> w;
    for (std::string t; ls >> t;) w.push_back(t);
    if (w.empty()) continue;
    // The actions read so far are cleared before the copy is returned, and the message quotes the
    // raw line, comment included.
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
        if (n < 0 || n != std::floor(n)) return fail("frames must be a whole number");
        a.kind = K::WaitFrames;
        a.number = n;
      } else if (w.size() == 3 && Number(w[1], n) && (w[2] == "seconds" || w[2] == "second" || w[2] == "s")) {
        if (n < 0) return fail("seconds must not be negative");
        a.kind = K::WaitSeconds;
        a.number = n;
      } else if ((w.size() == 3 || w.size() == 4) && w[1] == "scene") {
        a.kind = K::WaitScene;
        a.text = w[2];
        // The limit is 10 seconds unless a fourth word overwrites it.
        a.number = 10;
        if (w.size() == 4 && (!Number(w[3], a.number) || a.number <= 0)) return fail("bad time limit");
      } else {
        return fail("expected 'wait N frames', 'wait S seconds' or 'wait scene NAME [LIMIT]'");
      }
    } else if (verb == "press" || verb == "drag" || verb == "release" || verb == "tap") {
      // Here `i` is the index of the x coordinate: 1 for "tap 640 360", 2 for "tap world 1 2". The
      // size test therefore wants exactly 3 or 4 words and rejects trailing ones.
      size_t i = 1;
      if (verb == "tap" && w.size() == 3 && w[1] == "object") {
        a.kind = K::TapObject;
        a.text = w[2];
        r.actions.push_back(a);
        continue;
      }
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
  return r;
}

}  // namespace engine
