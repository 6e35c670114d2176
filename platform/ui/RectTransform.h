#pragma once
// Places an interface element inside its parent's rectangle: anchors (fractions
// of the parent), a pivot (fraction of itself), a size added to the anchored
// span and a position from the anchors, all in canvas units with y upwards.
// The object's own scale and rotation apply about the pivot.
#include "platform/core/Component.h"

namespace engine {

class FieldList;
class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  static void Fields(FieldList& f);

  Canvas* GetCanvas() const;
  // Size in canvas units and the rectangle in the element's own space (origin at the pivot).
  Vec2 Size() const;
  Rect LocalRect() const;
  // Element space to canvas units, and to screen pixels.
  Affine CanvasMatrix() const;
  Affine ScreenMatrix() const;
  // Centre of the rectangle on screen, and that point in the world through the main camera.
  Vec2 ScreenCenter() const;
  Vec2 WorldPosition() const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // Set by the canvas while drawing: place in the draw order and the clip of scroll views.
  int drawIndex = 0, subtreeEnd = 0;
  bool clipped = false;
  Rect clip;

 private:
  Vec2 ParentSize() const;
};

}  // namespace engine
