#pragma once
// A map of square cells set in scene data: a legend names the tiles (one
// character each, with its SVG picture) and `rows` spell the map, top row
// first; a space or a character the legend lacks is a cell without a tile.
// Floor and walls can share one map (and be drawn as one picture): a tile's
// `layer` orders the drawing and its `overdraw` its size.
// The map is centred on its object: cell (0, 0) is the lower-left one, and
// the object's position, turn and scale place it in the world.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/tilemap/GridGraph.h"

namespace engine {

class TileMap : public Component {
 public:
  struct Tile {
    std::string key;   // one character used in `rows`
    std::string name;  // "floor", "wall"
    Asset<Sprite> sprite;
    bool solid = false;  // TileMapCollider makes walls of solid tiles
    // Drawing: this tile's own overdraw instead of the renderer's (0: the
    // renderer's), and its layer: every tile of a lower layer is drawn first.
    float overdraw = 0;
    int layer = 0;
    static void Fields(FieldList& f);
  };

  float cellSize = 1;
  std::vector<Tile> legend;
  std::vector<std::string> rows;  // top row first; all rows as wide as the widest
  static void Fields(FieldList& f);

  void Awake() override;

  int Width() const;
  int Height() const;
  bool InBounds(Cell c) const;
  bool HasTile(Cell c) const { return TileAt(c) != nullptr; }
  const Tile* TileAt(Cell c) const;
  // The cell under a world point (it may be out of bounds).
  Cell WorldToCell(Vec2 world) const;
  // The centre of a cell, in the world and in the map's own space.
  Vec2 CellToWorld(Cell c) const;
  Vec2 CellToLocal(Cell c) const;
  // The smallest box of cells that holds every tile: lower-left and upper-right
  // cells; false for a map without tiles.
  bool CellBounds(Cell& min, Cell& max) const;
  // The map's outline in its own space.
  Rect LocalRect() const;
  // Cells with a tile of `name` (or any tile when empty) walkable, the rest not.
  GridGraph ToGraph(const std::string& name = {}) const;

  // The rows were edited by code: read them again.
  void Rebuild();
  // Changes whenever the rows are read again (drawers keep what they made from them until then).
  unsigned Version() const { return version_; }

 private:
  void EnsureParsed() const;
  mutable std::vector<int> cells_;  // legend index per cell, -1 empty; row-major from the bottom
  mutable int width_ = 0, height_ = 0;
  mutable bool parsed_ = false;
  unsigned version_ = 0;
};

}  // namespace engine
