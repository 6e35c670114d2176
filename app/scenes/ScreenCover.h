#pragma once
// Keeps its object's sprite over the whole view of the main camera, whatever
// the camera's position and zoom: the fade covers and flashes use it. A
// renderer without a sprite is given a plain white square.
#include "platform/core/Component.h"

namespace engine {
class FieldList;
class SpriteRenderer;
}  // namespace engine

class ScreenCover : public engine::Component {
 public:
  float margin = 1.1f;  // cover a little more than the view, so no edge shows
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};
