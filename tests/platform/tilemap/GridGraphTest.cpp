/*
 * Checks path finding on small text mazes, the text form of the grid, and the merging of solid
 * cells into rectangles. Mazes are drawn as rows of characters, '#' for wall and '.' for open
 * floor, and go through the same parser that the round-trip test covers. Paths are judged by
 * length, ends and connectedness, except where the test is about ties and compares whole paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tilemap/GridGraph.h"
#include "platform/tilemap/TileMapCollider.h"

namespace {

using engine::Cell;
using engine::GridGraph;

// The width comes from the first row, so there must be at least one. A maze that fails to parse
// marks the test failed and yields an empty graph instead of dereferencing nothing.
GridGraph Maze(const std::vector<std::string>& rows) {
  std::string text = "grid " + std::to_string(rows[0].size()) + " " + std::to_string(rows.size()) + "\n";
  for (const auto& r : rows) text += r + "\n";
  auto g = GridGraph::Parse(text);
  EXPECT_TRUE(g.has_value());
  return g ? *g : GridGraph();
}

// A distance of exactly 1 rules out diagonal steps, jumps and repeated cells. An empty path
// passes, so callers check for that first.
bool Connected(const std::vector<Cell>& path, const GridGraph& g) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (!g.Walkable(path[i])) return false;
    if (i && std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y) != 1) return false;
  }
  return true;
}

TEST(GridGraphTest, FindsShortestPathsOrNoneAcrossATableOfMazes) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell start, goal;
    int length;  // cells in the path, 0 for none
  };
  // Cells count y upwards from the last row. In the u-bend y = 1 is the row "#.#.#.#", so the way
  // goes 2 up, 4 across and 2 down: 8 moves, 9 cells with the start included.
  const std::vector<Case> cases = {
      {"straight corridor", {"#####", "#...#", "#####"}, {1, 1}, {3, 1}, 3},
      {"start equals goal", {"###", "#.#", "###"}, {1, 1}, {1, 1}, 1},
      {"walled off", {"#####", "#.#.#", "#####"}, {1, 1}, {3, 1}, 0},
      {"goal on a wall", {"####", "#..#", "####"}, {1, 1}, {3, 1}, 0},
      {"start outside", {"###", "#.#", "###"}, {-1, 5}, {1, 1}, 0},
      {"shut pocket", {"#######", "#.....#", "#.###.#", "#.#.#.#", "#######"}, {1, 1}, {3, 1}, 0},
      {"u-bend", {"#######", "#.....#", "#.###.#", "#.#.#.#", "#######"}, {1, 1}, {5, 1}, 9},
      {"open room", {"......", "......", "......", "......"}, {0, 0}, {5, 3}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridGraph g = Maze(c.rows);
    auto path = g.FindPath(c.start, c.goal);
    EXPECT_EQ(static_cast<int>(path.size()), c.length);
    if (!path.empty()) {
      EXPECT_EQ(path.front(), c.start);
      EXPECT_EQ(path.back(), c.goal);
      EXPECT_TRUE(Connected(path, g));
    }
  }
}

// Many shortest ways across an open room: the tie order picks the same one
// every time, and the same one from a fresh copy of the graph.
TEST(GridGraphTest, TiesAreBrokenTheSameWayEveryTime) {
  // The shortest way takes 7 + 4 = 11 moves, hence 12 cells, and many orders of those moves are
  // equally short.
  GridGraph g = Maze({"........", "........", "........", "........", "........"});
  auto first = g.FindPath({0, 0}, {7, 4});
  ASSERT_EQ(first.size(), 12u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.FindPath({0, 0}, {7, 4}), first);
  GridGraph copy = *GridGraph::Parse(g.Serialize());
  EXPECT_EQ(copy.FindPath({0, 0}, {7, 4}), first);
  // After a search elsewhere the scratch is reused without leaking into the next one.
  g.FindPath({7, 4}, {0, 0});
  EXPECT_EQ(g.FindPath({0, 0}, {7, 4}), first);
}

TEST(GridGraphTest, ParseRefusesBadTextAndRoundTrips) {
  // In turn: no text, no size, a wrong first word, a zero width, a missing row and a row that is
  // too short.
  const char* bad[] = {"", "grid", "maze 2 2\n..\n..", "grid 0 3\n", "grid 3 2\n...\n", "grid 3 2\n...\n..\n"};
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(GridGraph::Parse(text, &why).has_value()) << text;
    EXPECT_FALSE(why.empty());
  }
  const std::string text = "grid 4 3\n####\n#..#\n####\n";
  auto g = GridGraph::Parse(text);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Serialize(), text);
  EXPECT_TRUE(g->Walkable({1, 1}));  // the middle row is y = 1
  EXPECT_FALSE(g->Walkable({0, 1}));
  EXPECT_EQ(g->WalkableCount(), 2);
  EXPECT_EQ(g->ReachableCount({1, 1}), 2);
}

TEST(MergeCellsTest, CoversEverySolidCellOnceWithFewRectangles) {
  const std::vector<std::string> rows = {"#########", "#...#...#", "#.#.#.#.#", "#.#...#.#", "#########"};
  const int w = 9, h = 5;
  std::vector<bool> solid(w * h);
  int cells = 0;
  // Rows are flipped so that y = 0 is the bottom one. The assignment also yields the cell's value,
  // which adds up to 30 solid cells here.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) cells += (solid[y * w + x] = rows[h - 1 - y][x] == '#');
  auto rects = engine::MergeCells(w, h, solid);
  // Counting how often each cell is covered catches gaps, overlaps and rectangles that spill onto
  // open cells.
  std::vector<int> cover(w * h, 0);
  for (const auto& r : rects)
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) ++cover[y * w + x];
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(cover[i], solid[i] ? 1 : 0) << "cell " << i;
  // With 30 solid cells this allows at most 9 rectangles.
  EXPECT_LT(rects.size() * 3, static_cast<size_t>(cells)) << "hardly merged";
  EXPECT_TRUE(engine::MergeCells(3, 2, std::vector<bool>(6, false)).empty());
  EXPECT_EQ(engine::MergeCells(3, 2, std::vector<bool>(6, true)), (std::vector<engine::CellRect>{{0, 0, 3, 2}}));
}

}  // namespace
