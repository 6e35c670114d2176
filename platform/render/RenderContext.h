#pragma once
// What a renderer needs to draw one frame: the SDL renderer and the mapping
// from world units to the pixels of the current target.
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"

struct SDL_Renderer;

namespace engine {

struct RenderContext {
  SDL_Renderer* renderer = nullptr;
  Affine worldToScreen;       // world units -> target pixels
  float pixelsPerUnit = 96;   // screen pixels per world unit (for raster sizes)
  int width = 0, height = 0;  // target size in pixels
  // Masked renderers draw into a scratch target with plain blending and are
  // combined afterwards with their own mode.
  std::optional<BlendMode> blendOverride;
  BlendMode Blend(BlendMode own) const { return blendOverride ? *blendOverride : own; }
};

}  // namespace engine
