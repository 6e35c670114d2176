#pragma once
// Small types shared by the interface elements, with their names for scene files.
#include "platform/core/Field.h"
#include "platform/core/Math.h"

struct SDL_Renderer;

namespace engine {

// Where content sits inside a rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Fractions 0..1 from the lower-left corner for an anchor.
inline Vec2 AnchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, 1.f - (i / 3) * 0.5f};
}

// Inner margins of a rectangle, canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  static void Fields(FieldList& f) {
    f.Add("left", &RectOffset::left).Add("right", &RectOffset::right).Add("top", &RectOffset::top).Add("bottom", &RectOffset::bottom);
  }
  bool operator==(const RectOffset&) const = default;
};

// What an element needs to draw itself: the renderer and the canvas mapping.
struct UiContext {
  SDL_Renderer* renderer = nullptr;
  Affine canvasToScreen;       // canvas units (y up) -> target pixels
  float pixelsPerUnit = 1;     // target pixels per canvas unit
  int width = 0, height = 0;   // target size
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
