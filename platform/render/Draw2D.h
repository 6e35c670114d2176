#pragma once
// Low-level drawing shared by the renderers: textured and flat quads through
// SDL_RenderGeometry, with an axis-aligned fast path.
#include <SDL.h>

#include "platform/core/Math.h"

namespace engine {

class Draw2D {
 public:
  // Draws the local rectangle `rect` (y up) mapped by `toScreen`, with texture
  // coordinates uv (u0, v0 top-left; u1, v1 bottom-right) or flat when tex is null.
  static void Quad(SDL_Renderer* r, SDL_Texture* tex, const Affine& toScreen, const Rect& rect, const SDL_FRect& uv,
                   SDL_Color color, SDL_BlendMode blend);
  // A screen rectangle of one straight colour, as SDL_RenderFillRectF places it.
  static void FillRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
  // A texture pixel for pixel with its top-left corner at whole pixel (x, y).
  static void Copy(SDL_Renderer* r, SDL_Texture* tex, int x, int y, SDL_BlendMode blend);
  // Screen-space bounding box of a local rectangle.
  static Rect ScreenBounds(const Affine& toScreen, const Rect& rect);
  // Bounding box of a rectangle mapped by a transform (world bounds of a local rectangle).
  static Rect Bounds(const Affine& m, const Rect& rect) { return ScreenBounds(m, rect); }
};

}  // namespace engine
