// The game in a browser. The page (web/shell.html) mounts the save folder from
// the browser's persistent storage before this runs and passes the options
// (--data, --data-dir, --size). The browser's animation frame drives the game:
// Start sets everything up, then the browser calls one frame at a time.
#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "app/hub/HubDump.h"
#include "app/hub/Splash.h"
#include "platform/automation/Dump.h"
#include "platform/core/View.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace {
long g_frames = 0;
// The browser drives the frame: the runtime lives as long as the page.
engine::Runtime* g_runtime = nullptr;

void OneFrame() {
  bool going = g_runtime->Iterate();
  // Back on the menu closes the desktop game; a page cannot close itself and a
  // child pressing back once too often must not be left with a frozen picture,
  // so in the browser the game stays where it is.
  if (!going && engine::Device::QuitRequested()) {
    engine::Device::ResetQuit();
    going = true;
  }
  if (going) {
    // The page shows its loading bar until the first frame is drawn.
    if (++g_frames == 1) EM_ASM({ Module.pelloFirstFrame = performance.now(); });
    EM_ASM({ Module.pelloFrames = $0; }, g_frames);
    return;
  }
  emscripten_cancel_main_loop();
  int code = g_runtime->Quit();
  EM_ASM({ if (Module.pelloEnded) Module.pelloEnded($0); }, code);
}
}  // namespace

// The automation dump (scenes, objects, profile, save) as JSON text, for the
// page's own tests: the same one `dump` writes in a desktop script.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pello_dump() {
  static std::string text;
  text = engine::Dump::Make().dump();
  return text.c_str();
}

// Where a world point is drawn, in the canvas's pixels ("x y"), by the active camera.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pello_world_to_screen(float x, float y) {
  static std::string text;
  engine::Vec2 p = engine::View::WorldToScreen({x, y});
  text = std::to_string(p.x) + " " + std::to_string(p.y);
  return text.c_str();
}

int main(int argc, char** argv) {
  EM_ASM({ Module.pelloMainAt = performance.now(); });
  engine::GameHooks hooks;
  hooks.name = "Pello";
  hooks.setup = [](const engine::AppOptions&) { HubDump::Register(); };
  hooks.firstScene = "Splash";
  hooks.startIn = [](const std::string& scene) {
    if (!engine::SceneManager::Exists(scene)) return false;
    Menu::Splash::StartScene = scene;
    engine::SceneManager::Load("Splash");
    return true;
  };
  // Every save is copied to the browser's storage as soon as it is on disk.
  engine::Storage::SetAfterWrite([] { EM_ASM({ if (Module.pelloSaveWritten) Module.pelloSaveWritten(); }); });
  g_runtime = new engine::Runtime;
  if (!g_runtime->Init(argc, argv, hooks)) return g_runtime->Quit();
  SDL_RendererInfo info{};
  SDL_Window* window = SDL_GetWindowFromID(1);
  if (window && SDL_GetRenderer(window) && SDL_GetRendererInfo(SDL_GetRenderer(window), &info) == 0)
    EM_ASM({ Module.pelloRenderer = UTF8ToString($0); }, info.name);
  EM_ASM({
    Module.pelloStartedAt = performance.now();
    if (Module.pelloStarted) Module.pelloStarted();
  });
  emscripten_set_main_loop(OneFrame, 0, 1);
  return 0;
}
