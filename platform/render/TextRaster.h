#pragma once
// A text rendered to pixels once and kept until the text or its look changes.
// Glyphs of runs without a colour of their own are white and the outline is a
// second white picture; the texture drawn combines both in the label's
// colours (made again only when a colour changes), so that a frame copies one
// picture without colour modulation, the cheapest copy of the software renderer.
#include "platform/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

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
  int Width() const;
  int Height() const;
  int Outline() const { return style_.outline; }
  const TextLayout& Layout() const { return layout_; }
  const SDL_Surface* FillPixels() const { return fill_; }
  const SDL_Surface* OutlinePixels() const { return outline_; }
  // The text in these colours (glyphs times `fill`, outline in `outline`
  // behind them) as a texture on `r`; kept while the pixels, the colours and
  // the renderer stay the same.
  SDL_Texture* Texture(SDL_Renderer* r, Color fill, Color outline);
  // Times the pixels were rendered (cache checks, benchmarks).
  int RenderCount() const { return renders_; }

 private:
  void Free();
  void DropTextures();
  void Tint(Color fill, Color outline);
  TextStyle style_;
  TextLayout layout_;
  bool rendered_ = false;
  int renders_ = 0;
  SDL_Surface* fill_ = nullptr;
  SDL_Surface* outline_ = nullptr;
  SDL_Surface* tinted_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Color tintFill_, tintOutline_;
  bool tintValid_ = false;
  SDL_Renderer* owner_ = nullptr;
  unsigned gen_ = 0;
};

}  // namespace engine
