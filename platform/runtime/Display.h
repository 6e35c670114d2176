#pragma once
// Where the frames go: a window with its renderer, or (headless) a plain
// surface drawn by the software renderer. Starts and stops SDL's video.
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct AppOptions;

class Display {
 public:
  ~Display();
  // SDL, the image loader and the window or surface; false with `error` set.
  bool Open(const std::string& title, const AppOptions& o, std::string& error);
  // Closes what Open made, in reverse order (also after a failed Open).
  void Close();
  SDL_Renderer* Renderer() const { return renderer_; }
  // Pixels of the drawing target now (a window may have been resized).
  void OutputSize(int& w, int& h) const;
  void Present();
  // Seconds since the display opened, from the high-resolution counter.
  double Seconds() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool sdl_ = false;
};

}  // namespace engine
