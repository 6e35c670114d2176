#include "platform/ui/RectTransform.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/ui/Canvas.h"

namespace engine {

void RectTransform::Fields(FieldList& f) {
  f.Add("anchorMin", &RectTransform::anchorMin)
      .Add("anchorMax", &RectTransform::anchorMax)
      .Add("pivot", &RectTransform::pivot)
      .Add("sizeDelta", &RectTransform::sizeDelta)
      .Add("anchoredPosition", &RectTransform::anchoredPosition);
}

Canvas* RectTransform::GetCanvas() const { return object()->GetComponentInParent<Canvas>(); }

Vec2 RectTransform::ParentSize() const {
  Object* p = object()->Parent();
  RectTransform* prt = p ? p->GetComponent<RectTransform>() : nullptr;
  return prt ? prt->Size() : Vec2{};
}

Vec2 RectTransform::Size() const {
  if (auto* c = object()->GetComponent<Canvas>()) return c->Size();
  Vec2 ps = ParentSize();
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::LocalRect() const {
  Vec2 s = Size();
  if (object()->GetComponent<Canvas>()) return {-s.x / 2, -s.y / 2, s.x, s.y};
  return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Affine RectTransform::CanvasMatrix() const {
  if (auto* c = object()->GetComponent<Canvas>()) {
    Vec2 s = c->Size();
    return Affine{1, 0, 0, 1, s.x / 2, s.y / 2};
  }
  Object* p = object()->Parent();
  RectTransform* prt = p ? p->GetComponent<RectTransform>() : nullptr;
  if (!prt) return Affine::TRS(anchoredPosition, object()->LocalRotation(), object()->LocalScale().xy());
  Rect pr = prt->LocalRect();
  Vec2 amin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
  Vec2 amax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
  Vec2 at = amin + Vec2{(amax.x - amin.x) * pivot.x, (amax.y - amin.y) * pivot.y} + anchoredPosition;
  return prt->CanvasMatrix() * Affine::TRS(at, object()->LocalRotation(), object()->LocalScale().xy());
}

Affine RectTransform::ScreenMatrix() const {
  Canvas* c = GetCanvas();
  float s = c ? c->ScaleFactor() : 1.f;
  Affine toScreen{s, 0, 0, -s, 0, static_cast<float>(View::ScreenHeight())};
  return toScreen * CanvasMatrix();
}

Vec2 RectTransform::ScreenCenter() const { return ScreenMatrix().Apply(LocalRect().Center()); }
Vec2 RectTransform::WorldPosition() const { return View::ScreenToWorld(ScreenCenter()); }

bool RectTransform::ContainsScreenPoint(Vec2 s) const {
  if (clipped && !clip.Contains(s)) return false;
  return LocalRect().Contains(ScreenMatrix().Inverse().Apply(s));
}

ENGINE_REGISTER_COMPONENT(engine::RectTransform)

}  // namespace engine
