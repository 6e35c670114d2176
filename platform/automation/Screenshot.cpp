/*
 * Copies the renderer's current output into a temporary surface and saves it as a PNG, creating
 * the parent folder if needed. It has to run after drawing and before the frame is presented,
 * since the back buffer's contents are not dependable after that.
 */
#include "platform/automation/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/log/Log.h"

namespace engine {

bool Screenshot::Save(SDL_Renderer* renderer, const std::string& file) {
  if (!renderer) {
    Log::Error("No renderer to take a screenshot from");
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  // The requested format matches the surface's, so the pixels can be copied in without conversion.
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  if (ok) {
    std::error_code ec;
    std::filesystem::path p(file);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    ok = IMG_SavePNG(s, file.c_str()) == 0;
  }
  if (!ok) Log::Error("Could not write the screenshot " + file + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
