/*
 * Runs the program from command line to exit code. Start parses the options, finds the game data,
 * opens SDL, takes the save folder's lock and loads the first scene; Frame handles input,
 * simulates, draws and ends one frame; Finish takes everything down again. Run chains them for the
 * desktop, while a browser calls Frame itself, so what must last between frames lives in g_run,
 * g_options and the SDL handles rather than in local variables. A script runner, when there is
 * one, is called at fixed points within each frame.
 */
#include "platform/core/Application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/asset/Assets.h"
#include "platform/asset/DataFolder.h"
#include "platform/audio/Audio.h"
#include "platform/automation/Screenshot.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {
// Which handles are set depends on the mode: a headless run has a surface and no window, a
// windowed run the reverse. Both have a renderer, and Finish sets all three back to null.
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_surface = nullptr;
AppOptions g_options;
// The run between Start and Finish: the browser calls Frame from its animation
// frame, the desktop from the loop in Run.
struct RunState {
  GameHooks hooks;
  std::unique_ptr<ScriptRunner> runner;
  // Performance counter at the previous frame, used to measure a windowed run's frame time.
  Uint64 last = 0;
  long frame = 0;
  int exitCode = 0;
};
RunState g_run;

// "1280x720": two whole numbers of at most five digits and nothing else.
bool ParseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  auto part = [](const std::string& p, int& out) {
    // Five digits at most keeps stoi within range, so it cannot throw.
    if (p.empty() || p.size() > 5) return false;
    for (char c : p)
      if (c < '0' || c > '9') return false;
    out = std::stoi(p);
    return true;
  };
  // The split is at the first 'x', so "1280x720x2" leaves "720x2" for the height, which fails on
  // its 'x'.
  return part(s.substr(0, x), w) && part(s.substr(x + 1), h);
}

