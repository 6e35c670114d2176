/*
 * Runs the interface as passes over each canvas's object tree: layout, numbering, then drawing.
 * LateUpdate refreshes the canvases of both modes, so rectangles and draw indices are current
 * after it. Draw refreshes the screen-space canvases once more and paints them in sorting order;
 * world-space ones are left out there, and DrawTree paints a single canvas with a context its
 * caller supplies. The constructor also registers, once, an object locator for scripts and a dump
 * section.
 */
#include "platform/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/automation/Dump.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlConvert.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Objects marked for destruction are gone for the interface already: their
// components no longer answer GetComponent, so they are neither laid out nor drawn.
bool Live(const Object* o) { return o->ActiveInHierarchy() && !o->IsDestroyed(); }

// Children come first, so when a group is applied, the active groups below it have already
// arranged their own contents.
void LayoutPass(Object* o) {
  if (!Live(o)) return;
  for (Object* ch : o->Children()) LayoutPass(ch);
  for (auto* g : o->GetComponents<LayoutGroup>())
    if (g->IsActiveAndEnabled()) g->Apply();
}

// Numbers parents before children and siblings in order, just as DrawPass paints them, so a higher
// index lies on top. For A with children B and C, and D under B: A 0, B 1, D 2, C 3. Objects
// without a RectTransform take no number, but their children are still visited.
void OrderPass(Object* o, int& n) {
  if (!Live(o)) return;
  if (auto* rt = o->GetComponent<RectTransform>()) rt->drawIndex = n++;
  for (Object* ch : o->Children()) OrderPass(ch, n);
}

// An object's own graphics are drawn under the clip it was given; its mask cuts only its children.
// `clip` has a meaning only while `clipped` is true.
void DrawPass(Object* o, const UiContext& ctx, SDL_Rect clip, bool clipped) {
  if (!Live(o)) return;
  for (auto& c : o->Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->IsDestroyed() && g->IsActiveAndEnabled()) g->DrawUi(ctx);
  if (o->Children().empty()) return;
  auto* mask = o->GetComponent<RectMask>();
  auto* rt = o->GetComponent<RectTransform>();
  if (mask && mask->IsActiveAndEnabled() && rt) {
    Rect b = Draw2D::ScreenBounds(ctx.canvasToScreen * rt->CanvasMatrix(), rt->LocalRect());
    // Rounded outwards so partly covered pixels stay visible: an edge at 10.4 becomes 10 and one
    // at 15.6 becomes 16. The clip is an upright box, so a turned mask cuts to its bounding box.
    int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
    int x1 = static_cast<int>(std::ceil(b.x + b.w)), y1 = static_cast<int>(std::ceil(b.y + b.h));
    if (clipped) {
      // A nested mask can only narrow the clip: columns 80 to 150 inside an outer 0 to 100 leave
      // 80 to 100.
      x0 = std::max(x0, clip.x), y0 = std::max(y0, clip.y);
      x1 = std::min(x1, clip.x + clip.w), y1 = std::min(y1, clip.y + clip.h);
    }
    if (x1 <= x0 || y1 <= y0) return;  // nothing of the children shows
    SDL_Rect inner{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(ctx.renderer, &inner);
    for (Object* ch : o->Children()) DrawPass(ch, ctx, inner, true);
    // Siblings drawn next need the outer clip back; null switches clipping off where there was
    // none.
    SDL_RenderSetClipRect(ctx.renderer, clipped ? &clip : nullptr);
    return;
  }
  for (Object* ch : o->Children()) DrawPass(ch, ctx, clip, clipped);
}

Json DumpElement(Object* o) {
  Json j;
  j["path"] = o->Path();
  j["active"] = o->ActiveInHierarchy();
  if (auto* rt = o->GetComponent<RectTransform>()) {
    Rect b = rt->ScreenBounds();
    j["screenRect"] = {b.x, b.y, b.w, b.h};
    Vec2 w = rt->WorldPosition();
    j["worldCenter"] = {w.x, w.y};
  }
  if (auto* t = o->GetComponent<Text>()) j["text"] = t->text;
  if (auto* b = o->GetComponent<Button>()) j["interactable"] = b->interactable;
  return j;
}

// Inactive objects are listed too, unlike in the passes above; their "active" value tells them
// apart.
void DumpTree(Object* o, Json& out) {
  out.push_back(DumpElement(o));
  for (Object* ch : o->Children()) DumpTree(ch, out);
}
}  // namespace

CanvasSystem& CanvasSystem::Instance() { return Runtime::Current().Canvas(); }

CanvasSystem::CanvasSystem() {
  // Once for the process; both read whichever runtime is current.
  static const bool registered = [] {
    // Scripts tap interface elements at their rectangle's centre.
    ScriptRunner::AddObjectLocator([](Object* o) -> std::optional<Vec2> {
      auto* rt = o->GetComponent<RectTransform>();
      // The centre is given only for a rectangle that belongs to a canvas; for other objects the
      // locator has no answer.
      if (!rt || !rt->GetCanvas()) return std::nullopt;
      return rt->ScreenCenter();
    });
    Dump::AddSection("interface", [] {
      Json all = Json::array();
      // The instance is looked up when the dump runs, not captured, since this registration
      // outlives a single CanvasSystem.
      for (Canvas* c : Instance().canvases_) DumpTree(c->object(), all);
      return all;
    });
    return true;
  }();
  (void)registered;
}

void CanvasSystem::Add(Canvas* c) { canvases_.push_back(c); }
void CanvasSystem::Remove(Canvas* c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end()); }

void CanvasSystem::RefreshCanvas(Canvas& c) {
  LayoutPass(c.object());
  // Numbering restarts for each canvas, so draw indices compare only within one canvas.
  int n = 0;
  OrderPass(c.object(), n);
}

void CanvasSystem::Refresh() {
  // Loops over a copy, because a change to canvases_ during the loop would invalidate its
  // iterators; a canvas added meanwhile waits for the next refresh.
  for (Canvas* c : std::vector<Canvas*>(canvases_)) {
    c->SyncMode();
    RefreshCanvas(*c);
  }
}

void CanvasSystem::LateUpdate(float) { Refresh(); }

void CanvasSystem::DrawTree(Canvas& c, const UiContext& ctx) { DrawPass(c.object(), ctx, {}, false); }

void CanvasSystem::Draw(DrawTarget target) {
  SDL_Renderer* renderer = SdlRendererOf(target);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w != View::ScreenWidth() || h != View::ScreenHeight()) View::SetScreenSize(w, h);
  std::vector<Canvas*> order;
  for (Canvas* c : canvases_)
    if (c->IsScreenSpace()) order.push_back(c);
  // Stable, so canvases of equal sorting order keep the order they were added in, and the later
  // one is on top.
  std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : order) {
    // Layout again: sizes follow the screen, and code may have moved things since the late hooks.
    RefreshCanvas(*c);
    UiContext ctx;
    ctx.renderer = renderer;
    ctx.width = w, ctx.height = h;
    ctx.canvasToScreen = c->CanvasToScreen();
    ctx.pixelsPerUnit = c->ScaleFactor();
    DrawTree(*c, ctx);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
