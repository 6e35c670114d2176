/*
 * Limits a renderer's drawing to one side of a set of sprite masks. DrawMasked clips the
 * renderer's bounds to the target, collects the masks that reach that area, and takes one of three
 * routes: clip rectangles, a SoftCanvas scratch picture, or an SDL render target that is read
 * back. Both scratch routes draw with normal blending at a shifted origin, clear the unwanted
 * pixels and apply the renderer's own blend once at the end. Buffers, textures and mask coverage
 * are kept between calls to avoid rebuilding them.
 */
#include "platform/render/MaskCompositor.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SpriteMask.h"

namespace engine {
namespace {
// A mask prepared for one DrawMasked call: the inverse transform takes pixel centres back to the
// mask's local space, and the box rejects distant pixels cheaply. The mask is not owned.
struct ScreenMask {
  const SpriteMask* mask;
  Affine screenToLocal;
  Rect screen;  // bounding box in pixels
};
}  // namespace

MaskCompositor::~MaskCompositor() { Forget(); }

void MaskCompositor::Forget() {
  // Textures of a destroyed renderer were freed with it; just drop the pointers.
  target_ = result_ = nullptr;
  texW_ = texH_ = 0;
}

// Textures only grow, each side on its own: 100 x 50 followed by a request for 50 x 80 gives 100 x
// 80. Users must therefore restrict themselves to the w x h corner. On failure both pointers are
// dropped and the next call tries again.
bool MaskCompositor::Ensure(SDL_Renderer* r, int w, int h) {
  if (target_ && w <= texW_ && h <= texH_) return true;
  if (target_) SDL_DestroyTexture(target_);
  if (result_) SDL_DestroyTexture(result_);
  texW_ = std::max(w, texW_);
  texH_ = std::max(h, texH_);
  target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texW_, texH_);
  result_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, texW_, texH_);
  if (!target_ || !result_) {
    Forget();
    return false;
  }
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  return true;
}

const MaskCompositor::Coverage& MaskCompositor::CoverageOf(const SpriteMask* mask, const Affine& screenToLocal,
                                                            const Rect& screen) {
  // Clearing comes before the lookup, so the reference taken below stays valid. A reference
  // returned earlier may not survive another call, so callers use it up first.
  if (coverage_.size() > 64) coverage_.clear();  // masks come and go: start again now and then
  Coverage& c = coverage_[mask];
  const Sprite* sp = mask->sprite.Get();
  int raster = sp ? sp->RasterWidth() : 0;
  Rect local = mask->LocalRect();
  auto same = [](const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
  };
  // Everything that shapes the bits is compared exactly. `screen` is left out because it follows
  // from the local rectangle and the transform.
  if (c.valid && c.sprite == sp && c.raster == raster && c.cutoff == mask->alphaCutoff && same(c.screenToLocal, screenToLocal) &&
      c.local.x == local.x && c.local.y == local.y && c.local.w == local.w && c.local.h == local.h)
    return c;
  c.valid = true, c.sprite = sp, c.raster = raster, c.cutoff = mask->alphaCutoff, c.screenToLocal = screenToLocal;
  c.local = local;
  // Rounded outwards to whole pixels: x = 10.4 with width 3.2 becomes 10 to 14, four columns. The
  // box is not cut to the target, so it may start at negative coordinates and stays usable for any
  // drawn area.
  c.x = static_cast<int>(std::floor(screen.x)), c.y = static_cast<int>(std::floor(screen.y));
  c.w = std::max(0, static_cast<int>(std::ceil(screen.x + screen.w)) - c.x);
  c.h = std::max(0, static_cast<int>(std::ceil(screen.y + screen.h)) - c.y);
  c.bits.assign(static_cast<size_t>(c.w) * static_cast<size_t>(c.h), 0);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      // Pixels are tested at their centres, as in the read-back route below.
      Vec2 s{static_cast<float>(c.x + x) + 0.5f, static_cast<float>(c.y + y) + 0.5f};
      if (screen.Contains(s) && mask->CoversLocal(screenToLocal.Apply(s)))
        c.bits[static_cast<size_t>(y) * static_cast<size_t>(c.w) + static_cast<size_t>(x)] = 1;
    }
  return c;
}

