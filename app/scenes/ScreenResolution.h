#pragma once
// Fits the 2D camera to the screen's shape: half-height 3.75 world units, and
// a screen narrower than 1.776:1 zooms out until 13.32 units of width are in
// view, up to a half-height of 4.8. When the window changes shape (resized,
// fullscreen) the camera is fitted again and OnResizeCamera is raised.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class Camera;
}

class ScreenResolution : public engine::Component {
 public:
  static constexpr float kHalfHeight = 3.75f;
  static constexpr float kWideAspect = 1.776f;
  static constexpr float kMaxHalfHeight = 4.8f;

  engine::Ref<engine::Camera> _currentCamera;
  float _oldAspectRatio = 0;
  engine::Ref<engine::Camera> _debugCamera;
  bool _debug = false;
  static void Fields(engine::FieldList& f);

  // Raised when the window changes shape, never when the fit is first made.
  static inline engine::Event<> OnResizeCamera;

  void Awake() override;
  void Update() override;
  void Resize();
  // The half-height that fits a camera of this aspect.
  static float FitHalfHeight(float aspect);
};
