#pragma once
// Base of the layout groups: places the active children of its object (those
// with a rectangle and without ignoreLayout) inside its rectangle less the
// padding, the block of children aligned by childAlignment. With
// fitToContent the group's own size follows its children (a scroll view's
// content). Children are anchored at the group's upper-left corner and keep
// their pivots. The interface layer applies the groups every frame.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitToContent = false;
  static void Fields(FieldList& f);

  // Places the children now.
  virtual void Apply() = 0;
  // The children that take part, in order.
  std::vector<RectTransform*> LaidOutChildren() const;
  static Vec2 SizeOf(const RectTransform& child);

  void Awake() override;

 protected:
  // Puts a child's rectangle with its upper-left corner at (x, y) below and
  // right of the group's upper-left corner, at a size.
  static void Place(RectTransform& child, float x, float y, Vec2 size);
  // Resizes the group when it fits its content, then returns the offset of a
  // block of this size inside the padded area.
  Vec2 AlignBlock(Vec2 block);
};

}  // namespace engine
