/*
 * Stacks the laid-out children in two passes: the first measures the whole column, the second
 * places each child inside the block that AlignBlock has positioned.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Fields(FieldList& f) {
  LayoutGroup::Fields(f);
  f.Add("spacing", &VerticalLayoutGroup::spacing);
}

void VerticalLayoutGroup::Apply() {
  auto kids = LaidOutChildren();
  Vec2 block{0, 0};
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 s = SizeOf(*kids[i]);
    block.y += s.y + (i ? spacing : 0);
    block.x = std::max(block.x, s.x);
  }
  Vec2 at = AlignBlock(block);
  // k is 0, 0.5 or 1, so a child 60 wide in a column 100 wide shifts by 0, 20 or 40.
  float k = AnchorFraction(childAlignment).x;
  float y = at.y;
  for (RectTransform* c : kids) {
    Vec2 s = SizeOf(*c);
    Place(*c, at.x + (block.x - s.x) * k, y, s);
    y += s.y + spacing;
  }
}

ENGINE_REGISTER_COMPONENT(engine::VerticalLayoutGroup)

}  // namespace engine
