/*
 * Opens the SDL target that frames are drawn to, reports its size, presents it and tears it down
 * again. Open takes one of two routes: an in-memory surface with a software renderer for headless
 * runs, or a window with its own renderer otherwise. Both end in the same renderer_, so sizing and
 * presenting need not know which was taken. Close works from whichever handles are set, which lets
 * it clean up after an Open that stopped halfway.
 */
#include "platform/runtime/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/SoftCanvas.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Options.h"

namespace engine {

Display::~Display() { Close(); }

bool Display::Open(const std::string& title, const AppOptions& o, std::string& error) {
  if (o.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A driver already named in the environment is kept; the dummy one is only the default.
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  // Set before the later steps can fail, so Close still shuts SDL down when the window or renderer
  // cannot be made.
  sdl_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (o.headless) {
    // Headless draws into a plain surface: an offscreen window's present costs
    // ~10 ms a frame for nothing anyone sees.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    SoftCanvas::Attach(renderer_, surface_);  // sprites and text blended by the engine itself
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void Display::Close() {
  if (renderer_) {
    // The renderer frees its textures: sprites still cached, freed after it at exit, must not.
    Sprite::RendererChanged();
    SoftCanvas::Detach(renderer_);
    // The headless renderer draws into surface_, so it has to go before the surface is freed.
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  // Cleared handles turn a second Close into a no-op, such as the destructor's after an explicit
  // call.
  renderer_ = nullptr;
  window_ = nullptr;
  surface_ = nullptr;
  if (sdl_) {
    IMG_Quit();
    SDL_Quit();
  }
  sdl_ = false;
}

void Display::OutputSize(int& w, int& h) const {
  w = h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

void Display::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

double Display::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine
