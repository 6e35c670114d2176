// The software path's own blending against the sums written out in floating
// point, and its quads against what SDL draws for the same calls.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/render/Draw2D.h"
#include "platform/render/SoftBlend.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SoftSource.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {

// One pixel the plain way: straight source colour sc and alpha, tint, target d.
uint32_t Reference(uint32_t straightSrc, uint32_t d, SDL_Color tint, SDL_BlendMode mode) {
  auto ch = [](uint32_t p, int s) { return static_cast<double>((p >> s) & 255) / 255.0; };
  double sa = ch(straightSrc, 24) * tint.a / 255.0;
  double s[3] = {ch(straightSrc, 16) * tint.r / 255.0, ch(straightSrc, 8) * tint.g / 255.0, ch(straightSrc, 0) * tint.b / 255.0};
  double da = ch(d, 24), dc[3] = {ch(d, 16), ch(d, 8), ch(d, 0)};
  for (int k = 0; k < 3; ++k) {
    switch (mode) {
      case SDL_BLENDMODE_ADD: dc[k] = std::min(1.0, dc[k] + s[k] * sa); break;
      case SDL_BLENDMODE_MUL: dc[k] = dc[k] * (1 - sa + s[k] * sa); break;
      default: dc[k] = s[k] * sa + dc[k] * (1 - sa); break;
    }
  }
  if (mode == SDL_BLENDMODE_BLEND) da = sa + da * (1 - sa);
  auto q = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return (q(da) << 24) | (q(dc[0]) << 16) | (q(dc[1]) << 8) | q(dc[2]);
}

int Distance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int s = 0; s < 32; s += 8) worst = std::max(worst, std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)));
  return worst;
}

TEST(SoftBlendTest, EveryModeAndTintMatchesTheSumsOnSpansOfAnyLength) {
  const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MUL};
  const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 200, 150, 230}, {0, 0, 0, 255}, {255, 255, 255, 0}, {40, 255, 90, 128}};
  std::mt19937 rng(7);
  for (SDL_BlendMode mode : modes)
    for (SDL_Color tint : tints)
      for (int n : {1, 3, 4, 5, 17, 64}) {  // blocks of four and the tails after them
        std::vector<uint32_t> straight(n), src(n), dst(n), want(n);
        for (int i = 0; i < n; ++i) {
          uint32_t p = rng();
          // Some clear, some opaque, some partly covered pixels.
          if (i % 5 == 0) p &= 0x00FFFFFFu;
          if (i % 5 == 1) p |= 0xFF000000u;
          if (i % 7 == 3) p = 0;
          straight[i] = p;
          src[i] = SoftBlend::Premultiply(p);
          dst[i] = rng() | (i % 2 ? 0xFF000000u : 0u);
          want[i] = Reference(p, dst[i], tint, mode);
        }
        std::vector<uint32_t> fast = dst, plain = dst;
        SoftBlend::Span(fast.data(), src.data(), n, SoftTint::From(tint), mode);
        SoftBlend::SpanScalar(plain.data(), src.data(), n, SoftTint::From(tint), mode);
        for (int i = 0; i < n; ++i) {
          // Premultiplying to 8 bits first costs a few steps on faint pixels.
          EXPECT_LE(Distance(fast[i], want[i]), 3) << "mode " << mode << " n " << n << " i " << i << std::hex << " src "
                                                   << straight[i] << " dst " << dst[i] << " got " << fast[i] << " want "
                                                   << want[i];
          EXPECT_EQ(fast[i], plain[i]) << "SIMD and plain paths differ: mode " << mode << " n " << n << " i " << i;
        }
      }
}

