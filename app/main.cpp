#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"

int main(int argc, char** argv) {
  engine::GameHooks hooks;
  hooks.name = "Pello";
  hooks.setup = [&](const engine::AppOptions&) {};
  hooks.firstScene = engine::SceneManager::Exists("Splash") ? "Splash" : "EngineDemo";
  return engine::Application::Run(argc, argv, hooks);
}
