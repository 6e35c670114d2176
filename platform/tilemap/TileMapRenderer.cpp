/*
 * Draws a tile map either tile by tile or as one picture composed from the same tiles. Draw finds
 * a texture for each legend entry, then uses DrawTiles directly when the software canvas is
 * missing or redirected or the blending is not the normal one. Otherwise a Key of the drawing's
 * inputs decides: a match with built_ reuses the picture, a match with last_ composes it, and
 * anything else draws tiles and remembers the key. A map that stands still is thus drawn by tiles
 * in its first frame and composed in its second.
 */
#include "platform/tilemap/TileMapRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderGeneration.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/Sprite.h"
#include "platform/tilemap/TileMap.h"

ENGINE_REGISTER_COMPONENT(engine::TileMapRenderer)

namespace engine {

void TileMapRenderer::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("color", &TileMapRenderer::color).Add("overdraw", &TileMapRenderer::overdraw);
}

// Floats are compared exactly, so the slightest movement counts as a change; textures are compared
// by pointer, not by content.
bool TileMapRenderer::Key::operator==(const Key& o) const {
  for (int i = 0; i < 6; ++i)
    if (m[i] != o.m[i]) return false;
  for (int i = 0; i < 4; ++i)
    if (area[i] != o.area[i] || rgba[i] != o.rgba[i]) return false;
  return version == o.version && generation == o.generation && textures == o.textures && uvs == o.uvs;
}

// The renderer's own value takes part even if every tile overrides it, so the result is an upper
// bound and the areas grown from it may be larger than needed, never too small.
float TileMapRenderer::LargestOverdraw(const TileMap& map) const {
  float most = overdraw;
  for (const auto& t : map.legend) most = std::max(most, t.overdraw > 0 ? t.overdraw : overdraw);
  return most;
}

void TileMapRenderer::DrawTiles(const RenderContext& ctx, const TileMap& map, const Affine& m,
                                const std::vector<Tex>& textures, SDL_Color c, SDL_BlendMode mode) const {
  std::vector<int> layers;
  for (const auto& t : map.legend) layers.push_back(t.layer);
  // Sorted and without duplicates, each layer value gets exactly one sweep over the grid; a
  // repeated value would draw its tiles twice.
  std::sort(layers.begin(), layers.end());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
  const int w = map.Width(), h = map.Height();
  for (int layer : layers)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const TileMap::Tile* t = map.TileAt({x, y});
        if (!t || t->layer != layer) continue;
        // TileAt points into the legend, so the pointer difference is the entry's index.
        // `textures` must therefore hold one element per legend entry, in the same order.
        const Tex& tx = textures[static_cast<size_t>(t - map.legend.data())];
        if (!tx.tex) continue;
        const Vec2 p = map.CellToLocal({x, y});
        const float side = tx.side;
        Draw2D::Quad(ctx.renderer, tx.tex, m, {p.x - side / 2, p.y - side / 2, side, side}, tx.uv, c, mode);
      }
}

