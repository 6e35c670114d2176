// The game with its samples: the demo scenes under samples/scenes/ (engine,
// physics, rendering, figures, UI, the game frame, the test level and a test
// game) and their code, for trying a part of the system on its own:
//   build/pello-samples --scene EngineDemo
// The game itself (build/pello) knows none of them.
#include "app/hub/HubDump.h"
#include "app/hub/Splash.h"
#include "platform/asset/Assets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"

int main(int argc, char** argv) {
  engine::Runtime runtime;
  engine::GameHooks hooks;
  hooks.name = "Pello";
  hooks.setup = [&](const engine::AppOptions&) {
    HubDump::Register();
    // After the game's data, so that a sample never hides a file of the game.
    auto roots = engine::Assets::Roots();
    roots.emplace_back(PELLO_SAMPLES_DIR);
    engine::Assets::SetRoots(std::move(roots));
    engine::SceneManager::RegisterFolder("scenes");
  };
  hooks.firstScene = "Splash";
  // `--scene NAME` boots the hub from the splash, which then goes straight to NAME.
  hooks.startIn = [](const std::string& scene) {
    if (!engine::SceneManager::Exists(scene)) return false;
    Menu::Splash::StartScene = scene;
    engine::SceneManager::Load("Splash");
    return true;
  };
  return runtime.Run(argc, argv, hooks);
}
