/*
 * Passes scene loads to the platform and records their outcome when its loaded notice arrives, not
 * when the load is asked for. Initialize has to run first, since it subscribes the handler that
 * sets the active scene. Overlays add and remove themselves in the shared list, which
 * LoadSceneOverlay consults before opening another.
 */
#include "app/scenes/ManagerScenes.h"

#include <algorithm>

#include "app/scenes/OverlayScene.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace {
// Only the address matters: it identifies this subscriber when the handler is added and removed.
const int kSubscriberKey = 0;
}

void ManagerScenes::Initialize() {
  Overlays.clear();
  ActiveScene.clear();
  ActiveSceneObject = {};
  auto& loaded = engine::SceneManager::OnSceneLoaded();
  // Removing the earlier handler first keeps a repeated Initialize from handling each notice
  // twice.
  loaded.RemoveAll(&kSubscriberKey);
  loaded.Add([](engine::Scene s, engine::LoadSceneMode m) { OnSceneLoaded(s, m); }, &kSubscriberKey);
}

std::shared_ptr<engine::SceneLoadOperation> ManagerScenes::LoadScene(const std::string& scene) {
  return engine::SceneManager::LoadAsync(scene, engine::LoadSceneMode::Single);
}

std::shared_ptr<engine::SceneLoadOperation> ManagerScenes::LoadSceneAdditive(const std::string& scene) {
  return engine::SceneManager::LoadAsync(scene, engine::LoadSceneMode::Additive);
}

void ManagerScenes::LoadSceneOverlay(const std::string& scene) {
  if (!Overlays.empty()) {
    engine::Log::Warning("Some overlay is already open");
    // The whole list is searched before anything is closed, so a repeated request leaves the open
    // overlays as they are.
    for (OverlayScene* o : Overlays)
      if (o->SceneName == scene) return;
    std::vector<OverlayScene*> open = Overlays;  // closing edits the list
    for (OverlayScene* o : open) o->CloseOverlay();
  }
  engine::Log::Warning("Loading overlay");
  LoadSceneAdditive(scene);
}

void ManagerScenes::OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode) {
  // Once a scene is recorded, additive loads change nothing here, so an overlay does not replace
  // the current scene's name.
  if (mode == engine::LoadSceneMode::Single || ActiveScene.empty()) {
    ActiveScene = scene.name;
    ActiveSceneObject = scene;
  }
}

void ManagerScenes::RegisterOverlay(OverlayScene* overlay) {
  if (overlay && std::find(Overlays.begin(), Overlays.end(), overlay) == Overlays.end()) Overlays.push_back(overlay);
}

void ManagerScenes::UnregisterOverlay(OverlayScene* overlay) {
  // Erasing a pointer that is not in the list does nothing, so an overlay may unregister both on
  // closing and on destruction.
  Overlays.erase(std::remove(Overlays.begin(), Overlays.end(), overlay), Overlays.end());
}

void ManagerScenes::ExitApp() { engine::Device::Quit(); }

bool ManagerScenes::IsLoaded(const std::string& scene) {
  for (const engine::Scene& s : engine::SceneManager::LoadedScenes())
    if (s.name == scene) return true;
  return false;
}