// Two software renderers on same-size surfaces: one drawn by the canvas, one by SDL.
struct Pair {
  static constexpr int W = 64, H = 48;
  SDL_Surface* mine = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* rm = SDL_CreateSoftwareRenderer(mine);
  SDL_Renderer* rs = SDL_CreateSoftwareRenderer(sdl);
  SDL_Texture* tm = nullptr;
  SDL_Texture* ts = nullptr;
  Pair(SDL_Surface* art) {
    SoftCanvas::Attach(rm, mine);
    tm = SDL_CreateTextureFromSurface(rm, art);
    ts = SDL_CreateTextureFromSurface(rs, art);
    SoftSource::Register(tm, art);
    for (SDL_Renderer* r : {rm, rs}) {
      SDL_SetRenderDrawColor(r, 30, 90, 160, 255);
      SDL_RenderClear(r);
    }
  }
  ~Pair() {
    SoftSource::Unregister(tm);
    SoftCanvas::Detach(rm);
    SDL_DestroyRenderer(rm);
    SDL_DestroyRenderer(rs);
    SDL_FreeSurface(mine);
    SDL_FreeSurface(sdl);
  }
  void Quad(const Affine& m, const Rect& rc, SDL_Color c, SDL_BlendMode b, const SDL_Rect* clip = nullptr) {
    SDL_RenderSetClipRect(rm, clip);
    SDL_RenderSetClipRect(rs, clip);
    Draw2D::Quad(rm, tm, m, rc, {0, 0, 1, 1}, c, b);
    Draw2D::Quad(rs, ts, m, rc, {0, 0, 1, 1}, c, b);
    SDL_RenderFlush(rs);
  }
  static uint32_t At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  }
  // Pixels that differ by more than `tolerance` in any colour channel.
  int Mismatches(int tolerance) const {
    int bad = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) bad += Distance(At(mine, x, y) | 0xFF000000u, At(sdl, x, y) | 0xFF000000u) > tolerance;
    return bad;
  }
};

// A 16 x 16 picture: a square with a dot of another colour; the left half is
// partly transparent unless `opaque`.
SDL_Surface* Art(bool opaque = false) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      bool dot = (x - 8) * (x - 8) + (y - 8) * (y - 8) < 16;
      uint32_t p = dot ? 0xFFFFE040u : (x < 8 && !opaque ? 0xC0E03030u : 0xFF30C050u);
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = p;
    }
  return s;
}

