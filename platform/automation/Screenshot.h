#pragma once
// Writes what the renderer holds right now (the frame a child sees) as a PNG.
#include <string>

struct SDL_Renderer;

namespace engine {

class Screenshot {
 public:
  static bool Save(SDL_Renderer* renderer, const std::string& file);
};

}  // namespace engine
