/*
 * Renders engine frames into an SDL surface in memory and reads the pixels back. The target owns
 * the surface and the renderer that draws into it. Building one also sets the global screen size,
 * which its destructor leaves as it is, so the test has to restore it.
 */
#pragma once
// A small software-rendered frame for pixel checks.
#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/View.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/Sprite.h"

#include <cstdlib>
#include <memory>

namespace engine::test {

class OffscreenTarget {
 public:
  OffscreenTarget(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SoftCanvas::Attach(renderer, surface);  // drawn as headless runs draw
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    View::SetScreenSize(w, h);
  }
  // Order matters: the engine lets go of the renderer while it is still valid, and the surface
  // goes last because the renderer draws into it.
  ~OffscreenTarget() {
    RenderSystem::Instance().ForgetRenderer();
    SoftCanvas::Detach(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Frame() { Engine::Frame(1 / 60.f, renderer); }
  void DrawOnly() { Engine::Draw(renderer); }
  // r, g, b, a of a pixel.
  SDL_Color At(int x, int y) const {
    // pitch is in bytes, so the row is found on a byte pointer before the cast to 32-bit pixels.
    // ARGB8888 keeps alpha in the top byte: 0xFFFF0000 reads as opaque red.
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    Uint32 p = row[x];
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
  }
  // Alpha is not compared.
  bool IsNear(int x, int y, SDL_Color want, int tolerance = 12) const {
    SDL_Color c = At(x, y);
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// A w x h sprite of one colour, made in code.
inline std::shared_ptr<Sprite> SolidSprite(Color c, int w = 8, int h = 8, float ppu = 8) {
  // The sprite is w / ppu units wide, so the defaults give 8 / 8 = 1.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                        static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255)));
  auto sp = Sprite::FromSurface(s, {0.5f, 0.5f}, ppu);
  SDL_FreeSurface(s);
  return sp;
}

}  // namespace engine::test
