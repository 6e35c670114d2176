#pragma once
// Sorting layers by name, drawn in a fixed order from back to front:
// "Background" (-1), "Default" (0), "Overlay" (1), "OverlayFront" (2).
// Objects without renderers rank as Default for pointer hits.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static const std::vector<std::string>& Names();  // back to front
  // Index in the draw order; an unknown name logs a warning once and sorts as "Default".
  static int IndexOf(const std::string& name);
};

}  // namespace engine
