/*
 * Draws rectangles and textures on an SDL renderer, asking SoftCanvas::For first and falling back
 * to SDL calls when there is no canvas or, outside a redirect, when it declines the texture. Quad
 * picks between the canvas, a plain or mirrored SDL copy for unturned textures, and two triangles
 * for the rest. SDL keeps tint, alpha and blend mode on the texture or renderer between calls, so
 * the SDL paths set them again before they draw.
 */
#include "platform/render/Draw2D.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SoftCanvas.h"

namespace engine {

// Maps all four corners, because a turn can make any of them the extreme one: a 1 x 1 square
// turned by 45 degrees gives a box about 1.41 wide and high.
Rect Draw2D::ScreenBounds(const Affine& m, const Rect& rc) {
  Vec2 c[4] = {m.Apply({rc.x, rc.y}), m.Apply({rc.x + rc.w, rc.y}), m.Apply({rc.x + rc.w, rc.y + rc.h}),
               m.Apply({rc.x, rc.y + rc.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Draw2D::FillRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  if (SoftCanvas* soft = SoftCanvas::For(r)) return soft->Fill(rect, color, blend);
  SDL_SetRenderDrawBlendMode(r, blend);
  SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(r, &rect);
}

void Draw2D::Copy(SDL_Renderer* r, SDL_Texture* tex, int x, int y, SDL_BlendMode blend) {
  if (SoftCanvas* soft = SoftCanvas::For(r))
    if (soft->Copy(tex, x, y, {255, 255, 255, 255}, blend)) return;
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  SDL_Rect dst{x, y, w, h};
  // Quad leaves its tint and alpha on a texture, so both are set back to neutral for an unchanged
  // copy.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, blend);
  SDL_RenderCopy(r, tex, nullptr, &dst);
}

void Draw2D::Quad(SDL_Renderer* r, SDL_Texture* tex, const Affine& m, const Rect& rc, const SDL_FRect& uv,
                  SDL_Color color, SDL_BlendMode blend) {
  // Zero alpha normally leaves the target as it is, but MUL still multiplies by the source colour
  // and has to go on.
  if (color.a == 0 && blend != SDL_BLENDMODE_MUL) return;
  // A surface we draw into ourselves: the picture at its drawn size, blended 1:1.
  if (tex)
    if (SoftCanvas* soft = SoftCanvas::For(r))
      // Into a scratch picture SDL cannot draw: what the canvas cannot read is left out.
      if (soft->Quad(tex, m, rc, uv, color, blend) || soft->Redirected()) return;
  // Not turned: a scaled copy is much cheaper than two textured triangles in software.
  if (tex && std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f) {
    // p0 is the mapped top-left corner and p1 the bottom-right. If the transform mirrors an axis
    // they arrive in the wrong order; the swap keeps the size positive and the flip flag keeps the
    // mirroring.
    Vec2 p0 = m.Apply({rc.x, rc.y + rc.h}), p1 = m.Apply({rc.x + rc.w, rc.y});
    int flip = SDL_FLIP_NONE;
    if (p1.x < p0.x) std::swap(p0.x, p1.x), flip |= SDL_FLIP_HORIZONTAL;
    if (p1.y < p0.y) std::swap(p0.y, p1.y), flip |= SDL_FLIP_VERTICAL;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float su0 = std::min(uv.x, uv.w), su1 = std::max(uv.x, uv.w), sv0 = std::min(uv.y, uv.h), sv1 = std::max(uv.y, uv.h);
    // Reversed texture coordinates toggle the flag, so a mirrored transform with mirrored
    // coordinates cancels out. For u from 1 to 0.5 on a 64 pixel wide texture, src starts at 32,
    // is 32 wide and is flipped.
    if (uv.x > uv.w) flip ^= SDL_FLIP_HORIZONTAL;
    if (uv.y > uv.h) flip ^= SDL_FLIP_VERTICAL;
    // At least one texel is taken, even where a narrow uv range rounds to zero.
    SDL_Rect src{static_cast<int>(std::lround(su0 * tw)), static_cast<int>(std::lround(sv0 * th)),
                 std::max(1, static_cast<int>(std::lround((su1 - su0) * tw))),
                 std::max(1, static_cast<int>(std::lround((sv1 - sv0) * th)))};
    SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
    if (dst.w < 0.01f || dst.h < 0.01f) return;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    SDL_SetTextureBlendMode(tex, blend);
    // The software renderer turns any "Ex" copy into a rotation through a scratch
    // surface, even without a turn: plain copies stay plain.
    if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, tex, &src, &dst);
    else SDL_RenderCopyExF(r, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  SDL_Vertex v[4];
  Vec2 corners[4] = {{rc.x, rc.y + rc.h}, {rc.x + rc.w, rc.y + rc.h}, {rc.x + rc.w, rc.y}, {rc.x, rc.y}};
  SDL_FPoint tc[4] = {{uv.x, uv.y}, {uv.w, uv.y}, {uv.w, uv.h}, {uv.x, uv.h}};
  for (int i = 0; i < 4; ++i) {
    Vec2 s = m.Apply(corners[i]);
    v[i].position = {s.x, s.y};
    v[i].color = color;
    v[i].tex_coord = tc[i];
  }
  // Corners run top-left, top-right, bottom-right, bottom-left; the two triangles share the
  // diagonal from 0 to 2.
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  if (tex) {
    // The vertices already carry the colour; a tint left on the texture would be multiplied in a
    // second time.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, blend);
  } else {
    if (SoftCanvas* soft = SoftCanvas::For(r)) {
      soft->Triangles(v, idx, 6, blend);
      return;
    }
    SDL_SetRenderDrawBlendMode(r, blend);
  }
  SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}

}  // namespace engine
