#pragma once
// The gateway for loading scenes by name, whole or on top, and the keeper of
// the name of the current whole scene and of the open overlays.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"

class OverlayScene;

class ManagerScenes {
 public:
  // The scene last loaded whole (at start: the first scene loaded, whatever its mode).
  static inline std::string ActiveScene;
  static inline engine::Scene ActiveSceneObject;
  // Overlays open now, in opening order.
  static inline std::vector<OverlayScene*> Overlays;

  // Empties the overlay list and follows the platform's scene-loaded notice.
  // Called once by the hub; calling it again starts over.
  static void Initialize();
  static std::shared_ptr<engine::SceneLoadOperation> LoadScene(const std::string& scene);
  static std::shared_ptr<engine::SceneLoadOperation> LoadSceneAdditive(const std::string& scene);
  // Opens `scene` on top as the only overlay: open overlays are closed first;
  // a request for the overlay already open is dropped.
  static void LoadSceneOverlay(const std::string& scene);
  static void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
  static void RegisterOverlay(OverlayScene* overlay);
  static void UnregisterOverlay(OverlayScene* overlay);
  static void ExitApp();
  // True while a scene of this name is part of the world.
  static bool IsLoaded(const std::string& scene);
};
