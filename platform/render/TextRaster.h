#pragma once
// A text rendered to pixels once and kept until the text or its look changes.
// The glyphs are white so that colour changes cost nothing; the outline is a
// second picture drawn behind them.
#include <SDL.h>

#include <string>

#include "platform/render/Fonts.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string text;
  int pixelSize = 32;
  int outline = 0;      // pixels, 0 = none
  int wrapWidth = 0;    // pixels, 0 = only at line breaks
  TextAlign align = TextAlign::Center;  // of wrapped lines among themselves
  std::string language; // hint for the script ("fa", "ko")
  bool operator==(const TextStyle&) const = default;
};

class TextRaster {
 public:
  TextRaster() = default;
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // Renders again only when the style differs from the last one; true when it did.
  bool Update(const TextStyle& style);
  int Width() const { return fill_ ? fill_->w : 0; }
  int Height() const { return fill_ ? fill_->h : 0; }
  int Outline() const { return style_.outline; }
  TextScript Script() const { return script_; }
  const SDL_Surface* FillPixels() const { return fill_; }
  // Textures on `r` (made again after a render).
  SDL_Texture* FillTexture(SDL_Renderer* r);
  SDL_Texture* OutlineTexture(SDL_Renderer* r);

 private:
  void Free();
  TextStyle style_;
  bool rendered_ = false;
  TextScript script_ = TextScript::Latin;
  SDL_Surface* fill_ = nullptr;
  SDL_Surface* outline_ = nullptr;
  SDL_Texture* fillTex_ = nullptr;
  SDL_Texture* outlineTex_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  unsigned gen_ = 0;
};

}  // namespace engine