void TileMapRenderer::Draw(const RenderContext& ctx) {
  // Reset before any return, so a frame that draws nothing or goes tile by tile does not report
  // the picture of an earlier one.
  drewComposite_ = false;
  const TileMap* map = GetComponent<TileMap>();
  if (!map) return;
  const Affine m = ctx.worldToScreen * obj().LocalToWorld();
  // The lengths of the transformed axes give the scale whatever the rotation. With cellSize 1,
  // overdraw 1.2 and a scale of 50, a texture is asked for at 60 pixels.
  const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  const SDL_Color c{static_cast<Uint8>(std::lround(Clamp01(color.r) * 255)),
                    static_cast<Uint8>(std::lround(Clamp01(color.g) * 255)),
                    static_cast<Uint8>(std::lround(Clamp01(color.b) * 255)),
                    static_cast<Uint8>(std::lround(Clamp01(color.a) * 255))};
  const SDL_BlendMode mode = ToSdlBlend(ctx.Blend(BlendMode::Normal));
  // One texture per legend entry for the whole pass.
  std::vector<Tex> textures(map->legend.size());
  for (size_t i = 0; i < map->legend.size(); ++i) {
    const TileMap::Tile& t = map->legend[i];
    textures[i].side = map->cellSize * (t.overdraw > 0 ? t.overdraw : overdraw);
    if (const auto& s = t.sprite.ptr) textures[i].tex = s->Texture(ctx.renderer, textures[i].side * sx, textures[i].side * sy, textures[i].uv);
  }

  SoftCanvas* soft = SoftCanvas::For(ctx.renderer);
  if (!soft || soft->Redirected() || ctx.blendOverride || mode != SDL_BLENDMODE_BLEND || map->Width() == 0) {
    // Frames drawn this way do not count as standing still; built_ stays, so its picture can serve
    // again if the key still matches.
    hasLast_ = false;
    DrawTiles(ctx, *map, m, textures, c, mode);
    return;
  }
  // The map's part of the screen, a pixel wider all round for the tiles' soft edges.
  Rect local = map->LocalRect();
  // Half the excess sticks out on each side: with cellSize 1 and overdraw 1.5 that is 0.25. Below
  // 1 the value is negative and the outline shrinks.
  const float grow = map->cellSize * (LargestOverdraw(*map) - 1) / 2;
  local = {local.x - grow, local.y - grow, local.w + 2 * grow, local.h + 2 * grow};
  const Rect screen = Draw2D::ScreenBounds(m, local);
  const int x0 = std::max(0, static_cast<int>(std::floor(screen.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(screen.y)) - 1);
  const int x1 = std::min(ctx.width, static_cast<int>(std::ceil(screen.x + screen.w)) + 1);
  const int y1 = std::min(ctx.height, static_cast<int>(std::ceil(screen.y + screen.h)) + 1);
  // Nothing to show on the screen; leaving before the key is made keeps the composed picture and
  // both keys for the map's return.
  if (x0 >= x1 || y0 >= y1) return;

  Key key;
  const float mm[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
  std::copy(mm, mm + 6, key.m);
  key.area[0] = x0, key.area[1] = y0, key.area[2] = x1, key.area[3] = y1;
  key.version = map->Version();
  key.generation = RenderGeneration::Current();
  key.rgba[0] = c.r, key.rgba[1] = c.g, key.rgba[2] = c.b, key.rgba[3] = c.a;
  for (const Tex& t : textures) {
    key.textures.push_back(t.tex);
    // The side belongs in the key because it carries cellSize and overdraw, which the matrix and
    // the map's version do not show.
    key.uvs.insert(key.uvs.end(), {t.uv.x, t.uv.y, t.uv.w, t.uv.h, t.side});
  }
  if (!(hasBuilt_ && key == built_)) {
    // Only a map that stood still since the last frame is worth putting together.
    const bool still = hasLast_ && key == last_;
    // Stored only after the comparison above, which would otherwise match in every frame.
    last_ = key;
    hasLast_ = true;
    if (!still) {
      DrawTiles(ctx, *map, m, textures, c, mode);
      return;
    }
    picture_.Resize(x1 - x0, y1 - y0);
    soft->Push(&picture_);
    // Shifts the screen so that (x0, y0) becomes the picture's corner: with x0 = 100, screen
    // column 130 lands in column 30.
    DrawTiles(ctx, *map, Affine{1, 0, 0, 1, static_cast<float>(-x0), static_cast<float>(-y0)} * m, textures, c,
              SDL_BLENDMODE_BLEND);
    soft->Pop();
    picture_.FindSpans();
    built_ = key;
    hasBuilt_ = true;
    ++composites_;
  }
  // The canvas is made ready for the screen again after the scratch picture.
  if ((soft = SoftCanvas::For(ctx.renderer))) {
    soft->Blit(picture_, x0, y0, SDL_BLENDMODE_BLEND);
    drewComposite_ = true;
  }
}

bool TileMapRenderer::WorldBounds(Rect& out) const {
  const TileMap* map = GetComponent<TileMap>();
  if (!map || map->Width() == 0) return false;
  Rect r = map->LocalRect();
  const float grow = map->cellSize * (LargestOverdraw(*map) - 1) / 2;
  // The same growth as in Draw, so edge tiles drawn larger than their cells stay inside the
  // bounds.
  r = {r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow};
  out = Draw2D::Bounds(obj().LocalToWorld(), r);
  return true;
}

}  // namespace engine
