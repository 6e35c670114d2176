/*
 * Clears first and stores last: graph and map are set together, only after parsing and the size
 * check pass, so at loading each graph cell has its place in the map.
 */
#include "platform/tilemap/GridPathService.h"

#include "platform/log/Log.h"

namespace engine {

bool GridPathService::Load(const std::string& bytes, TileMap* map) {
  Clear();
  std::string why;
  auto g = GridGraph::Parse(bytes, &why);
  if (!g) {
    Log::Error("Path graph not loaded: " + why);
    return false;
  }
  if (!map || map->Width() != g->Width() || map->Height() != g->Height()) {
    Log::Error("Path graph not loaded: its size does not match the tile map");
    return false;
  }
  graph_ = std::move(*g);
  map_ = map;
  return true;
}

void GridPathService::Clear() {
  graph_.reset();
  map_ = nullptr;
}

}  // namespace engine
