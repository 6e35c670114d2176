/*
 * Starts the engine with "Splash" as first scene and the dump sections registered during setup.
 */
#include "app/hub/HubDump.h"
#include "platform/core/Application.h"

int main(int argc, char** argv) {
  engine::GameHooks hooks;
  hooks.name = "Pello";
  hooks.setup = [&](const engine::AppOptions&) { HubDump::Register(); };
  hooks.firstScene = "Splash";
  return engine::Application::Run(argc, argv, hooks);
}
