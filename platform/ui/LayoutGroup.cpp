/*
 * Gives concrete layout groups the shared steps of a pass: which children take part, how large
 * each is, where their block starts and how one child is put down. Offsets run right and down from
 * the group's upper-left corner until Place turns them into y-up anchored positions.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Fields(FieldList& f) {
  f.Add("padding", &LayoutGroup::padding).Add("childAlignment", &LayoutGroup::childAlignment).Add("fitToContent", &LayoutGroup::fitToContent);
}

void LayoutGroup::Awake() {
  if (!object()->GetComponent<RectTransform>()) object()->AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  for (Object* ch : object()->Children()) {
    if (!ch->ActiveSelf()) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* le = ch->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

Vec2 LayoutGroup::SizeOf(const RectTransform& rt) {
  Vec2 s = rt.Size();
  if (auto* le = rt.object()->GetComponent<LayoutElement>()) {
    if (le->preferredWidth >= 0) s.x = le->preferredWidth;
    if (le->preferredHeight >= 0) s.y = le->preferredHeight;
  }
  return s;
}

void LayoutGroup::Place(RectTransform& c, float x, float y, Vec2 size) {
  c.anchorMin = c.anchorMax = {0, 1};
  c.sizeDelta = size;
  // The anchored position is the pivot's, not the corner's: x 10, y 20 and size 100 by 40 with a
  // centred pivot give (60, -40).
  c.SetAnchoredPosition({x + size.x * c.pivot.x, -(y + size.y * (1 - c.pivot.y))});
}

Vec2 LayoutGroup::AlignBlock(Vec2 block) {
  auto* rt = object()->GetComponent<RectTransform>();
  Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  // Resizing must come before the area is read; the area then matches the block and alignment has
  // no spare room to share out.
  if (fitToContent) rt->SetSize(block + pad);
  Vec2 area = rt->Size() - pad;
  Vec2 k = AnchorFraction(childAlignment);
  // From the top: an upper alignment (k.y = 1) leaves no space above.
  return {padding.left + (area.x - block.x) * k.x, padding.top + (area.y - block.y) * (1 - k.y)};
}

}  // namespace engine
