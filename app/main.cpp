#include "app/hub/HubDump.h"
#include "app/hub/Splash.h"
#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"

int main(int argc, char** argv) {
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
  return engine::Application::Run(argc, argv, hooks);
}
