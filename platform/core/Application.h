#pragma once
// The program around the frame loop: options, window or headless, the
// automation script, and the exit code.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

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

class Application {
 public:
  static constexpr int kMaxSide = 8192;  // largest window side --size accepts
  // Parses the command line; false with a message on a bad option.
  static bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error);
  static std::string Usage();
  static int Run(int argc, char** argv, const GameHooks& hooks);
  // Run in three parts, for a host that drives the frame itself (the browser's
  // animation frame): Start does everything up to the first frame and gives -1
  // to go on (or the exit code when the run is already over), Frame runs one
  // frame and gives false when the run is over, Finish closes everything and
  // gives the exit code.
  static int Start(int argc, char** argv, const GameHooks& hooks);
  static bool Frame();
  static int Finish();

  static SDL_Renderer* Renderer();
  static SDL_Window* Window();
  static const AppOptions& Options();
  static bool Headless();
};

}  // namespace engine
