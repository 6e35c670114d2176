#pragma once
// Draws a renderer only inside or only outside the sprite masks. One solid
// rectangle mask on screen is a clip rectangle (cheap enough to rescale every
// frame); anything else is drawn into a scratch target, read back, cut by the
// masks' alpha cut-off pixel by pixel and put on screen with the renderer's
// blending. Works the same on the software and the GPU renderers.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SoftImage.h"

namespace engine {

class Renderer;
class Sprite;
class SpriteMask;

class MaskCompositor {
 public:
  ~MaskCompositor();
  void DrawMasked(const RenderContext& ctx, Renderer& r, const Rect& screenBounds,
                  const std::vector<SpriteMask*>& masks);
  // The renderer changed: its textures are gone with it.
  void Forget();

 private:
  // Which screen pixels a mask covers, kept while the mask stays as it is.
  struct Coverage {
    bool valid = false;
    const Sprite* sprite = nullptr;
    int raster = 0;
    float cutoff = 0;
    Affine screenToLocal;
    Rect local;
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> bits;
  };
  const Coverage& CoverageOf(const SpriteMask* mask, const Affine& screenToLocal, const Rect& screen);
  bool Ensure(SDL_Renderer* r, int w, int h);
  SDL_Texture* target_ = nullptr;
  SDL_Texture* result_ = nullptr;
  int texW_ = 0, texH_ = 0;
  std::vector<Uint32> pixels_;
  SoftImage scratch_;
  std::vector<uint8_t> covered_;
  std::unordered_map<const SpriteMask*, Coverage> coverage_;  // the software path's picture of the masked renderer
};

}  // namespace engine
