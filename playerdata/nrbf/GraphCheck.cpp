/*
 * Walks the graph depth first with an explicit stack and measures how tall the chain below each
 * node is. The height map doubles as the visited set: a node is marked kOnPath when entered and
 * gets its height when its children are done. Meeting a marked node again means a cycle, while
 * meeting a finished one just reuses its height.
 */
#include "playerdata/nrbf/GraphCheck.h"

#include <algorithm>
#include <unordered_map>

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/Limits.h"

namespace Nrbf {

namespace {

struct Frame {
  const Value* node;
  size_t next = 0;  // next child to look at
  int height = 0;   // tallest child seen so far
};

// The i-th value held by an object or array node, or null past the end.
const Value* Child(const Value& node, size_t i) {
  if (auto* o = node.AsObject().get()) return i < o->Members().size() ? &o->Members()[i].value : nullptr;
  auto* a = node.AsArray().get();
  return i < a->Size() ? &a->Elements()[i] : nullptr;
}

constexpr int kOnPath = -1;

}  // namespace

std::optional<Error> GraphCheck::Check(const std::vector<Value>& starts) {
  std::unordered_map<const void*, int> height;  // finished nodes, or kOnPath while on the walk
  height.reserve(starts.size() * 2);
  std::vector<Frame> path;
  for (const Value& start : starts) {
    if (!start.Node() || height.count(start.Node())) continue;
    height[start.Node()] = kOnPath;
    path.push_back(Frame{&start});
    while (!path.empty()) {
      // This reference dies when path grows, so nothing may use it after the push_back below.
      Frame& top = path.back();
      const Value* child = Child(*top.node, top.next);
      if (child) {
        ++top.next;
        const void* n = child->Node();
        if (!n) continue;
        auto it = height.find(n);
        if (it == height.end()) {
          // With 64 nodes on the path, this child would be the 65th.
          if (static_cast<int>(path.size()) >= Limits::kMaxDepth)
            return Error(ErrorCode::TooDeep, "objects nest deeper than " + std::to_string(Limits::kMaxDepth));
          height[n] = kOnPath;
          path.push_back(Frame{child});
        } else if (it->second == kOnPath) {
          return Error(ErrorCode::Cycle, "an object refers back to itself through its members");
        } else {
          top.height = std::max(top.height, it->second);
        }
        continue;
      }
      const int h = top.height + 1;
      // The path length misses chains below finished nodes: a new parent of a finished node of
      // height 64 gets 65 and is refused here.
      if (h > Limits::kMaxDepth)
        return Error(ErrorCode::TooDeep, "objects nest deeper than " + std::to_string(Limits::kMaxDepth));
      height[top.node->Node()] = h;
      path.pop_back();
      if (!path.empty()) path.back().height = std::max(path.back().height, h);
    }
  }
  return std::nullopt;
}

}  // namespace Nrbf
