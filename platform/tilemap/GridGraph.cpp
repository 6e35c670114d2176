/*
 * Holds a grid of walkable and blocked cells, converts it to and from text, and answers path and
 * reachability questions over four-way steps. FindPath is an A* search whose cost, parent and
 * stamp arrays and heap are kept in the graph between calls. Although const, it writes to them, so
 * searches on one graph must run one at a time.
 */
#include "platform/tilemap/GridGraph.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace engine {

GridGraph::GridGraph(int width, int height, bool walkable)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      walkable_(static_cast<size_t>(width_) * static_cast<size_t>(height_), walkable ? 1 : 0) {}

std::optional<GridGraph> GridGraph::Parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<GridGraph> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::istringstream in(text);
  std::string word;
  int w = 0, h = 0;
  if (!(in >> word >> w >> h) || word != "grid") return fail("expected \"grid W H\"");
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return fail("bad size " + std::to_string(w) + " x " + std::to_string(h));
  GridGraph g(w, h);
  std::string row;
  for (int r = 0; r < h; ++r) {
    if (!(in >> row)) return fail("only " + std::to_string(r) + " of " + std::to_string(h) + " rows");
    if (static_cast<int>(row.size()) != w)
      return fail("row " + std::to_string(r) + " has " + std::to_string(row.size()) + " cells, not " + std::to_string(w));
    // Text lists the top row first while y grows upwards: with h = 3, row 0 fills y = 2.
    // Characters other than '.' mean blocked. Serialize walks y downwards to match.
    for (int x = 0; x < w; ++x) g.SetWalkable({x, h - 1 - r}, row[static_cast<size_t>(x)] == '.');
  }
  return g;
}

std::string GridGraph::Serialize() const {
  std::string out = "grid " + std::to_string(width_) + " " + std::to_string(height_) + "\n";
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) out += Walkable({x, y}) ? '.' : '#';
    out += '\n';
  }
  return out;
}

void GridGraph::SetWalkable(Cell c, bool w) {
  if (InBounds(c)) walkable_[Index(c)] = w ? 1 : 0;
}

int GridGraph::WalkableCount() const { return static_cast<int>(std::count(walkable_.begin(), walkable_.end(), 1)); }

namespace {
constexpr Cell kSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
}

std::vector<Cell> GridGraph::FindPath(Cell start, Cell goal) const {
  if (!Walkable(start) || !Walkable(goal)) return {};
  if (start == goal) return {start};
  const size_t n = walkable_.size();
  // The buffers are rebuilt only when the cell count differs. Otherwise a cell's cost and parent
  // count only if its stamp equals the current search number, which saves clearing the arrays for
  // each search.
  if (cost_.size() != n) {
    cost_.assign(n, 0);
    from_.assign(n, -1);
    stamp_.assign(n, 0);
    search_ = 0;
  }
  if (++search_ == 0) {  // the stamps wrapped: start them again
    std::fill(stamp_.begin(), stamp_.end(), 0);
    search_ = 1;
  }
  // Steps cost 1 and go four ways, so this distance never exceeds the real one; that is why the
  // search may stop when the goal is first popped.
  auto h = [&](int x, int y) { return std::abs(x - goal.x) + std::abs(y - goal.y); };
  // A min-heap on (f, h, order): ties go to the cell nearer the goal, then the one found first.
  auto later = [](const Open& a, const Open& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.order > b.order;
  };
  heap_.clear();
  uint32_t order = 0;
  const int si = static_cast<int>(Index(start)), gi = static_cast<int>(Index(goal));
  stamp_[static_cast<size_t>(si)] = search_;
  cost_[static_cast<size_t>(si)] = 0;
  from_[static_cast<size_t>(si)] = -1;
  heap_.push_back({h(start.x, start.y), h(start.x, start.y), order++, si});
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Open cur = heap_.back();
    heap_.pop_back();
    const size_t ci = static_cast<size_t>(cur.cell);
    const int g = cost_[ci];
    // f - h is the cost at the time of pushing. A cell pushed with f 9 and h 3 had cost 6; if its
    // cost has since dropped to 4, this entry is skipped.
    if (cur.f - cur.h != g) continue;  // a stale entry: a shorter way was found later
    if (cur.cell == gi) break;
    const int cx = cur.cell % width_, cy = cur.cell / width_;
    for (Cell s : kSteps) {
      Cell nb{cx + s.x, cy + s.y};
      if (!Walkable(nb)) continue;
      const size_t ni = Index(nb);
      // An equally long way found later does not replace the first, so the result for a given grid
      // is repeatable.
      if (stamp_[ni] == search_ && cost_[ni] <= g + 1) continue;
      stamp_[ni] = search_;
      cost_[ni] = g + 1;
      from_[ni] = cur.cell;
      const int hn = h(nb.x, nb.y);
      heap_.push_back({g + 1 + hn, hn, order++, static_cast<int>(ni)});
      std::push_heap(heap_.begin(), heap_.end(), later);
    }
  }
  // The goal carries this search's stamp only if some step reached it; without it the parent links
  // would be left over from an earlier search.
  if (stamp_[static_cast<size_t>(gi)] != search_) return {};
  std::vector<Cell> path;
  // Follows parents from the goal back to the start, whose parent is -1. With a width of 10, index
  // 23 decodes to x 3, y 2.
  for (int i = gi; i >= 0; i = from_[static_cast<size_t>(i)]) path.push_back({i % width_, i / width_});
  std::reverse(path.begin(), path.end());
  return path;
}

// Flood fill that counts the start cell too. Cells are marked when pushed, not when popped, so a
// cell with several open neighbours is still counted once.
int GridGraph::ReachableCount(Cell start) const {
  if (!Walkable(start)) return 0;
  std::vector<uint8_t> seen(walkable_.size(), 0);
  std::vector<Cell> todo{start};
  seen[Index(start)] = 1;
  int count = 0;
  while (!todo.empty()) {
    Cell c = todo.back();
    todo.pop_back();
    ++count;
    for (Cell s : kSteps) {
      Cell nb{c.x + s.x, c.y + s.y};
      if (Walkable(nb) && !seen[Index(nb)]) {
        seen[Index(nb)] = 1;
        todo.push_back(nb);
      }
    }
  }
  return count;
}

}  // namespace engine
