#pragma once
// The effects camera: a camera that sees the world exactly as the main camera
// does (it moves to the main camera's position after every frame's movement
// and takes the orthographic size of each loaded scene's main camera), for
// effects drawn in front of the game.
//
// Our renderer draws every frame with the main camera only and cannot draw
// into a picture, so there is no screen-sized picture here: the renderers
// below the `effects` objects are put on the front world layer
// ("OverlayFront") and the main camera draws them last among the world
// pictures, which is what the picture laid over the game showed. They stay
// below the screen-space interface. `targetImage`, the interface image that
// would show the picture, is hidden so that it never covers the screen.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

class ScreenEffectsCamera : public engine::Component {
 public:
  static constexpr const char* kEffectsLayer = "OverlayFront";
  engine::Ref<engine::Image> targetImage;
  engine::Ref<engine::Camera> cam;            // the camera on this object when unset
  engine::Ref<engine::Object> mainCamera;     // the main camera's object when unset
  std::vector<engine::Ref<engine::Object>> effects;  // drawn in front of the game
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // Takes the main camera of the scene now loaded and its size.
  void TakeMainCamera();
  // Puts every renderer below the effects objects on the front layer.
  void MoveEffectsToFront();

 private:
  int _loadedId = 0;
};
