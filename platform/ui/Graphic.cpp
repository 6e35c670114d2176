/*
 * Ties a drawn element to its rectangle, to pointer routing and to the canvas mapping. The element
 * is known to the PointerRouter only while enabled, and DrawUi implementations take their matrix
 * from ScreenMatrixFor.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHit.h"

namespace engine {

void Graphic::Fields(FieldList& f) { f.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget); }

RectTransform* Graphic::rectTransform() const { return object()->GetComponent<RectTransform>(); }

void Graphic::Awake() {
  if (!rectTransform()) object()->AddComponent<RectTransform>();
}
void Graphic::OnEnable() { PointerRouter::Add(this); }
void Graphic::OnDisable() { PointerRouter::Remove(this); }

bool Graphic::HitTest(Vec2 screen, Vec2, HitRank& rank) const {
  RectTransform* rt = rectTransform();
  // A miss returns before rank is written, so callers may read it only after true.
  if (!raycastTarget || !rt || !UiHit::Test(*rt, screen)) return false;
  rank = UiHit::RankOf(*rt, screen);
  return true;
}

Affine Graphic::ScreenMatrixFor(const UiContext& ctx) const {
  const RectTransform* rt = rectTransform();
  return rt ? ctx.canvasToScreen * rt->CanvasMatrix() : ctx.canvasToScreen;
}

}  // namespace engine
