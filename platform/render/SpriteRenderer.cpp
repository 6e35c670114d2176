/*
 * Draws a sprite as one textured quad, or as a grid of clipped quads when tiled. LocalRect places
 * the area around the pivot and feeds both the world bounds and the drawing. The object's
 * transform and the screen transform are combined first, because the on-screen size decides how
 * finely the sprite is rasterised.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/Draw2D.h"
#include "platform/render/SdlConvert.h"

namespace engine {

void SpriteRenderer::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("sprite", &SpriteRenderer::sprite)
      .Add("color", &SpriteRenderer::color)
      .Add("flipX", &SpriteRenderer::flipX)
      .Add("flipY", &SpriteRenderer::flipY)
      .Add("drawMode", &SpriteRenderer::drawMode)
      .Add("size", &SpriteRenderer::size)
      .Add("tileOffset", &SpriteRenderer::tileOffset);
}

Rect SpriteRenderer::LocalRect() const {
  if (!sprite) return {};
  Vec2 s = sprite->Size(), p = sprite->Pivot();
  // Tiling needs both sides of size positive, the same test as in Draw; otherwise the sprite's own
  // size applies.
  if (drawMode == SpriteDrawMode::Tiled && size.x > 0 && size.y > 0) s = size;
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
  if (!sprite) return false;
  out = Draw2D::Bounds(object()->LocalToWorld(), LocalRect());
  return true;
}

void SpriteRenderer::Draw(const RenderContext& ctx) {
  if (!sprite) return;
  Affine m = ctx.worldToScreen * object()->LocalToWorld();
  SDL_Color c = ToSdlColor(color);
  if (drawMode == SpriteDrawMode::Tiled && size.x > 0 && size.y > 0) {
    DrawTiled(ctx, m, c);
    return;
  }
  Rect rc = LocalRect();
  // The lengths of the transformed axes give the size in screen pixels, whatever the rotation.
  float pw = rc.w * std::hypot(m.a, m.b), ph = rc.h * std::hypot(m.c, m.d);
  SDL_FRect uv;
  SDL_Texture* tex = sprite->Texture(ctx.renderer, pw, ph, uv);
  if (!tex) return;
  // uv holds two corners, so swapping them mirrors the picture.
  if (flipX) std::swap(uv.x, uv.w);
  if (flipY) std::swap(uv.y, uv.h);
  Draw2D::Quad(ctx.renderer, tex, m, rc, uv, c, ToSdlBlend(ctx.Blend(blend)));
}

void SpriteRenderer::DrawTiled(const RenderContext& ctx, const Affine& m, SDL_Color c) {
  Rect area = LocalRect();
  Vec2 tile = sprite->Size();
  // The loops below advance by the tile size and would not end with a zero step.
  if (tile.x <= 0 || tile.y <= 0) return;
  SDL_FRect uv;
  // Sized for one tile, not the whole area.
  SDL_Texture* tex = sprite->Texture(ctx.renderer, tile.x * std::hypot(m.a, m.b), tile.y * std::hypot(m.c, m.d), uv);
  if (!tex) return;
  // The pattern starts at the area's lower-left corner, shifted by the offset.
  float ox = (tileOffset.x - std::floor(tileOffset.x)) * tile.x;
  // Subtracting the floor wraps any offset into 0..1: -0.25 becomes 0.75, so the first tile starts
  // three quarters of a tile before the edge and shows its last quarter.
  float oy = (tileOffset.y - std::floor(tileOffset.y)) * tile.y;
  float du = uv.w - uv.x, dv = uv.h - uv.y;
  for (float y = area.y - oy; y < area.y + area.h; y += tile.y) {
    for (float x = area.x - ox; x < area.x + area.w; x += tile.x) {
      // Tiles crossing the border are cut to the area, and their texture coordinates are cut in
      // proportion below.
      float x0 = std::max(x, area.x), x1 = std::min(x + tile.x, area.x + area.w);
      float y0 = std::max(y, area.y), y1 = std::min(y + tile.y, area.y + area.h);
      if (x1 <= x0 || y1 <= y0) continue;
      // Texture v runs downwards, local y upwards.
      SDL_FRect part{uv.x + du * (x0 - x) / tile.x, uv.y + dv * (1 - (y1 - y) / tile.y), uv.x + du * (x1 - x) / tile.x,
                     uv.y + dv * (1 - (y0 - y) / tile.y)};
      if (flipX) std::swap(part.x, part.w);
      if (flipY) std::swap(part.y, part.h);
      Draw2D::Quad(ctx.renderer, tex, m, {x0, y0, x1 - x0, y1 - y0}, part, c, ToSdlBlend(ctx.Blend(blend)));
    }
  }
}

ENGINE_REGISTER_COMPONENT(engine::SpriteRenderer)

}  // namespace engine
