#pragma once
// Places an interface element inside its parent's rectangle, in canvas units
// with y upwards: anchors (fractions of the parent's rectangle), a pivot
// (fraction of the element), a size added to the span between the anchors,
// and a position of the pivot from the anchor point, which is the object's
// local position (so moving, tweening or laying out an element moves its
// object). The object's local scale and rotation apply about the pivot.
// Anchors apart stretch the element with its parent; the offsets are the
// corners' distances from their anchors.
#include "platform/core/Component.h"

namespace engine {

class FieldList;
class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  static void Fields(FieldList& f);

  Canvas* GetCanvas() const;
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Size in canvas units and the rectangle in the element's own space (origin at the pivot).
  Vec2 Size() const;
  // Sets the size whatever the anchors (sizeDelta absorbs the anchored span).
  void SetSize(Vec2 size);
  Rect LocalRect() const;
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Fills the parent (anchors at the corners, no offsets).
  void Stretch();

  // Element space to canvas units, and to screen pixels.
  Affine CanvasMatrix() const;
  Affine ScreenMatrix() const;
  // Centre of the rectangle on screen and in the world (through the main
  // camera for screen-space canvases).
  Vec2 ScreenCenter() const;
  Vec2 WorldPosition() const;
  Rect ScreenBounds() const;
  // Moves the element so that its pivot lands on a screen or world point.
  void SetScreenPosition(Vec2 screen);
  void SetWorldPosition(Vec2 world);
  Vec2 ScreenToLocal(Vec2 screen) const { return ScreenMatrix().Inverse().Apply(screen); }
  bool ContainsScreenPoint(Vec2 screen) const;

  // Place in the canvas's draw order (parents before children, siblings in
  // order); set by the interface layer every frame, used to rank pointer hits.
  int drawIndex = 0;

 private:
  Affine ParentMatrix() const;
};

}  // namespace engine
