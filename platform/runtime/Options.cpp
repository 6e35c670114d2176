/*
 * Turns the command line into AppOptions, checking numbers and sizes as it goes. ParseOptions
 * walks the arguments once, left to right; an option with a value consumes the next argument, and
 * numeric ones are converted before their range check. The first bad option stops the walk with a
 * message in error, and what was read before it stays in the struct. A repeated option keeps its
 * last value.
 */
#include "platform/runtime/Options.h"

#include <string>

namespace engine {
namespace {
// "1280x720": two whole numbers of at most five digits and nothing else.
bool ParseSize(const std::string& s, int& w, int& h) {
  // The split is at the first x, so "1280x720x2" leaves "720x2" as the height, which the digit
  // check refuses.
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  auto part = [](const std::string& p, int& out) {
    // Five digits cap the value at 99999, so std::stoi cannot overflow; "x720" fails here on its
    // empty width.
    if (p.empty() || p.size() > 5) return false;
    for (char c : p)
      if (c < '0' || c > '9') return false;
    out = std::stoi(p);
    return true;
  };
  return part(s.substr(0, x), w) && part(s.substr(x + 1), h);
}

bool ParseLong(const std::string& s, long& out) {
  try {
    size_t used = 0;
    out = std::stol(s, &used);
    // stol stops at the first character it cannot use: "12ab" gives used = 2 of 4 and is refused.
    // Empty or out-of-range text throws and ends in the catch.
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

std::string Usage() {
  return "Usage: pello [options]\n"
         "  --headless           run without a display or sound device, as fast as possible\n"
         "  --script FILE        play an automation script (see docs/automation.md)\n"
         "  --frames N           stop after N frames\n"
         "  --seed N             seed the random generator\n"
         "  --data-dir DIR       keep the save data (profiles and wins) in DIR\n"
         "  --data DIR           read the game's data (DIR/assets, DIR/generated-assets) from DIR\n"
         "  --lang CODE          device language (for example es)\n"
         "  --culture NAME       device culture (for example es-MX)\n"
         "  --scene NAME         start in that scene with a created default profile\n"
         "  --screenshot FILE    write the last frame as a PNG when the run ends\n"
         "  --frame-time S       headless frame time in seconds (default 1/60)\n"
         "  --size WxH           window size (default 1280x720, each side 64 to 8192)\n"
         "  --draw-every N       headless: draw one frame in N (screenshots and the last frame always)\n"
         "  --fullscreen         fill the screen\n"
         "  --assets DIR         search DIR before the game's data (try a changed scene file)\n"
         "  --version            show the version\n"
         "  --help               show this text and the folders in use\n";
}

bool ParseOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      // i is captured by reference, so the main loop skips the value. Even one that starts with
      // dashes is taken as it stands.
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--data") { if (!value(o.gameData)) return false; }
    else if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--script") { if (!value(o.script)) return false; }
    else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
    else if (a == "--lang") { if (!value(o.lang)) return false; }
    else if (a == "--culture") { if (!value(o.culture)) return false; }
    else if (a == "--scene") { if (!value(o.scene)) return false; }
    else if (a == "--assets") { if (!value(o.assets)) return false; }
    else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
    else if (a == "--frames") {
      if (!value(v) || !ParseLong(v, o.frames) || o.frames < 1) { error = "--frames needs a positive number"; return false; }
    } else if (a == "--seed") {
      long s = 0;
      if (!value(v) || !ParseLong(v, s)) { error = "--seed needs a number"; return false; }
      // A negative seed is accepted and wraps: -1 becomes the largest 64-bit value.
      o.seed = static_cast<uint64_t>(s);
      o.seedGiven = true;
    } else if (a == "--frame-time") {
      if (!value(v)) return false;
      try { o.frameTime = std::stod(v); } catch (...) { o.frameTime = 0; }
      // Text that is no number arrives here as 0, and the negated test also refuses NaN, for which
      // both comparisons are false.
      if (!(o.frameTime > 0 && o.frameTime <= 1)) { error = "--frame-time needs seconds between 0 and 1"; return false; }
    } else if (a == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height) || o.width < 64 || o.height < 64 || o.width > kMaxWindowSide ||
          o.height > kMaxWindowSide) {
        error = "--size needs WIDTHxHEIGHT, each side from 64 to " + std::to_string(kMaxWindowSide);
        return false;
      }
    } else if (a == "--draw-every") {
      long n = 0;
      // The cap of 600 also means the narrowing to int below loses nothing.
      if (!value(v) || !ParseLong(v, n) || n < 1 || n > 600) { error = "--draw-every needs a number from 1 to 600"; return false; }
      o.drawEvery = static_cast<int>(n);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

}  // namespace engine
