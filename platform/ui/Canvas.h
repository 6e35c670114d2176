#pragma once
// The root of an interface. In screen space (the default) it covers the screen
// and is drawn over the whole world, canvases of higher sorting order on top;
// its size in canvas units is the reference resolution scaled to the screen,
// matching its width, its height or a blend (0 width .. 1 height). In world
// space it is a rectangle of the reference resolution in its object's space
// (scale the object to size it, e.g. 0.01), sorted with the world's renderers
// by sorting layer and order. The mode may change at any time; the interface
// layer follows it before the next draw.
#include "platform/render/Renderer.h"
#include "platform/ui/UiTypes.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

class Canvas : public Renderer {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  static void Fields(FieldList& f);

  bool IsScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
  // Screen pixels per canvas unit (screen space; world space: at the canvas's scale).
  float ScaleFactor() const;
  // The canvas size in canvas units.
  Vec2 Size() const;
  // Canvas units (origin lower-left, y up) to screen pixels (origin top-left).
  Affine CanvasToScreen() const;
  Vec2 ScreenToCanvas(Vec2 screen) const { return CanvasToScreen().Inverse().Apply(screen); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return CanvasToScreen().Apply(canvas); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // World space: drawn in the world's order.
  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;
  // Joins the world's renderers in world space, leaves them in screen space.
  void SyncMode();

 private:
  bool registeredWorld_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasRenderMode, "ScreenSpace", "WorldSpace")
