#pragma once
// The screen-space interface layer drawn over the scene. Its children with
// RectTransforms are laid out in canvas units: the reference resolution scaled
// to the screen, matching its width, its height or a blend (0 width .. 1 height).
#include "platform/core/Component.h"

namespace engine {

class FieldList;

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;  // canvases with higher orders are drawn on top
  static void Fields(FieldList& f);

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  // The canvas size in canvas units.
  Vec2 Size() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
