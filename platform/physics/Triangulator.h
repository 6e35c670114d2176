#pragma once
// Cuts a simple polygon outline into triangles (ear clipping). Outlines that
// cross themselves still give triangles that cover them roughly.
#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Triangulator {
 public:
  using Triangle = std::array<Vec2, 3>;  // counter-clockwise
  static std::vector<Triangle> Triangulate(std::vector<Vec2> outline);
  static float SignedArea(const std::vector<Vec2>& outline);
};

}  // namespace engine
