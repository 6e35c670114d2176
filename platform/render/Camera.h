#pragma once
// Orthographic 2D camera. Its object gives position and rotation; the screen
// gives the aspect. The main camera (tag "MainCamera", else the first enabled
// one) provides engine::View and the clear colour.
#include "platform/core/Component.h"
#include "platform/core/View.h"

namespace engine {

class FieldList;

class Camera : public Component, public ViewProvider {
 public:
  float halfHeight = View::kDefaultHalfHeight;  // world units from the centre to the top edge
  Color background{0.55f, 0.8f, 0.95f, 1};
  static void Fields(FieldList& f);

  static Camera* Main();

  float Aspect() const { return View::Aspect(); }
  float HalfWidth() const { return halfHeight * Aspect(); }
  // The world rectangle in view (its bounding box when the camera is turned).
  Rect ViewRect() const;

  Vec2 WorldToScreen(Vec2 world) const override;
  Vec2 ScreenToWorld(Vec2 screen) const override;
  // Viewport: (0, 0) bottom-left to (1, 1) top-right of the screen.
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  static Vec2 ScreenToViewport(Vec2 screen);
  static Vec2 ViewportToScreen(Vec2 viewport);
  // The half-height that keeps at least minHalfWidth units of width in view at
  // this aspect: halfHeight on a wide enough screen, larger on a narrower one,
  // never above maxHalfHeight.
  static float FitHalfHeight(float halfHeight, float minHalfWidth, float maxHalfHeight, float aspect);

  // World to pixels of a w x h target for a camera at pos, turned by rotDeg.
  static Affine Matrix(Vec2 pos, float rotDeg, float halfHeight, int w, int h);
  Affine WorldToScreenMatrix(int w, int h) const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  static void ChooseMain();
};

}  // namespace engine
