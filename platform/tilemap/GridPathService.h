#pragma once
// The path-finding service: one active grid graph, placed in the world by the
// tile map it belongs to. A maze loads its serialized graph when it is built;
// every GridAgent plans on whatever graph is active.
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tilemap/GridGraph.h"
#include "platform/tilemap/TileMap.h"

namespace engine {

class GridPathService {
 public:
  // Reads the graph from its serialized bytes; its cells are those of `map`
  // (same width and height). False, with an error line, when the bytes are not
  // a graph or do not fit the map; the active graph is then cleared.
  static bool Load(const std::string& bytes, TileMap* map);
  static void Clear();
  static const GridGraph* Active() { return graph_ ? &*graph_ : nullptr; }
  static TileMap* Map() { return map_.Get(); }
  // Null while no graph is active or its map is gone.
  static bool Ready() { return graph_ && map_; }

 private:
  static inline std::optional<GridGraph> graph_;
  static inline Ref<TileMap> map_;
};

}  // namespace engine
