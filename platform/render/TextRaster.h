#pragma once
// A text rendered to pixels once and kept until the text or its look changes.
// Glyphs of runs without a colour of their own are white, so the label's
// colour costs nothing; the outline is a second white picture drawn behind
// the glyphs in the outline colour.
#include <SDL.h>

#include "platform/render/TextLayout.h"

namespace engine {

class TextRaster {
 public:
  TextRaster() = default;
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // Renders again only when the style differs from the last one; true when it did.
  bool Update(const TextStyle& style);
  // Picture size in pixels, outline margin included.
  int Width() const { return fill_ ? fill_->w : 0; }
  int Height() const { return fill_ ? fill_->h : 0; }
  int Outline() const { return style_.outline; }
  const TextLayout& Layout() const { return layout_; }
  const SDL_Surface* FillPixels() const { return fill_; }
  const SDL_Surface* OutlinePixels() const { return outline_; }
  // Textures on `r` (made again after a render or a renderer change).
  SDL_Texture* FillTexture(SDL_Renderer* r);
  SDL_Texture* OutlineTexture(SDL_Renderer* r);
  // Times the pixels were rendered (cache checks, benchmarks).
  int RenderCount() const { return renders_; }

 private:
  void Free();
  void DropTextures();
  TextStyle style_;
  TextLayout layout_;
  bool rendered_ = false;
  int renders_ = 0;
  SDL_Surface* fill_ = nullptr;
  SDL_Surface* outline_ = nullptr;
  SDL_Texture* fillTex_ = nullptr;
  SDL_Texture* outlineTex_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  unsigned gen_ = 0;
};

}  // namespace engine
