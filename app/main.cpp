#include "app/hub/HubDump.h"
#include "app/hub/Splash.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"

int main(int argc, char** argv) {
  engine::Runtime runtime;
  engine::GameHooks hooks;
  hooks.name = "Pello";
  hooks.setup = [&](const engine::AppOptions&) { HubDump::Register(); };
  hooks.firstScene = "Splash";
  // `--scene NAME` still boots the hub from the splash, which then goes straight to NAME.
  hooks.startIn = [](const std::string& scene) {
    if (!engine::SceneManager::Exists(scene)) return false;
    Menu::Splash::StartScene = scene;
    engine::SceneManager::Load("Splash");
    return true;
  };
  return runtime.Run(argc, argv, hooks);
}
