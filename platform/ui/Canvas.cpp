/*
 * Maps canvas units to screen pixels and decides which drawing path a canvas takes. Every enabled
 * canvas is listed in CanvasSystem, but only one in world space also joins the world's renderers,
 * with registeredWorld_ recording that. Screen-space canvases derive their scale from View's
 * screen size, while world-space ones go through the object's transform and the camera.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Canvas::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("renderMode", &Canvas::renderMode)
      .Add("referenceResolution", &Canvas::referenceResolution)
      .Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
  if (!IsScreenSpace()) {
    Affine m = CanvasToScreen();
    // The length of the transformed x axis, so turning the object or the camera does not change
    // the scale.
    return std::hypot(m.a, m.b);
  }
  float sw = View::ScreenWidth() / std::max(referenceResolution.x, 1.f);
  float sh = View::ScreenHeight() / std::max(referenceResolution.y, 1.f);
  // Blending in log space keeps a screen twice as wide and half as high at scale 1 for 0.5.
  float m = Clamp01(matchWidthOrHeight);
  // A weighted geometric mean: 1920x720 against 1280x720 gives sw = 1.5 and sh = 1, so a blend of
  // 0.5 yields about 1.22.
  return std::exp(std::log(sw) * (1 - m) + std::log(sh) * m);
}

Vec2 Canvas::Size() const {
  if (!IsScreenSpace()) return referenceResolution;
  float s = ScaleFactor();
  return {View::ScreenWidth() / s, View::ScreenHeight() / s};
}

Affine Canvas::CanvasToScreen() const {
  if (IsScreenSpace()) {
    float s = ScaleFactor();
    // The negative scale and the height offset flip y: at scale 2 on a screen 1440 high, canvas y
    // 100 lands at pixel row 1240.
    return Affine{s, 0, 0, -s, 0, static_cast<float>(View::ScreenHeight())};
  }
  Camera* cam = Camera::Main();
  int w = View::ScreenWidth(), h = View::ScreenHeight();
  Affine world = cam ? cam->WorldToScreenMatrix(w, h) : Camera::Matrix({0, 0}, 0, View::kDefaultHalfHeight, w, h);
  Vec2 s = referenceResolution;
  // The last matrix moves the origin from the rectangle's lower-left corner to its centre, which
  // puts the object's position in the middle of the canvas.
  return world * object()->LocalToWorld() * Affine{1, 0, 0, 1, -s.x / 2, -s.y / 2};
}

void Canvas::Awake() {
  if (!object()->GetComponent<RectTransform>()) object()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  CanvasSystem::Instance().Add(this);
  SyncMode();
}

void Canvas::SyncMode() {
  bool world = !IsScreenSpace();
  // Called every frame, so this test keeps the base registration from running twice. For the same
  // reason OnEnable and OnDisable do not call the base versions unconditionally.
  if (world == registeredWorld_) return;
  registeredWorld_ = world;
  if (world) Renderer::OnEnable();
  else Renderer::OnDisable();
}

void Canvas::OnDisable() {
  CanvasSystem::Instance().Remove(this);
  if (registeredWorld_) Renderer::OnDisable();
  registeredWorld_ = false;
}

void Canvas::Draw(const RenderContext& ctx) {
  UiContext ui;
  ui.renderer = ctx.renderer;
  ui.width = ctx.width, ui.height = ctx.height;
  Vec2 s = referenceResolution;
  // Built from the context's matrix rather than CanvasToScreen(), so the canvas follows the view
  // being drawn and not necessarily the main camera.
  ui.canvasToScreen = ctx.worldToScreen * object()->LocalToWorld() * Affine{1, 0, 0, 1, -s.x / 2, -s.y / 2};
  ui.pixelsPerUnit = std::hypot(ui.canvasToScreen.a, ui.canvasToScreen.b);
  CanvasSystem::DrawTree(*this, ui);
}

bool Canvas::WorldBounds(Rect& out) const {
  if (IsScreenSpace()) return false;
  Vec2 s = referenceResolution;
  out = Draw2D::Bounds(object()->LocalToWorld(), {-s.x / 2, -s.y / 2, s.x, s.y});
  return true;
}

ENGINE_REGISTER_COMPONENT(engine::Canvas)

}  // namespace engine