// `sb` is in pixels of the ctx target. Depending on the route the renderer's Draw runs not at all,
// once, or up to four times, so it must give the same picture on each call.
void MaskCompositor::DrawMasked(const RenderContext& ctx, Renderer& r, const Rect& sb,
                                const std::vector<SpriteMask*>& masks) {
  bool inside = r.maskInteraction == MaskInteraction::VisibleInsideMask;
  // Pixels the renderer may touch.
  int x0 = std::max(0, static_cast<int>(std::floor(sb.x))), y0 = std::max(0, static_cast<int>(std::floor(sb.y)));
  int x1 = std::min(ctx.width, static_cast<int>(std::ceil(sb.x + sb.w)));
  int y1 = std::min(ctx.height, static_cast<int>(std::ceil(sb.y + sb.h)));
  if (x1 <= x0 || y1 <= y0) return;
  Rect area{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};

  std::vector<ScreenMask> near;
  for (const SpriteMask* m : masks) {
    if (!m->IsActiveAndEnabled() || m->IsEmpty()) continue;
    Affine toScreen = ctx.worldToScreen * m->object()->LocalToWorld();
    Rect local = m->LocalRect();
    Rect msb = Draw2D::ScreenBounds(toScreen, local);
    // The cut follows the mask's pixels: vector art needs them at screen size.
    if (m->sprite) m->sprite->EnsureRaster(local.w * std::hypot(toScreen.a, toScreen.b), local.h * std::hypot(toScreen.c, toScreen.d));
    if (msb.Overlaps(area)) near.push_back({m, toScreen.Inverse(), msb});
  }
  // With no mask in reach nothing is covered: an outside renderer is drawn whole, an inside one
  // not at all.
  if (near.empty()) {
    if (!inside) r.Draw(ctx);
    return;
  }
  SDL_Renderer* sdl = ctx.renderer;
  // One solid rectangle, not turned: clip rectangles do it.
  if (near.size() == 1 && near[0].mask->IsSolidRect() && std::fabs(near[0].screenToLocal.b) < 1e-6f &&
      std::fabs(near[0].screenToLocal.c) < 1e-6f) {
    const Rect& m = near[0].screen;
    // Clip rectangles need whole pixels, so the edges are rounded to the nearest: 10.4 to 20.6
    // becomes 10 to 21.
    int mx0 = static_cast<int>(std::lround(m.x)), my0 = static_cast<int>(std::lround(m.y));
    int mx1 = static_cast<int>(std::lround(m.x + m.w)), my1 = static_cast<int>(std::lround(m.y + m.h));
    // Cuts a rectangle to the drawable area and draws through it; empty ones are skipped.
    auto clipped = [&](int ax, int ay, int bx, int by) {
      ax = std::max(ax, x0), ay = std::max(ay, y0), bx = std::min(bx, x1), by = std::min(by, y1);
      if (bx <= ax || by <= ay) return;
      SDL_Rect c{ax, ay, bx - ax, by - ay};
      SDL_RenderSetClipRect(sdl, &c);
      r.Draw(ctx);
    };
    if (inside) {
      clipped(mx0, my0, mx1, my1);
    } else {  // the four bands around the hole
      // The bands must not overlap, or translucent pixels would be blended twice. In a 100 x 100
      // area with a hole from 40 to 60 on both axes they are two of 100 x 40 and two of 40 x 20,
      // together 9600 pixels, the area less the 400 of the hole.
      clipped(x0, y0, x1, my0);
      clipped(x0, my1, x1, y1);
      clipped(x0, std::max(my0, y0), mx0, std::min(my1, y1));
      clipped(mx1, std::max(my0, y0), x1, std::min(my1, y1));
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    return;
  }

  int w = x1 - x0, h = y1 - y0;
  RenderContext off = ctx;
  // Moves the area's corner to the scratch origin: with x0 = 120, screen column 130 lands in
  // column 10.
  off.worldToScreen = Affine{1, 0, 0, 1, -area.x, -area.y} * ctx.worldToScreen;
  off.width = w;
  off.height = h;
  // The renderer's own blend has to wait for the real background; the scratch picture holds only
  // its plain colours.
  off.blendOverride = BlendMode::Normal;
  // Sprites and figures on a surface we draw ourselves: into a premultiplied scratch picture.
  if (SoftCanvas* soft = SoftCanvas::For(sdl); soft && r.DrawsOnlyQuads()) {
    scratch_.Resize(w, h);
    // Drawing is redirected until Pop, so the two calls must stay paired around Draw.
    soft->Push(&scratch_);
    r.Draw(off);
    soft->Pop();
    // The masks' pixels over the area, from each mask's screen-size coverage.
    covered_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (const ScreenMask& m : near) {
      const Coverage& c = CoverageOf(m.mask, m.screenToLocal, m.screen);
      int ax = std::max(x0, c.x), ay = std::max(y0, c.y);
      int bx = std::min(x1, c.x + c.w), by = std::min(y1, c.y + c.h);
      for (int y = ay; y < by; ++y) {
        // Source and destination have different origins and row lengths. With c.x = -3 and x0 = 0,
        // reading starts at column 3 of the coverage and writing at column 0.
        const uint8_t* from = c.bits.data() + static_cast<size_t>(y - c.y) * static_cast<size_t>(c.w) + (ax - c.x);
        uint8_t* to = covered_.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(w) + (ax - x0);
        for (int x = 0; x < bx - ax; ++x) to[x] |= from[x];
      }
    }
    const uint8_t keep = inside ? 1 : 0;
    for (int y = 0; y < h; ++y) {
      uint32_t* row = scratch_.Row(y);
      const uint8_t* cov = covered_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      for (int x = 0; x < w; ++x)
        if (cov[x] != keep) row[x] = 0;
    }
    scratch_.FindSpans();
    if ((soft = SoftCanvas::For(sdl))) soft->Blit(scratch_, x0, y0, ToSdlBlend(r.blend));
    return;
  }
  // Without the textures the renderer is left out rather than shown uncut.
  if (!Ensure(sdl, w, h)) return;
  // The caller may itself be drawing into a texture, so the target is remembered and put back
  // after the read.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  SDL_SetRenderTarget(sdl, target_);
  SDL_Rect whole{0, 0, w, h};
  SDL_RenderSetClipRect(sdl, &whole);
  // NONE makes the fill overwrite. With alpha blending a transparent fill would change nothing and
  // the previous renderer's pixels would remain.
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderFillRect(sdl, &whole);
  r.Draw(off);
  pixels_.resize(static_cast<size_t>(w) * h);
  // Reads the current target, so it must come before the target is switched back.
  SDL_RenderReadPixels(sdl, &whole, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4);
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetRenderTarget(sdl, previous);

  // Keep the pixels on the wanted side of the masks. Drawing onto clear pixels
  // left the colour multiplied by alpha; undo that for plain blending.
  for (int y = 0; y < h; ++y) {
    Uint32* row = pixels_.data() + static_cast<size_t>(y) * w;
    float py = y0 + y + 0.5f;
    for (int x = 0; x < w; ++x) {
      Uint32 p = row[x];
      Uint32 a = p >> 24;
      // Already clear; skipping it also keeps the divisions below from dividing by zero.
      if (!a) continue;
      Vec2 s{x0 + x + 0.5f, py};
      bool covered = false;
      for (const ScreenMask& m : near)
        if (m.screen.Contains(s) && m.mask->CoversLocal(m.screenToLocal.Apply(s))) {
          covered = true;
          break;
        }
      // One test serves both modes: it clears uncovered pixels for inside and covered ones for
      // outside.
      if (covered != inside) {
        row[x] = 0;
        continue;
      }
      if (a < 255) {
        // With alpha 128 a stored red of 64 becomes 64 * 255 / 128 = 127. The cap holds a channel
        // slightly above its alpha, such as 129, at 255 so it cannot spill into the next one.
        Uint32 rr = std::min<Uint32>(255, ((p >> 16) & 255) * 255 / a);
        Uint32 gg = std::min<Uint32>(255, ((p >> 8) & 255) * 255 / a);
        Uint32 bb = std::min<Uint32>(255, (p & 255) * 255 / a);
        row[x] = (a << 24) | (rr << 16) | (gg << 8) | bb;
      }
    }
  }
  SDL_UpdateTexture(result_, &whole, pixels_.data(), w * 4);
  SDL_SetTextureBlendMode(result_, ToSdlBlend(r.blend));
  // result_ may be larger than this area, and its remainder holds old pixels, so only the w x h
  // corner is copied.
  SDL_Rect src{0, 0, w, h}, dst{x0, y0, w, h};
  SDL_RenderCopy(sdl, result_, &src, &dst);
}

}  // namespace engine
