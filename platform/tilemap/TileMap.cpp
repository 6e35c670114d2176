/*
 * Turns the text rows into a grid of legend indices and answers cell, position and graph queries
 * from it. Parsing is lazy: queries go through EnsureParsed, so they work before Awake has run,
 * and the grid then stays cached until Rebuild. Positions hang on LocalRect, which centres the
 * grid on the object; both directions of the cell conversion measure from its lower-left corner.
 */
#include "platform/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(engine::TileMap)

namespace engine {

void TileMap::Tile::Fields(FieldList& f) {
  f.Add("key", &Tile::key)
      .Add("name", &Tile::name)
      .Add("sprite", &Tile::sprite)
      .Add("solid", &Tile::solid)
      .Add("overdraw", &Tile::overdraw)
      .Add("layer", &Tile::layer);
}

void TileMap::Fields(FieldList& f) {
  f.Add("cellSize", &TileMap::cellSize).Add("legend", &TileMap::legend).Add("rows", &TileMap::rows);
}

void TileMap::Awake() { Rebuild(); }

void TileMap::Rebuild() {
  parsed_ = false;
  ++version_;
  EnsureParsed();
}

void TileMap::EnsureParsed() const {
  if (parsed_) return;
  parsed_ = true;
  height_ = static_cast<int>(rows.size());
  width_ = 0;
  for (const auto& r : rows) width_ = std::max(width_, static_cast<int>(r.size()));
  cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), -1);
  for (int r = 0; r < height_; ++r) {
    const std::string& row = rows[static_cast<size_t>(r)];
    // Text runs downwards and y upwards, so the rows are flipped: with 3 rows, rows[0] fills y = 2
    // and rows[2] fills y = 0. A row shorter than the widest leaves its right end at -1.
    const int y = height_ - 1 - r;
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const char ch = row[static_cast<size_t>(x)];
      // The first entry with a matching key wins when two share a character; a key that is empty
      // or longer than one character matches nothing.
      for (size_t i = 0; i < legend.size(); ++i)
        if (legend[i].key.size() == 1 && legend[i].key[0] == ch) {
          cells_[static_cast<size_t>(y * width_ + x)] = static_cast<int>(i);
          break;
        }
    }
  }
}

int TileMap::Width() const {
  EnsureParsed();
  return width_;
}

int TileMap::Height() const {
  EnsureParsed();
  return height_;
}

bool TileMap::InBounds(Cell c) const {
  EnsureParsed();
  return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_;
}

const TileMap::Tile* TileMap::TileAt(Cell c) const {
  if (!InBounds(c)) return nullptr;
  // The cached number indexes the legend as it is now, so removing or reordering legend entries
  // needs a Rebuild before the next query.
  int i = cells_[static_cast<size_t>(c.y * width_ + c.x)];
  return i < 0 ? nullptr : &legend[static_cast<size_t>(i)];
}

Rect TileMap::LocalRect() const {
  EnsureParsed();
  float w = width_ * cellSize, h = height_ * cellSize;
  return {-w / 2, -h / 2, w, h};
}

Vec2 TileMap::CellToLocal(Cell c) const {
  Rect r = LocalRect();
  return {r.x + (c.x + 0.5f) * cellSize, r.y + (c.y + 0.5f) * cellSize};
}

Vec2 TileMap::CellToWorld(Cell c) const { return obj().TransformPoint(CellToLocal(c)); }

Cell TileMap::WorldToCell(Vec2 world) const {
  Vec2 p = obj().InverseTransformPoint(world);
  Rect r = LocalRect();
  if (cellSize <= 0) return {0, 0};
  // Floor, not a plain cast, which rounds towards zero: half a cell left of the map is -0.5 and
  // must become -1, not cell 0.
  return {static_cast<int>(std::floor((p.x - r.x) / cellSize)), static_cast<int>(std::floor((p.y - r.y) / cellSize))};
}

bool TileMap::CellBounds(Cell& min, Cell& max) const {
  EnsureParsed();
  bool any = false;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (cells_[static_cast<size_t>(y * width_ + x)] >= 0) {
        // The first tile found seeds both corners; without any tile they keep the caller's values.
        if (!any) min = max = {x, y};
        min = {std::min(min.x, x), std::min(min.y, y)};
        max = {std::max(max.x, x), std::max(max.y, y)};
        any = true;
      }
  return any;
}

GridGraph TileMap::ToGraph(const std::string& name) const {
  EnsureParsed();
  GridGraph g(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Tile* t = TileAt({x, y});
      g.SetWalkable({x, y}, t && (name.empty() || t->name == name));
    }
  return g;
}

}  // namespace engine
