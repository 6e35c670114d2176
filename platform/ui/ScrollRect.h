#pragma once
// A scroll view: its content (a child of the viewport, usually sized by a
// layout group) is dragged inside the viewport, horizontally and/or
// vertically, clamped so that no gap shows at either end (content smaller
// than the viewport stays at the top-left), and glides on after the release
// with a velocity that decays by decelerationRate per second. A press turns
// into a drag once the pointer has moved dragThreshold canvas units; buttons
// inside then lose their press. The normalised position runs from 0 (left,
// bottom) to 1 (right, top). Give the viewport a RectMask to clip the content.
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/ui/UiTypes.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // the scroll view's own rectangle when unset
  bool horizontal = false, vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity left after a second
  float dragThreshold = 10;         // canvas units
  static void Fields(FieldList& f);

  Event<> onBeginDrag, onEndDrag;
  Event<Vec2> onValueChanged;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  void ScrollToTop() { SetNormalizedPosition({0, 1}); }
  void ScrollToBottom() { SetNormalizedPosition({0, 0}); }
  bool IsDragging() const { return dragging_; }
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  // Content rectangle in the viewport's space.
  Rect ContentBounds() const;
  // Moves the content by a viewport-space delta, clamped; returns the part done.
  Vec2 MoveContent(Vec2 delta);
  Vec2 ClampDelta(Vec2 delta) const;
  bool tracking_ = false, dragging_ = false;
  Vec2 pressScreen_, lastScreen_;
  Vec2 velocity_;  // viewport units per second
};

}  // namespace engine
