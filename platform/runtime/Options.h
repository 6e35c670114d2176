#pragma once
// The command line of the program and the game's hooks into the start-up.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::string script;
  long frames = -1;            // stop after this many frames (headless default 300 without a script)
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir, lang, culture, scene, screenshot;
  std::string gameData;  // --data: the folder holding assets/ and generated-assets/
  bool version = false;
  std::string assets;             // an extra assets folder searched before the built-in ones
  double frameTime = 1.0 / 60.0;  // headless fixed frame time
  int drawEvery = 1;              // headless: draw one frame in N (screenshots and the last frame always)
  bool help = false;
};

struct GameHooks {
  std::string name = "Pello";
  std::string firstScene;                            // loaded at start
  std::function<void(const AppOptions&)> setup;      // registers the game's scenes and services
  std::function<bool(const std::string&)> startIn;   // --scene NAME; false: unknown
  std::function<void()> shutdown;
};

// Parses the command line; false with a message on a bad option.
bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error);
std::string Usage();
constexpr int kMaxWindowSide = 8192;  // largest window side --size accepts

}  // namespace engine
