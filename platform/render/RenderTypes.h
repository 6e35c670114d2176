#pragma once
// Small enumerations shared by every drawn thing, with their names for scene files.
#include <SDL.h>

#include "platform/core/Field.h"
#include "platform/core/Math.h"

namespace engine {

enum class BlendMode { Normal, Additive, Multiply };
// How a renderer reacts to sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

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

}  // namespace engine

ENGINE_ENUM_NAMES(engine::BlendMode, "Normal", "Additive", "Multiply")
ENGINE_ENUM_NAMES(engine::MaskInteraction, "None", "VisibleInsideMask", "VisibleOutsideMask")
