/*
 * Renders a laid-out text into memory surfaces, merges glyphs and outline in the requested
 * colours, and uploads the result as a texture. Update must come first, as it makes the surfaces
 * that Tint and Texture read; a null fill_ means there is nothing to draw. The three stages are
 * cached separately: a new style discards everything, a new colour repeats the tint and upload,
 * and a new renderer or generation replaces only the texture.
 */
#include "platform/render/TextRaster.h"

#include <SDL_ttf.h>

#include "platform/log/Log.h"
#include "platform/render/RenderGeneration.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SoftSource.h"

namespace engine {
namespace {
// Sides are at least 1 pixel and the pixels start fully transparent. The caller owns the surface,
// which is null on failure.
SDL_Surface* NewCanvas(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

// Straight-alpha "over" of src onto dst at (dx, dy); both ARGB8888.
void Over(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
  for (int y = 0; y < src->h; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= dst->h) continue;
    auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
    for (int x = 0; x < src->w; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      Uint32 sp = s[x];
      unsigned sa = sp >> 24;
      if (sa == 0) continue;
      Uint32 dp = d[tx];
      unsigned da = dp >> 24;
      if (sa == 255 || da == 0) {
        d[tx] = sp;
        continue;
      }
      // Example: sa 128 over da 255 gives oa = 128 + 127 = 255, and a white channel over black
      // becomes 255 * 128 / 255 = 128. The division by oa is sound because sa is above 0 here.
      unsigned oa = sa + da * (255 - sa) / 255;
      auto ch = [&](int shift) {
        unsigned sc = (sp >> shift) & 255, dc = (dp >> shift) & 255;
        return ((sc * sa + dc * da * (255 - sa) / 255) / oa) & 255;
      };
      d[tx] = (oa << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
}

// Converts to ARGB8888 because Over reads pixels as 32-bit words in that layout. The caller frees
// the result; null means that rendering or conversion failed.
SDL_Surface* RenderWord(TTF_Font* f, const std::string& text, SDL_Color c) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c);
  if (!s) return nullptr;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return out;
}
}  // namespace

TextRaster::~TextRaster() { Free(); }

void TextRaster::DropTextures() {
  // Textures of a renderer that is gone were freed with it.
  SoftSource::Unregister(texture_);
  if (texture_ && gen_ == RenderGeneration::Current()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

void TextRaster::Free() {
  // The texture goes first: tinted_ may be registered as its source, and that entry must be
  // removed before the surface is freed.
  DropTextures();
  for (SDL_Surface** s : {&fill_, &outline_, &tinted_}) {
    if (*s) SDL_FreeSurface(*s);
    *s = nullptr;
  }
  tintValid_ = false;
}

bool TextRaster::Update(const TextStyle& st) {
  // rendered_ is needed because a first style equal to the default would otherwise look unchanged.
  if (rendered_ && st == style_) return false;
  Free();
  style_ = st;
  rendered_ = true;
  ++renders_;
  layout_ = TextLayout::Build(st);
  // Without visible words the surfaces stay null, so Width and Height give 0 and Texture gives
  // null. The style still counts as rendered and is not tried again.
  if (layout_.words.empty() || layout_.width <= 0) return true;
  int o = std::max(st.outline, 0);
  // The margin is added on both sides: a width of 100 with an outline of 3 gives 106.
  fill_ = NewCanvas(layout_.width + 2 * o, layout_.height + 2 * o);
  if (o > 0) outline_ = NewCanvas(fill_->w, fill_->h);
  if (!fill_) return true;
  for (const PlacedWord& w : layout_.words) {
    const TextRun& run = st.runs[w.run];
    if (TTF_Font* f = Fonts::Get(w.script, run.pixelSize, 0, run.bold)) {
      SDL_Surface* g = RenderWord(f, w.text, ToSdlColor(run.color));
      if (!g) {
        Log::Error("Cannot render the text '" + w.text + "': " + TTF_GetError());
        // Only this word is lost, together with its outline; the remaining words are still drawn.
        continue;
      }
      Over(fill_, g, w.x + o, w.y + o);
      SDL_FreeSurface(g);
    }
    if (outline_)
      if (TTF_Font* of = Fonts::Get(w.script, run.pixelSize, o, run.bold))
        if (SDL_Surface* g = RenderWord(of, w.text, {255, 255, 255, 255})) {
          // No shift by o here: an outlined glyph picture already reaches o pixels further out on
          // each side, so it starts at w.x while the plain glyph starts at w.x + o.
          Over(outline_, g, w.x, w.y);
          SDL_FreeSurface(g);
        }
  }
  return true;
}

// Needs fill_ to exist. It starts from the untinted pictures each time, so repeated colour changes
// lose no precision. Of the outline picture only the alpha is used; its colour comes from `oc`.
void TextRaster::Tint(Color fc, Color oc) {
  if (!tinted_) tinted_ = NewCanvas(fill_->w, fill_->h);
  SDL_Color f = ToSdlColor(fc), k = ToSdlColor(oc);
  for (int y = 0; y < fill_->h; ++y) {
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(fill_->pixels) + y * fill_->pitch);
    auto* out = outline_ ? reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(outline_->pixels) + y * outline_->pitch) : nullptr;
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(tinted_->pixels) + y * tinted_->pitch);
    for (int x = 0; x < fill_->w; ++x) {
      Uint32 p = src[x];
      unsigned fa = (p >> 24) * f.a / 255;
      unsigned fr = ((p >> 16) & 255) * f.r / 255, fg = ((p >> 8) & 255) * f.g / 255, fb = (p & 255) * f.b / 255;
      unsigned ba = out ? (out[x] >> 24) * k.a / 255 : 0;
      if (ba == 0) {
        dst[x] = (fa << 24) | (fr << 16) | (fg << 8) | fb;
        continue;
      }
      // Glyph over outline, straight alpha.
      unsigned oa = fa + ba * (255 - fa) / 255;
      // At a soft glyph edge with fa 51 over ba 255, oa is 51 + 204 = 255, and a white glyph on a
      // black outline gives 255 * 51 / 255 = 51.
      auto mix = [&](unsigned fcv, unsigned bcv) { return oa ? (fcv * fa + bcv * ba * (255 - fa) / 255) / oa : 0; };
      dst[x] = (oa << 24) | (mix(fr, k.r) << 16) | (mix(fg, k.g) << 8) | mix(fb, k.b);
    }
  }
  tintFill_ = fc, tintOutline_ = oc, tintValid_ = true;
}

SDL_Texture* TextRaster::Texture(SDL_Renderer* r, Color fc, Color oc) {
  if (!fill_) return nullptr;
  if (owner_ != r || gen_ != RenderGeneration::Current()) {
    // Must run before gen_ is overwritten, since the old value tells whether the old texture still
    // exists. The tinted pixels remain usable for the new renderer.
    DropTextures();
    owner_ = r;
    gen_ = RenderGeneration::Current();
  }
  bool retint = !tintValid_ || !(tintFill_ == fc) || !(tintOutline_ == oc);
  if (retint) Tint(fc, oc);
  if (!texture_) {
    texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tinted_->w, tinted_->h);
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    // A new texture has no pixels yet, so it is filled even when the tint was still valid.
    retint = true;
  }
  if (retint) {
    SDL_UpdateTexture(texture_, nullptr, tinted_->pixels, tinted_->pitch);
    if (SoftCanvas::IsAttached(r)) SoftSource::Register(texture_, tinted_);  // new pixels, a new source
  }
  return texture_;
}

int TextRaster::Width() const { return fill_ ? fill_->w : 0; }
int TextRaster::Height() const { return fill_ ? fill_->h : 0; }

}  // namespace engine
