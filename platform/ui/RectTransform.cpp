/*
 * Derives sizes and matrices on demand by walking up the parents, keeping no cache, so a change to
 * an ancestor shows in the next query. The walk ends at an object with a canvas, which supplies
 * its own size, or where the parent has no rectangle, which counts as size zero. Element space has
 * its origin at the pivot, canvas space at the canvas's lower-left corner, and the canvas's own
 * matrix leads on to the screen.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Canvas.h"

namespace engine {

void RectTransform::Fields(FieldList& f) {
  f.Add("anchorMin", &RectTransform::anchorMin)
      .Add("anchorMax", &RectTransform::anchorMax)
      .Add("pivot", &RectTransform::pivot)
      .Add("sizeDelta", &RectTransform::sizeDelta);
}

Canvas* RectTransform::GetCanvas() const { return object()->GetComponentInParent<Canvas>(); }

Vec2 RectTransform::AnchoredPosition() const { return object()->LocalPosition().xy(); }
void RectTransform::SetAnchoredPosition(Vec2 p) { object()->SetLocalPosition(p); }

namespace {
RectTransform* ParentRect(const Object* o) {
  Object* p = o->Parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

Vec2 RectTransform::Size() const {
  if (auto* c = object()->GetComponent<Canvas>()) return c->Size();
  RectTransform* p = ParentRect(object());
  Vec2 ps = p ? p->Size() : Vec2{};
  // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a sizeDelta.x of -20 gives a width
  // of 180.
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSize(Vec2 s) {
  Vec2 now = Size();
  sizeDelta = sizeDelta + (s - now);
}

Rect RectTransform::LocalRect() const {
  Vec2 s = Size();
  // A canvas's rectangle is centred whatever its pivot says, to match the half-size shift in
  // CanvasMatrix.
  if (object()->GetComponent<Canvas>()) return {-s.x / 2, -s.y / 2, s.x, s.y};
  return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Vec2 RectTransform::OffsetMin() const {
  Vec2 p = AnchoredPosition();
  return {p.x - sizeDelta.x * pivot.x, p.y - sizeDelta.y * pivot.y};
}
Vec2 RectTransform::OffsetMax() const {
  Vec2 p = AnchoredPosition();
  return {p.x + sizeDelta.x * (1 - pivot.x), p.y + sizeDelta.y * (1 - pivot.y)};
}
void RectTransform::SetOffsets(Vec2 mn, Vec2 mx) {
  // The size has to be set first because the position is derived from it: offsets 10 and -10 give
  // a sizeDelta of -20 and, with pivot 0.5, position 0.
  sizeDelta = mx - mn;
  SetAnchoredPosition({mn.x + sizeDelta.x * pivot.x, mn.y + sizeDelta.y * pivot.y});
}

void RectTransform::Stretch() {
  anchorMin = {0, 0}, anchorMax = {1, 1};
  SetOffsets({0, 0}, {0, 0});
}

Affine RectTransform::ParentMatrix() const {
  RectTransform* p = ParentRect(object());
  if (!p) return {};
  Rect pr = p->LocalRect();
  Vec2 amin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
  Vec2 amax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
  // The anchor point lies at the pivot's fraction of the way between the anchors; when the anchors
  // coincide the pivot makes no difference here.
  Vec2 at = amin + Vec2{(amax.x - amin.x) * pivot.x, (amax.y - amin.y) * pivot.y};
  return p->CanvasMatrix() * Affine{1, 0, 0, 1, at.x, at.y};
}

Affine RectTransform::CanvasMatrix() const {
  if (auto* c = object()->GetComponent<Canvas>()) {
    Vec2 s = c->Size();
    return Affine{1, 0, 0, 1, s.x / 2, s.y / 2};
  }
  return ParentMatrix() * Affine::TRS(AnchoredPosition(), object()->LocalRotation(), object()->LocalScale().xy());
}

Affine RectTransform::ScreenMatrix() const {
  Canvas* c = GetCanvas();
  if (!c) return CanvasMatrix();  // not under a canvas: canvas units are pixels
  return c->CanvasToScreen() * CanvasMatrix();
}

Vec2 RectTransform::ScreenCenter() const { return ScreenMatrix().Apply(LocalRect().Center()); }

Vec2 RectTransform::WorldPosition() const { return View::ScreenToWorld(ScreenCenter()); }

Rect RectTransform::ScreenBounds() const { return Draw2D::ScreenBounds(ScreenMatrix(), LocalRect()); }

void RectTransform::SetScreenPosition(Vec2 screen) {
  Canvas* c = GetCanvas();
  // A canvas's own object is left alone, since its matrix ignores the anchored position.
  if (!c || object()->GetComponent<Canvas>()) return;
  // The pivot is where the anchored position points; solve in the parent's frame.
  Affine toParent = (c->CanvasToScreen() * ParentMatrix()).Inverse();
  SetAnchoredPosition(toParent.Apply(screen));
}

void RectTransform::SetWorldPosition(Vec2 world) { SetScreenPosition(View::WorldToScreen(world)); }

bool RectTransform::ContainsScreenPoint(Vec2 s) const { return LocalRect().Contains(ScreenToLocal(s)); }

ENGINE_REGISTER_COMPONENT(engine::RectTransform)

}  // namespace engine
