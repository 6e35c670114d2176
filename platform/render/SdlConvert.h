#pragma once
// Engine drawing values in SDL's terms, for the render module's own sources.
#include <SDL.h>

#include "platform/core/DrawTarget.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"

namespace engine {

inline SDL_BlendMode ToSdlBlend(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;
  }
}

inline SDL_Color ToSdlColor(Color c) {
  auto b = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

inline SDL_Renderer* SdlRendererOf(DrawTarget t) { return static_cast<SDL_Renderer*>(t.Native()); }

}  // namespace engine
