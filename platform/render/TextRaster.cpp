#include "platform/render/TextRaster.h"

#include <SDL_ttf.h>

#include "platform/log/Log.h"
#include "platform/render/RenderGeneration.h"

namespace engine {
namespace {
SDL_Surface* RenderWhite(TTF_Font* f, const TextStyle& st) {
  TTF_SetFontWrappedAlign(f, st.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                             : st.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, st.text.c_str(), white, static_cast<Uint32>(st.wrapWidth));
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

TextRaster::~TextRaster() { Free(); }

void TextRaster::Free() {
  if (gen_ == RenderGeneration::Current()) {
    if (fillTex_) SDL_DestroyTexture(fillTex_);
    if (outlineTex_) SDL_DestroyTexture(outlineTex_);
  }
  fillTex_ = outlineTex_ = nullptr;
  if (fill_) SDL_FreeSurface(fill_);
  if (outline_) SDL_FreeSurface(outline_);
  fill_ = outline_ = nullptr;
}

bool TextRaster::Update(const TextStyle& st) {
  if (rendered_ && st == style_) return false;
  Free();
  style_ = st;
  rendered_ = true;
  if (st.text.empty() || st.pixelSize <= 0) return true;
  script_ = Fonts::Detect(st.text, st.language);
  TTF_Font* f = Fonts::Get(script_, st.pixelSize);
  if (!f) return true;
  fill_ = RenderWhite(f, st);
  if (!fill_) Log::Error(std::string("Cannot render the text '") + st.text + "': " + TTF_GetError());
  if (fill_ && st.outline > 0)
    if (TTF_Font* of = Fonts::Get(script_, st.pixelSize, st.outline)) outline_ = RenderWhite(of, st);
  return true;
}

SDL_Texture* TextRaster::FillTexture(SDL_Renderer* r) {
  if (owner_ != r || gen_ != RenderGeneration::Current()) {
    if (gen_ == RenderGeneration::Current()) {
      if (fillTex_) SDL_DestroyTexture(fillTex_);
      if (outlineTex_) SDL_DestroyTexture(outlineTex_);
    }
    fillTex_ = outlineTex_ = nullptr;
    owner_ = r;
    gen_ = RenderGeneration::Current();
  }
  if (!fillTex_ && fill_) {
    fillTex_ = SDL_CreateTextureFromSurface(r, fill_);
    SDL_SetTextureScaleMode(fillTex_, SDL_ScaleModeLinear);
  }
  return fillTex_;
}

SDL_Texture* TextRaster::OutlineTexture(SDL_Renderer* r) {
  FillTexture(r);
  if (!outlineTex_ && outline_) {
    outlineTex_ = SDL_CreateTextureFromSurface(r, outline_);
    SDL_SetTextureScaleMode(outlineTex_, SDL_ScaleModeLinear);
  }
  return outlineTex_;
}

}  // namespace engine
