#pragma once
// Walls for a TileMap: the solid tiles are merged into as few rectangles as a
// greedy sweep finds (runs along a row, grown upwards while the rows above
// match), and each rectangle becomes one box collider on the map's object.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/tilemap/GridGraph.h"

namespace engine {


// A block of cells: lower-left cell and size in cells.
struct CellRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// Covers every true cell exactly once with rectangles (no engine objects).
std::vector<CellRect> MergeCells(int width, int height, const std::vector<bool>& solid);

class TileMapCollider : public Component {
 public:
  PhysicsMaterial material{0, 0};
  static void Fields(FieldList& f);

  void Awake() override;
  // Removes the boxes made before and makes them again from the map.
  void Rebuild();
  const std::vector<Ref<BoxCollider>>& Boxes() const { return boxes_; }

 private:
  std::vector<Ref<BoxCollider>> boxes_;
};

}  // namespace engine