// False for trailing text such as "10ms", for text without a number and for a number too large for
// a long, as stol throws on the last two.
bool ParseLong(const std::string& s, long& out) {
  try {
    size_t used = 0;
    out = std::stol(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

std::string Application::Usage() {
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

// Writes into `o` as it goes, so after a failure the options before the bad one are already set.
// The caller must not go on with them.
bool Application::ParseOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option. The argument is taken as it stands, even if it begins with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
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
      // Replaces the general message from value(), so a missing number and a bad one give the same
      // error.
      if (!value(v) || !ParseLong(v, o.frames) || o.frames < 1) { error = "--frames needs a positive number"; return false; }
    } else if (a == "--seed") {
      long s = 0;
      if (!value(v) || !ParseLong(v, s)) { error = "--seed needs a number"; return false; }
      // A negative seed is allowed and wraps: -1 becomes the largest 64-bit value.
      o.seed = static_cast<uint64_t>(s);
      o.seedGiven = true;
    } else if (a == "--frame-time") {
      if (!value(v)) return false;
      try { o.frameTime = std::stod(v); } catch (...) { o.frameTime = 0; }
      // Text that stod cannot read was set to 0 above and fails here. The test is written as a
      // negation so that "nan", for which both comparisons are false, is refused too.
      if (!(o.frameTime > 0 && o.frameTime <= 1)) { error = "--frame-time needs seconds between 0 and 1"; return false; }
    } else if (a == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height) || o.width < 64 || o.height < 64 || o.width > kMaxSide ||
          o.height > kMaxSide) {
        error = "--size needs WIDTHxHEIGHT, each side from 64 to " + std::to_string(kMaxSide);
        return false;
      }
    } else if (a == "--draw-every") {
      long n = 0;
      if (!value(v) || !ParseLong(v, n) || n < 1 || n > 600) { error = "--draw-every needs a number from 1 to 600"; return false; }
      o.drawEvery = static_cast<int>(n);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

// Null before Start has made them and after Finish. Window also stays null in a headless run.
SDL_Renderer* Application::Renderer() { return g_renderer; }
SDL_Window* Application::Window() { return g_window; }
const AppOptions& Application::Options() { return g_options; }
bool Application::Headless() { return g_options.headless; }

int Application::Run(int argc, char** argv, const GameHooks& hooks) {
  // Start gives -1 when the run should go on. Zero or more is a final exit code, with nothing left
  // to finish.
  int started = Start(argc, argv, hooks);
  if (started >= 0) return started;
  while (Frame()) {
  }
  return Finish();
}

int Application::Start(int argc, char** argv, const GameHooks& hooks) {
  // Clears the runner, frame count and exit code of an earlier run in the same process.
  g_run = RunState{};
  g_run.hooks = hooks;
  std::unique_ptr<ScriptRunner>& runner = g_run.runner;
  std::string error;
  if (!ParseOptions(argc, argv, g_options, error)) {
    std::fprintf(stderr, "pello: %s\n%s", error.c_str(), Usage().c_str());
    return 2;
  }
  AppOptions& o = g_options;
  // Answered before the data folder is searched, so --version works without game data.
  if (o.version) {
    std::printf("%s %s\n", hooks.name.c_str(), PELLO_VERSION);
    return 0;
  }
  std::string dataError;
  DataFolder::Found data = DataFolder::Find(o.gameData, dataError);
  // Help works without game data too and prints why none was found. The save folder option is
  // applied first so that the folder shown is the one a run would use.
  if (o.help) {
    if (!o.dataDir.empty()) Storage::SetDataDir(o.dataDir);
    std::string roots;
    for (const auto& r : data.roots) roots += (roots.empty() ? "" : ", ") + r.string();
    // The strings behind these c_str() calls are temporaries that live until the whole printf
    // statement ends, so they must stay inside it.
    std::printf("%s\nGame data: %s\nSave folder: %s\n", Usage().c_str(),
                data.roots.empty() ? ("none (" + dataError + ")").c_str() : (roots + " (from " + data.from + ")").c_str(),
                Storage::DataDir().string().c_str());
    return 0;
  }
  if (data.roots.empty()) {
    std::fprintf(stderr, "pello: %s\n", dataError.c_str());
    return 2;
  }
  Assets::SetRoots(data.roots);
  // The script is read and parsed before SDL starts, so a bad one ends with code 2 without opening
  // a window.
  if (!o.script.empty()) {
    std::string text, why;
    if (!Script::ReadFile(o.script, text, why)) {
      std::fprintf(stderr, "pello: %s\n", why.c_str());
      return 2;
    }
    auto parsed = Script::Parse(text);
    if (!parsed.ok()) {
      std::fprintf(stderr, "pello: %s: %s\n", o.script.c_str(), parsed.error.c_str());
      return 2;
    }
    runner = std::make_unique<ScriptRunner>(std::move(parsed.actions));
  }
  if (o.headless) {
    // SDL chooses its video driver in SDL_Init, so this hint has to come first. For sound, a
    // driver already set in the environment is kept.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without a script or a frame count a headless run would have nothing to end it, so it gets
    // 300 frames: five seconds of game time at 1/60.
    if (o.frames < 0 && !runner) o.frames = 300;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "pello: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  Audio::OpenDevice();
  if (o.headless) {
    // Headless draws into a plain surface: an offscreen window's present costs
    // ~10 ms a frame for nothing anyone sees.
    g_surface = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into g_surface, so the surface has to outlive it. That
    // is why both teardowns destroy the renderer first.
    g_renderer = g_surface ? SDL_CreateSoftwareRenderer(g_surface) : nullptr;
    SoftCanvas::Attach(g_renderer, g_surface);  // sprites and text blended by the engine itself
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_window = SDL_CreateWindow(hooks.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                flags);
    if (!g_window) {
      std::fprintf(stderr, "pello: cannot open a window: %s\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing where no accelerated renderer can be made.
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!g_renderer) {
    std::fprintf(stderr, "pello: cannot create a renderer: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_BLEND);
  {
    int w = 0, h = 0;
    // Asks for the size in drawn pixels, which on a high-density screen is larger than the window
    // size.
    SDL_GetRendererOutputSize(g_renderer, &w, &h);
    View::SetScreenSize(w, h);
  }

  Random::Seed(o.seedGiven ? o.seed : static_cast<uint64_t>(SDL_GetPerformanceCounter()));
  // Has to come before the lock, which would otherwise be taken on the default folder.
  if (!o.dataDir.empty()) Storage::SetDataDir(o.dataDir);
  // One process per data folder: a second one would race the first one's saves.
  std::string lockError;
  if (!Storage::LockDataDir(lockError)) {
    // Undoes the set-up here instead of through Finish, since the game's setup hook has not run
    // and its shutdown hook must not either. Code 3 marks a folder that could not be locked.
    std::fprintf(stderr, "pello: %s\n", lockError.c_str());
    Audio::CloseDevice();
    SoftCanvas::Detach(g_renderer);
    SDL_DestroyRenderer(g_renderer);
    if (g_window) SDL_DestroyWindow(g_window);
    if (g_surface) SDL_FreeSurface(g_surface);
    g_surface = nullptr;
    g_renderer = nullptr;
    g_window = nullptr;
    IMG_Quit();
    SDL_Quit();
    return 3;
  }
  if (!o.lang.empty()) Device::OverrideLanguage(o.lang);
  if (!o.culture.empty()) Device::OverrideCulture(o.culture);
  if (!o.assets.empty()) {
    // The extra folder goes in front of the roots already found, so its files are met first.
    std::vector<std::filesystem::path> roots{o.assets};
    for (const auto& r : Assets::Roots()) roots.push_back(r);
    Assets::SetRoots(std::move(roots));
  }
  // Scene files must be loadable before the setup hook runs and before the first scene is asked
  // for.
  SceneFile::RegisterLoader();
  SceneManager::RegisterFolder("scenes");
  if (hooks.setup) hooks.setup(o);

  int exitCode = 0;
  if (!o.scene.empty()) {
    // With a startIn hook the game opens the scene itself and says whether it could. Without one
    // the name is only checked here and loaded below.
    bool ok = hooks.startIn ? hooks.startIn(o.scene) : SceneManager::Exists(o.scene);
    if (!ok) {
      std::fprintf(stderr, "pello: unknown scene %s\n", o.scene.c_str());
      // Noted rather than returned, so that Finish below still closes the devices and releases the
      // lock.
      exitCode = 2;
    } else if (!hooks.startIn) {
      SceneManager::Load(o.scene);
    }
  } else if (!hooks.firstScene.empty()) {
    SceneManager::Load(hooks.firstScene);
  }
  // The first load activates at the end of the first frame.
  Engine::EndFrame();

  // The clock starts after loading, so the first frame's time step does not include the start-up.
  g_run.last = SDL_GetPerformanceCounter();
  g_run.exitCode = exitCode;
  if (exitCode != 0) return Finish();
  return -1;
}

// False ends the run, with the reason left in g_run.exitCode for Finish. The order of the steps
// matters: input, script, simulation, drawing, end of frame.
bool Application::Frame() {
  AppOptions& o = g_options;
  std::unique_ptr<ScriptRunner>& runner = g_run.runner;
  int& exitCode = g_run.exitCode;
  long& frame = g_run.frame;
  Uint64& last = g_run.last;
  bool running = true;
  {
    // Input points are scaled to drawn pixels (high-density screens) in the translation.
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        // The loop goes on to empty the queue, but the frame is then dropped before anything is
        // simulated, and the exit code stays as it was.
        case SDL_QUIT: running = false; break;
        default: SdlInput::Translate(ev); break;
      }
    }
  }
  if (!running) return false;
  {
    int w = 0, h = 0;
    // Read anew each frame because the window can be resized.
    SDL_GetRendererOutputSize(g_renderer, &w, &h);
    View::SetScreenSize(w, h);

    // Runs after the size is set, so world points turn into the right pixels, and before Simulate,
    // so the game sees the script's input in this same frame.
    if (runner && !runner->BeforeFrame()) {
      std::fprintf(stderr, "pello: %s\n", runner->Error().c_str());
      exitCode = 1;
      return false;
    }
    float dt;
    if (o.headless) {
      // A fixed step makes game time independent of the machine's speed: 60 frames at 1/60 are one
      // second however long they take.
      dt = static_cast<float>(o.frameTime);
    } else {
      Uint64 now = SDL_GetPerformanceCounter();
      // Divides as double, since a float would lose precision on large counter values.
      dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
      last = now;
    }
    Engine::Simulate(dt);
    // Worked out after Simulate, so a quit asked for in this frame counts. frame starts at 0: with
    // --frames 3 the last one is frame 2. The end of a script closes only a headless run; a window
    // stays open. The last frame still runs through to the end, so a dump on the script's last
    // line is written.
    bool lastFrame = (o.frames > 0 && frame + 1 >= o.frames) || (runner && runner->Quit()) ||
                     Device::QuitRequested() || (runner && o.headless && runner->Finished());
    // Headless runs may skip drawing some frames; a frame someone looks at is always drawn.
    bool draw = !o.headless || o.drawEvery <= 1 || frame % o.drawEvery == 0 || lastFrame ||
                (runner && runner->WantsPicture());
    // With --draw-every 10, frames 0, 10 and 20 are drawn, besides those needed for a picture and
    // the last one.
    if (draw) Engine::Draw(g_renderer);
    // Screenshots are read before SDL_RenderPresent, because the back buffer's content is not
    // defined after it.
    if (runner) runner->AfterDraw(g_renderer);
    if (lastFrame && !o.screenshot.empty() && !Screenshot::Save(g_renderer, o.screenshot)) {
      std::fprintf(stderr, "pello: could not write the screenshot %s\n", o.screenshot.c_str());
      exitCode = 1;
    }
    // Only a note that the game closed itself before its script was through; the exit code does
    // not change.
    if (lastFrame && runner && Device::QuitRequested() && !runner->Quit() && !runner->Finished())
      std::printf("pello: the app quit at script line %d\n", runner->CurrentLine());
    SDL_RenderPresent(g_renderer);
    Engine::EndFrame();
    // Dumps are made after Engine::EndFrame, so they show what it left behind. A screenshot that
    // failed in AfterDraw also ends the run here.
    if (runner && !runner->AfterFrame()) {
      std::fprintf(stderr, "pello: %s\n", runner->Error().c_str());
      exitCode = 1;
      running = false;
    }
    ++frame;
    if (lastFrame) running = false;
  }
  return running;
}

// Turns the run's result into the exit code and takes everything down. Start calls it as well when
// the requested scene is unknown.
int Application::Finish() {
  AppOptions& o = g_options;
  std::unique_ptr<ScriptRunner>& runner = g_run.runner;
  int exitCode = g_run.exitCode;
  const GameHooks& hooks = g_run.hooks;
  // The test for 0 keeps a script error that Frame has already printed from being printed twice.
  if (runner && exitCode == 0 && !runner->Error().empty()) {
    std::fprintf(stderr, "pello: %s\n", runner->Error().c_str());
    exitCode = 1;
  }
  // A headless run fails on a broken scene file even if its script went through. A windowed run
  // does not.
  if (o.headless && exitCode == 0 && SceneFile::LoadErrors() > 0) {
    std::fprintf(stderr, "pello: %d scene or template file(s) failed to load (see the log)\n", SceneFile::LoadErrors());
    exitCode = 1;
  }
  // Comes first so that the hook still finds sound, renderer and save folder in place.
  if (hooks.shutdown) hooks.shutdown();
  Audio::CloseDevice();
  // The renderer frees its textures: sprites still cached, freed after it at exit, must not.
  Sprite::RendererChanged();
  SoftCanvas::Detach(g_renderer);
  SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  if (g_surface) SDL_FreeSurface(g_surface);
  g_surface = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
  IMG_Quit();
  SDL_Quit();
  // Released after the shutdown hook, so whatever the hook saves is still written under the lock.
  Storage::UnlockDataDir();
  runner.reset();
  return exitCode;
}

}  // namespace engine
