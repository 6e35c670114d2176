#pragma once
// A grid of walkable cells and the shortest way across it. No engine objects:
// the graph is cells only; TileMap gives them a place in the world.
// Paths step between the four neighbours; A* with the Manhattan distance, and
// a fixed tie order (lower estimate to the goal first, then the cell found
// first; neighbours right, up, left, down), so the same maze always gives the
// same path.
//
// Serialized form (the maze's graph data), one line per row, top row first:
//   grid 5 3
//   #####
//   #...#
//   #####
// '.' is walkable, anything else is not.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Cell {
  int x = 0, y = 0;  // x to the right, y upwards, (0, 0) the lower-left cell
  friend constexpr bool operator==(Cell a, Cell b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(Cell a, Cell b) { return !(a == b); }
};

class GridGraph {
 public:
  GridGraph() = default;
  GridGraph(int width, int height, bool walkable = false);

  // Null with a reason in `error` when the text is not a graph.
  static std::optional<GridGraph> Parse(const std::string& text, std::string* error = nullptr);
  std::string Serialize() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool InBounds(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  bool Walkable(Cell c) const { return InBounds(c) && walkable_[Index(c)] != 0; }
  void SetWalkable(Cell c, bool w);
  int WalkableCount() const;

  // Cells from start to goal, both included; empty when there is no way or
  // either end is blocked. Start == goal gives that one cell.
  std::vector<Cell> FindPath(Cell start, Cell goal) const;
  // Every walkable cell that can be reached from start (start included when walkable).
  int ReachableCount(Cell start) const;

 private:
  size_t Index(Cell c) const { return static_cast<size_t>(c.y) * static_cast<size_t>(width_) + static_cast<size_t>(c.x); }
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> walkable_;
  // Scratch of the search, kept between calls so a re-plan allocates nothing.
  mutable std::vector<int> cost_, from_;
  mutable std::vector<uint32_t> stamp_;
  mutable uint32_t search_ = 0;
  struct Open {
    int f, h;
    uint32_t order;
    int cell;
  };
  mutable std::vector<Open> heap_;
};

}  // namespace engine
