/*
 * Measures the whole row first, because AlignBlock needs its size, then places the children from
 * left to right.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Fields(FieldList& f) {
  LayoutGroup::Fields(f);
  f.Add("spacing", &HorizontalLayoutGroup::spacing);
}

void HorizontalLayoutGroup::Apply() {
  auto kids = LaidOutChildren();
  Vec2 block{0, 0};
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 s = SizeOf(*kids[i]);
    // The first child adds no gap, so three children 100 wide with spacing 10 make 320.
    block.x += s.x + (i ? spacing : 0);
    block.y = std::max(block.y, s.y);
  }
  Vec2 at = AlignBlock(block);
  float k = 1 - AnchorFraction(childAlignment).y;
  float x = at.x;
  for (RectTransform* c : kids) {
    Vec2 s = SizeOf(*c);
    // A child 60 high in a row of 100 has 40 to spare; k = 0.5 offsets it by 20.
    Place(*c, x, at.y + (block.y - s.y) * k, s);
    x += s.x + spacing;
  }
}

ENGINE_REGISTER_COMPONENT(engine::HorizontalLayoutGroup)

}  // namespace engine
