#pragma once
// The triangles of a wide polyline in screen pixels, for line and trail
// renderers: mitred joins (bevelled when the turn is sharp), optional round
// ends, width and colour per point with colours blended along the strip.
#include <SDL.h>

#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct PolylinePoint {
  Vec2 pos;           // screen pixels
  float width = 1;    // pixels
  SDL_Color color{255, 255, 255, 255};
};

class PolylineMesh {
 public:
  // Replaces the mesh. Points closer than a tenth of a pixel to the previous
  // one are skipped; fewer than two distinct points give no triangles.
  void Build(const std::vector<PolylinePoint>& points, int capSegments = 0, bool loop = false);
  void Draw(SDL_Renderer* r, SDL_BlendMode blend) const;
  bool Empty() const { return indices_.empty(); }
  const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }

 private:
  void AddCap(Vec2 centre, Vec2 outward, float halfWidth, SDL_Color c, int segments);
  std::vector<PolylinePoint> pts_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
