/*
 * Maps between world units, screen pixels and viewport fractions, and keeps track of which enabled
 * camera is the main one. Enabling or disabling a camera changes a shared list and picks the main
 * camera again, which also updates View and the clear colour. Conversions all build on Matrix or
 * its inverse.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> c;
  return c;
}
Camera* g_main = nullptr;
}  // namespace

void Camera::Fields(FieldList& f) {
  f.Add("halfHeight", &Camera::halfHeight).Add("background", &Camera::background);
}

Camera* Camera::Main() { return g_main; }

// Among several tagged cameras the one enabled first wins. With none enabled, the main camera and
// the View provider become null.
void Camera::ChooseMain() {
  Camera* pick = nullptr;
  for (Camera* c : Cameras())
    if (c->object()->tag == "MainCamera") {
      pick = c;
      break;
    }
  if (!pick && !Cameras().empty()) pick = Cameras().front();
  g_main = pick;
  View::SetProvider(pick);
  if (pick) Engine::SetClearColor(pick->background);
}

void Camera::OnEnable() {
  Cameras().push_back(this);
  ChooseMain();
}

void Camera::OnDisable() {
  auto& v = Cameras();
  // Removed before choosing again, so this camera cannot stay the main one.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  ChooseMain();
}

void Camera::LateUpdate() {
  // Repeated each frame so that changes to background show.
  if (g_main == this) Engine::SetClearColor(background);
}

// With h = 600 and a half-height of 5 a unit is 60 pixels: the camera's position lands on y = 300
// and a point one unit above it on y = 240.
Affine Camera::Matrix(Vec2 pos, float rotDeg, float hh, int w, int h) {
  float ppu = static_cast<float>(h) / (2.f * std::max(hh, 1e-4f));
  // Pixels: x right, y down, origin at the top-left corner.
  Affine toPixels{ppu, 0, 0, -ppu, w * 0.5f, h * 0.5f};
  Affine view = Affine::TRS(pos, rotDeg, {1, 1}).Inverse();
  return toPixels * view;
}

Affine Camera::WorldToScreenMatrix(int w, int h) const {
  return Matrix(object()->Position2(), object()->Rotation(), halfHeight, w, h);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  return WorldToScreenMatrix(View::ScreenWidth(), View::ScreenHeight()).Apply(world);
}
Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return WorldToScreenMatrix(View::ScreenWidth(), View::ScreenHeight()).Inverse().Apply(screen);
}
Vec2 Camera::ScreenToViewport(Vec2 s) {
  return {s.x / View::ScreenWidth(), 1.f - s.y / View::ScreenHeight()};
}
Vec2 Camera::ViewportToScreen(Vec2 v) {
  return {v.x * View::ScreenWidth(), (1.f - v.y) * View::ScreenHeight()};
}
Vec2 Camera::WorldToViewport(Vec2 world) const { return ScreenToViewport(WorldToScreen(world)); }
Vec2 Camera::ViewportToWorld(Vec2 v) const { return ScreenToWorld(ViewportToScreen(v)); }

// With hh = 5, aspect 0.5 and minHalfWidth 4 the half width is only 2.5, so the result is 5 * 4 /
// 2.5 = 8, unless maxHalfHeight is lower.
float Camera::FitHalfHeight(float hh, float minHalfWidth, float maxHalfHeight, float aspect) {
  float hw = hh * aspect;
  if (hw > 0 && hw < minHalfWidth) hh = std::min(hh * minHalfWidth / hw, maxHalfHeight);
  return hh;
}

Rect Camera::ViewRect() const {
  float w = static_cast<float>(View::ScreenWidth()), h = static_cast<float>(View::ScreenHeight());
  Vec2 c[4] = {ScreenToWorld({0, 0}), ScreenToWorld({w, 0}), ScreenToWorld({w, h}), ScreenToWorld({0, h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

ENGINE_REGISTER_COMPONENT(engine::Camera)

}  // namespace engine