TEST(SoftCanvasTest, QuadsMatchSdlAcrossModesTintsClipsAndScreenEdges) {
  // Multiplying differs from SDL on partly transparent pixels (SDL multiplies
  // by the straight colour there and brightens); opaque art agrees.
  SDL_Surface* art = Art();
  SDL_Surface* opaqueArt = Art(true);
  struct Case {
    const char* what;
    float x, y;  // top-left of a 16 x 16 copy in pixels
    SDL_Color tint;
    SDL_BlendMode mode;
    bool clipped;
  };
  const Case cases[] = {
      {"inside, plain", 20, 10, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
      {"off the left edge, tinted", -7, 10, {255, 120, 60, 200}, SDL_BLENDMODE_BLEND, false},
      {"off the right and bottom, added", 55, 40, {255, 255, 255, 255}, SDL_BLENDMODE_ADD, false},
      {"off the top, multiplied", 30, -9, {200, 255, 255, 255}, SDL_BLENDMODE_MUL, false},
      {"across the clip's edges, tinted", 8, 6, {90, 255, 255, 180}, SDL_BLENDMODE_BLEND, true},
      {"wholly outside the clip", 44, 30, {255, 255, 255, 255}, SDL_BLENDMODE_ADD, true},
      {"wholly off screen", -40, 10, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
  };
  const SDL_Rect clip{12, 10, 20, 15};
  for (const Case& c : cases) {
    Pair p(c.mode == SDL_BLENDMODE_MUL ? opaqueArt : art);
    // Local rectangle 0..16 with y up, mapped so that its top-left lands at (x, y).
    Affine m{1, 0, 0, -1, c.x, c.y + 16};
    p.Quad(m, {0, 0, 16, 16}, c.tint, c.mode, c.clipped ? &clip : nullptr);
    EXPECT_EQ(p.Mismatches(6), 0) << c.what;
    if (!c.clipped) continue;
    for (int y = 0; y < Pair::H; ++y)  // nothing outside the clip changed
      for (int x = 0; x < Pair::W; ++x) {
        if (x >= clip.x && y >= clip.y && x < clip.x + clip.w && y < clip.y + clip.h) continue;
        ASSERT_EQ(Pair::At(p.mine, x, y), 0xFF1E5AA0u) << c.what << " at " << x << "," << y;
      }
  }
  SDL_FreeSurface(opaqueArt);
  SDL_FreeSurface(art);
}

TEST(SoftCanvasTest, ScaledFlippedAndTurnedQuadsStayCloseToSdl) {
  SDL_Surface* art = Art();
  struct Case {
    const char* what;
    Affine m;
    int allowed;  // edge pixels that may round the other way
  };
  float c30 = std::cos(0.5236f), s30 = std::sin(0.5236f);
  const Case cases[] = {
      {"twice the size", {2, 0, 0, -2, 10, 42}, 70},
      {"flipped both ways", {-1, 0, 0, 1, 40, 10}, 0},
      {"a third the size", {0.6f, 0, 0, -0.6f, 5, 20}, 30},
      // sampled at the exact sub-pixel place, where SDL rounds the corners first
      {"turned 30 degrees", {c30 * 1.5f, -s30 * 1.5f, -s30 * 1.5f, -c30 * 1.5f, 20, 35}, 100},
  };
  for (const Case& c : cases) {
    Pair p(art);
    p.Quad(c.m, {0, 0, 16, 16}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    EXPECT_LE(p.Mismatches(48), c.allowed) << c.what;
  }
  SDL_FreeSurface(art);
}

TEST(SoftCanvasTest, SdlDrawingQueuedBeforeAndAfterKeepsItsOrder) {
  SDL_Surface* art = Art();
  Pair p(art);
  SDL_Rect under{0, 0, 30, 30}, over{22, 8, 4, 4};
  SDL_SetRenderDrawColor(p.rm, 255, 0, 0, 255);
  SDL_RenderFillRect(p.rm, &under);
  Draw2D::Quad(p.rm, p.tm, Affine{1, 0, 0, -1, 10, 26}, {0, 0, 16, 16}, {0, 0, 1, 1}, {255, 255, 255, 255},
               SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(p.rm, 0, 0, 255, 255);
  SDL_RenderFillRect(p.rm, &over);
  SDL_RenderFlush(p.rm);
  EXPECT_EQ(Pair::At(p.mine, 2, 2) & 0xFFFFFF, 0xFF0000u);    // the red under nothing
  EXPECT_EQ(Pair::At(p.mine, 23, 9) & 0xFFFFFF, 0x0000FFu);   // blue over the picture
  EXPECT_EQ(Pair::At(p.mine, 18, 18) & 0xFFFFFF, 0xFFE040u);  // the picture's dot over the red
  SDL_FreeSurface(art);
}

TEST(SoftCanvasTest, APictureIsResampledOnceWhileItsSizeStays) {
  SDL_Surface* art = Art();
  Pair p(art);
  SoftCanvas* canvas = SoftCanvas::For(p.rm);
  ASSERT_NE(canvas, nullptr);
  auto draw = [&](float scale, float x) {
    canvas->BeginFrame();
    Draw2D::Quad(p.rm, p.tm, Affine{scale, 0, 0, -scale, x, 30}, {0, 0, 16, 16}, {0, 0, 1, 1}, {255, 255, 255, 255},
                 SDL_BLENDMODE_BLEND);
  };
  draw(1.5f, 3);  // a size seen once is sampled straight in
  EXPECT_EQ(canvas->PicturesMade(), 0u);
  // The same size in the next frames: kept from when it has stood a few frames.
  for (uint32_t f = 1; f < SoftCanvas::kStillFrames; ++f) draw(1.5f, 5);
  size_t made = canvas->PicturesMade();
  EXPECT_EQ(made, 1u);
  draw(1.5f, 20);  // moved: the same picture
  draw(1.5f, 8);
  EXPECT_EQ(canvas->PicturesMade(), made);
  for (uint32_t f = 0; f < SoftCanvas::kStillFrames; ++f) draw(2.0f, 8);  // larger, and staying so: a new one
  EXPECT_EQ(canvas->PicturesMade(), made + 1);
  for (int f = 0; f < 6; ++f) draw(2.1f + 0.1f * static_cast<float>(f), 8);  // swelling: none kept
  EXPECT_EQ(canvas->PicturesMade(), made + 1);
  SDL_FreeSurface(art);
}

TEST(SoftCanvasTest, ARendererWithoutASurfaceOrWithARenderTargetIsLeftToSdl) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  EXPECT_EQ(SoftCanvas::For(r), nullptr);  // never attached (a window's renderer)
  SoftCanvas::Attach(r, s);
  EXPECT_NE(SoftCanvas::For(r), nullptr);
  SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
  SDL_SetRenderTarget(r, target);
  EXPECT_EQ(SoftCanvas::For(r), nullptr);
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetScale(r, 2, 2);
  EXPECT_EQ(SoftCanvas::For(r), nullptr);
  SoftCanvas::Detach(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine
