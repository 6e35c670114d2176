/*
 * Turns pointer movement into clamped shifts of the content. Update takes a press through
 * tracking, then dragging once past the threshold, then gliding after the release. Dragging,
 * gliding and SetNormalizedPosition all go through MoveContent, which clamps the shift, moves the
 * content and raises onValueChanged only when something moved. Shifts are in the viewport's space,
 * and velocity_ carries the drag's speed into the glide.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Draw2D.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHit.h"

namespace engine {

void ScrollRect::Fields(FieldList& f) {
  f.Add("content", &ScrollRect::content)
      .Add("viewport", &ScrollRect::viewport)
      .Add("horizontal", &ScrollRect::horizontal)
      .Add("vertical", &ScrollRect::vertical)
      .Add("inertia", &ScrollRect::inertia)
      .Add("decelerationRate", &ScrollRect::decelerationRate)
      .Add("dragThreshold", &ScrollRect::dragThreshold);
}

void ScrollRect::Awake() {
  if (!object()->GetComponent<RectTransform>()) object()->AddComponent<RectTransform>();
}

RectTransform* ScrollRect::View() const { return viewport ? viewport.Get() : object()->GetComponent<RectTransform>(); }

Rect ScrollRect::ContentBounds() const {
  RectTransform* v = View();
  // Going through canvas space lets the content sit at any depth below the viewport, not just as a
  // direct child.
  Affine m = v->CanvasMatrix().Inverse() * content->CanvasMatrix();
  return Draw2D::Bounds(m, content->LocalRect());
}

Vec2 ScrollRect::ClampDelta(Vec2 d) const {
  Rect v = View()->LocalRect();
  Rect c = ContentBounds();
  // Per axis, the range of shifts that leaves no gap; a small content keeps its top-left edge.
  auto axis = [](float cMin, float cLen, float vMin, float vLen, float delta, bool keepMax) {
    float lo, hi;
    if (cLen <= vLen) {
      float target = keepMax ? (vMin + vLen) - (cMin + cLen) : vMin - cMin;
      // Equal limits leave one allowed position, so even a zero delta brings small content back to
      // its edge.
      lo = hi = target;
    } else {
      // With the viewport from 0 to 100 and content from 0 to 300, shifts run from -200 to 0, and
      // a delta of -250 is cut to -200.
      lo = (vMin + vLen) - (cMin + cLen);  // content's far edge at the viewport's far edge
      hi = vMin - cMin;                    // content's near edge at the viewport's near edge
    }
    return std::clamp(delta, lo, hi);
  };
  return {horizontal || c.w <= v.w ? axis(c.x, c.w, v.x, v.w, d.x, false) : 0,
          vertical || c.h <= v.h ? axis(c.y, c.h, v.y, v.h, d.y, true) : 0};
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
  if (!content || !View()) return {};
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Vec2 done = ClampDelta(delta);
  // ClampDelta can return a correction for a disabled axis when the content fits, so that axis is
  // cleared again.
  if (!horizontal) done.x = 0;
  if (!vertical) done.y = 0;
  if (done.x != 0 || done.y != 0) {
    // The content's position is in its parent's space: the viewport's when it is a direct child.
    Object* parent = content->object()->Parent();
    auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Vec2 local = done;
    if (prt && prt != View()) local = (prt->CanvasMatrix().Inverse() * View()->CanvasMatrix()).ApplyVector(done);
    content->SetAnchoredPosition(content->AnchoredPosition() + local);
    onValueChanged(NormalizedPosition());
  }
  return done;
}

Vec2 ScrollRect::NormalizedPosition() const {
  if (!content || !View()) return {0, 0};
  Rect v = View()->LocalRect(), c = ContentBounds();
  // With the viewport from 0 to 100 and content from -50 to 250, this is 50 / 200 = 0.25. Content
  // that fits has nothing to scroll and reports left and top, which also avoids dividing by zero.
  float x = c.w > v.w ? (v.x - c.x) / (c.w - v.w) : 0;
  float y = c.h > v.h ? (v.y - c.y) / (c.h - v.h) : 1;
  return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  if (!content || !View()) return;
  Rect v = View()->LocalRect(), c = ContentBounds();
  Vec2 want{v.x - Clamp01(p.x) * std::max(c.w - v.w, 0.f), v.y - Clamp01(p.y) * std::max(c.h - v.h, 0.f)};
  bool h = horizontal, vv = vertical;
  horizontal = vertical = true;  // placing by code works on both axes
  // An axis on which the content fits passes zero and relies on ClampDelta to put it at the left
  // or top edge.
  MoveContent({c.w > v.w ? want.x - c.x : 0, c.h > v.h ? want.y - c.y : 0});
  horizontal = h, vertical = vv;
  velocity_ = {};
}

void ScrollRect::OnDisable() {
  // Listeners that saw the drag begin also get its end when the component is disabled in the
  // middle of it.
  if (dragging_) onEndDrag();
  tracking_ = dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Update() {
  RectTransform* v = View();
  if (!content || !v || !v->GetCanvas()) return;
  Vec2 pos = Input::PointerPosition();
  if (Input::PointerDown()) {
    // Only presses that reach this scroll view (not something laid over it).
    Object* hit = PointerRouter::Pressed();
    // The pressed object may be something inside the content, such as a button, so its ancestors
    // are searched for this one.
    bool mine = false;
    for (Object* o = hit; o; o = o->Parent())
      if (o == object()) mine = true;
    // Content can reach beyond the viewport, so a press on a child counts only where the viewport
    // shows.
    if (mine && v->ContainsScreenPoint(pos) && !UiHit::Clipped(v->object(), pos)) {
      tracking_ = true;
      dragging_ = false;
      pressScreen_ = lastScreen_ = pos;
      velocity_ = {};
    }
  }
  // Screen pixels to the viewport's units.
  Affine toView = v->ScreenMatrix().Inverse();
  float dt = Time::UnscaledDeltaTime();
  if (tracking_ && Input::PointerHeld() && !Input::PointerDown()) {
    if (!dragging_) {
      float moved = toView.ApplyVector(pos - pressScreen_).Length();
      if (moved >= dragThreshold) {
        dragging_ = true;
        lastScreen_ = pressScreen_;  // the whole way since the press counts
        onBeginDrag();
      }
    }
    if (dragging_) {
      Vec2 d = toView.ApplyVector(pos - lastScreen_);
      lastScreen_ = pos;
      MoveContent(d);
      // Smooths the speed over several frames: at dt 0.02 it moves a fifth of the way to the
      // current speed, and from 0.1 up it takes that speed outright. Holding the pointer still
      // lets it fade, so a release after a pause hardly glides.
      if (dt > 0) velocity_ = Vec2::Lerp(velocity_, d / dt, std::min(1.f, dt * 10));
    }
  }
  if (tracking_ && (Input::PointerUp() || !Input::PointerHeld())) {
    // Handlers run while dragging_ is still true; a press that never passed the threshold raises
    // no event.
    if (dragging_) onEndDrag();
    if (!dragging_ || !inertia) velocity_ = {};
    tracking_ = dragging_ = false;
  }
  if (!tracking_ && inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
    // The power of dt makes the decay independent of the frame rate: at 0.135, two steps of half a
    // second leave the same 0.135 as one full second.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
    Vec2 want = velocity_ * dt;
    Vec2 done = MoveContent(want);
    // Stopped by an end: no more speed along that axis.
    if (std::fabs(done.x - want.x) > 1e-4f) velocity_.x = 0;
    if (std::fabs(done.y - want.y) > 1e-4f) velocity_.y = 0;
    // The decay alone would leave a long, barely visible creep, so it is cut below one unit per
    // second.
    if (velocity_.Length() < 1) velocity_ = {};
  }
}

ENGINE_REGISTER_COMPONENT(engine::ScrollRect)

}  // namespace engine
