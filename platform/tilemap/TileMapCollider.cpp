/*
 * Gives the map's object box colliders for its solid cells. Rebuild destroys the boxes it made
 * earlier, copies the solid flags into a row-major grid, has MergeCells cover that grid with
 * rectangles and adds one box for each. The boxes are a snapshot: a later change to the map or to
 * the material reaches them through another Rebuild.
 */
#include "platform/tilemap/TileMapCollider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tilemap/TileMap.h"

ENGINE_REGISTER_COMPONENT(engine::TileMapCollider)

namespace engine {

// For a lower row "##." under an upper row "###", the sweep gives a 2 by 2 block at (0, 0), then a
// single cell at (2, 1).
std::vector<CellRect> MergeCells(int width, int height, const std::vector<bool>& solid) {
  std::vector<bool> taken(solid.size(), false);
  auto at = [&](int x, int y) { return static_cast<size_t>(y * width + x); };
  auto free = [&](int x, int y) { return solid[at(x, y)] && !taken[at(x, y)]; };
  std::vector<CellRect> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!free(x, y)) continue;
      int w = 1;
      while (x + w < width && free(x + w, y)) ++w;
      int h = 1;
      // A row joins only if all w cells are free; when one is not, grow turns false and the step
      // skips ++h, so the failed row is not counted.
      for (bool grow = true; grow && y + h < height; grow && ++h) {
        for (int i = 0; i < w; ++i)
          if (!free(x + i, y + h)) {
            grow = false;
            break;
          }
      }
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) taken[at(x + i, y + j)] = true;
      out.push_back({x, y, w, h});
    }
  return out;
}

void TileMapCollider::Fields(FieldList& f) { f.Add("material", &TileMapCollider::material); }

void TileMapCollider::Awake() { Rebuild(); }

void TileMapCollider::Rebuild() {
  for (const auto& b : boxes_)
    if (b) Destroy(b.Get());
  boxes_.clear();
  const TileMap* map = GetComponent<TileMap>();
  if (!map) return;
  const int w = map->Width(), h = map->Height();
  std::vector<bool> solid(static_cast<size_t>(w * h), false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const TileMap::Tile* t = map->TileAt({x, y});
      solid[static_cast<size_t>(y * w + x)] = t && t->solid;
    }
  for (const CellRect& r : MergeCells(w, h, solid)) {
    auto* box = obj().AddComponent<BoxCollider>();
    const Vec2 lo = map->CellToLocal({r.x, r.y}), hi = map->CellToLocal({r.x + r.w - 1, r.y + r.h - 1});
    // The midpoint of the two corner cells' centres is the block's centre.
    box->offset = (lo + hi) * 0.5f;
    box->size = {r.w * map->cellSize, r.h * map->cellSize};
    box->material = material;
    boxes_.emplace_back(box);
  }
}

}  // namespace engine
