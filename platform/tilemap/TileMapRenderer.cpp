#include "platform/tilemap/TileMapRenderer.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/Sprite.h"
#include "platform/tilemap/TileMap.h"

ENGINE_REGISTER_COMPONENT(engine::TileMapRenderer)

namespace engine {

void TileMapRenderer::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("color", &TileMapRenderer::color).Add("overdraw", &TileMapRenderer::overdraw);
}

void TileMapRenderer::Draw(const RenderContext& ctx) {
  const TileMap* map = GetComponent<TileMap>();
  if (!map) return;
  const Affine m = ctx.worldToScreen * obj().LocalToWorld();
  const float side = map->cellSize * overdraw;
  const float px = side * std::hypot(m.a, m.b), py = side * std::hypot(m.c, m.d);
  const SDL_Color c{static_cast<Uint8>(std::lround(Clamp01(color.r) * 255)),
                    static_cast<Uint8>(std::lround(Clamp01(color.g) * 255)),
                    static_cast<Uint8>(std::lround(Clamp01(color.b) * 255)),
                    static_cast<Uint8>(std::lround(Clamp01(color.a) * 255))};
  const SDL_BlendMode mode = ToSdlBlend(ctx.Blend(BlendMode::Normal));
  // One texture per legend entry for the whole pass.
  struct Tex {
    SDL_Texture* tex = nullptr;
    SDL_FRect uv{};
  };
  std::vector<Tex> textures(map->legend.size());
  for (size_t i = 0; i < map->legend.size(); ++i)
    if (const auto& s = map->legend[i].sprite.ptr) textures[i].tex = s->Texture(ctx.renderer, px, py, textures[i].uv);
  const int w = map->Width(), h = map->Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const TileMap::Tile* t = map->TileAt({x, y});
      if (!t) continue;
      const Tex& tx = textures[static_cast<size_t>(t - map->legend.data())];
      if (!tx.tex) continue;
      const Vec2 p = map->CellToLocal({x, y});
      Draw2D::Quad(ctx.renderer, tx.tex, m, {p.x - side / 2, p.y - side / 2, side, side}, tx.uv, c, mode);
    }
}

bool TileMapRenderer::WorldBounds(Rect& out) const {
  const TileMap* map = GetComponent<TileMap>();
  if (!map || map->Width() == 0) return false;
  Rect r = map->LocalRect();
  const float grow = map->cellSize * (overdraw - 1) / 2;
  r = {r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow};
  out = Draw2D::Bounds(obj().LocalToWorld(), r);
  return true;
}

}  // namespace engine
