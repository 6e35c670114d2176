/*
 * Draws quads, triangles, fills and copies with the CPU, straight into the ARGB8888 surface
 * attached to an SDL renderer. For gives out a canvas once Ready has set target_, the pixels and
 * clip that the drawing methods write through. Quad tries a flat fill, a copy of the source's own
 * pixels, a kept picture from cache_, or sampling straight onto the target in DrawTurned. Wanted
 * chooses between the last two by counting frames, so BeginFrame has to run once a frame.
 */
#include "platform/render/SoftCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/render/SoftBlend.h"
#include "platform/render/SoftSource.h"

namespace engine {
namespace {
constexpr uint32_t kKeepFrames = 30;             // a picture not drawn for this long is dropped
constexpr size_t kMaxBytes = 96u << 20;          // past this, everything not drawn lately goes
constexpr int64_t kMaxWholePixels = 4 << 20;     // larger whole-texture pictures: only the drawn part
// 4096 x 4096 pixels for the box around a turned quad; past it Quad returns false and leaves the
// drawing to its caller.
constexpr int64_t kMaxPixels = 16 << 20;

// Runs parallel to Owners: index i in both belongs to the same renderer, so entries are added and
// erased in pairs. The list is never deleted and so stays usable while static objects are
// destroyed at exit.
std::vector<std::unique_ptr<SoftCanvas>>& Canvases() {
  static auto* v = new std::vector<std::unique_ptr<SoftCanvas>>();
  return *v;
}
std::vector<SDL_Renderer*>& Owners() {
  static auto* v = new std::vector<SDL_Renderer*>();
  return *v;
}
// Rounds to a whole number of 1/steps: Q(1.3, 4) is 5, which stands for 1.25.
int Q(float v, float steps) { return static_cast<int>(std::lround(v * steps)); }
}  // namespace

// All slots of v take part, so a slot without a use must hold a fixed value; Quad writes 0 there.
// The first slot tells upright pictures (0) from turned ones (1).
bool SoftCanvas::Key::operator==(const Key& o) const {
  return source == o.source && std::memcmp(v, o.v, sizeof(v)) == 0;
}

size_t SoftCanvas::KeyHash::operator()(const Key& k) const {
  uint64_t h = k.source * 0x9E3779B97F4A7C15ull;
  for (int32_t x : k.v) h = (h ^ static_cast<uint32_t>(x)) * 0x100000001B3ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

// Refuses, without a message, a surface of another format or one that must be locked, because
// drawing writes 32-bit pixels through the bare pointer. For then returns null for that renderer.
// Detaching first leaves one canvas per renderer.
void SoftCanvas::Attach(SDL_Renderer* r, SDL_Surface* s) {
  if (!r || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return;
  Detach(r);
  Canvases().push_back(std::unique_ptr<SoftCanvas>(new SoftCanvas(r, s)));
  Owners().push_back(r);
}

void SoftCanvas::Detach(SDL_Renderer* r) {
  auto& owners = Owners();
  for (size_t i = 0; i < owners.size(); ++i)
    if (owners[i] == r) {
      owners.erase(owners.begin() + static_cast<long>(i));
      Canvases().erase(Canvases().begin() + static_cast<long>(i));
      return;
    }
}

bool SoftCanvas::IsAttached(SDL_Renderer* r) {
  auto& owners = Owners();
  return std::find(owners.begin(), owners.end(), r) != owners.end();
}

// Stricter than IsAttached: an attached canvas is still held back when Ready finds that its pixels
// cannot be drawn to directly at the moment.
SoftCanvas* SoftCanvas::For(SDL_Renderer* r) {
  auto& owners = Owners();
  for (size_t i = 0; i < owners.size(); ++i)
    if (owners[i] == r) {
      SoftCanvas* c = Canvases()[i].get();
      return c->Ready() ? c : nullptr;
    }
  return nullptr;
}

// Points target_ at the innermost scratch picture or, without one, at the surface. It runs on each
// call of For, so the clip is the one SDL has at that time.
bool SoftCanvas::Ready() {
  if (!scratch_.empty()) {
    SoftImage* s = scratch_.back();
    target_ = {s->px.data(), s->w, s->h, s->w, {0, 0, s->w, s->h}};
    return true;
  }
  // With a render target set, SDL draws into a texture and not into this surface.
  if (SDL_GetRenderTarget(renderer_)) return false;
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // Drawing here works in raw surface pixels, so a moved viewport or a scale would put it in the
  // wrong place.
  if (vp.x != 0 || vp.y != 0 || vp.w != surface_->w || vp.h != surface_->h || sx != 1.f || sy != 1.f) return false;
  // Whatever SDL still holds is drawn before these pixels are touched.
  SDL_RenderFlush(renderer_);
  SDL_Rect whole{0, 0, surface_->w, surface_->h}, clip = whole;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect c;
    SDL_RenderGetClipRect(renderer_, &c);
    // A clip wholly outside the surface becomes an empty one, so nothing is drawn.
    if (!SDL_IntersectRect(&c, &whole, &clip)) clip = {0, 0, 0, 0};
  }
  // The pitch is in bytes and the stride in pixels of 4 bytes.
  target_ = {static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4, clip};
  return true;
}

// target_ does not change here or in Pop; the switch takes effect at the next Ready, so the canvas
// has to be fetched through For again before drawing.
void SoftCanvas::Push(SoftImage* scratch) { scratch_.push_back(scratch); }
void SoftCanvas::Pop() {
  if (!scratch_.empty()) scratch_.pop_back();
}

void SoftCanvas::BeginFrame() {
  ++frame_;
  // The second test keeps the unsigned subtraction from wrapping in the first frames. At frame 40,
  // pictures last drawn before frame 10 go.
  if (frame_ % 8 == 0 && frame_ > kKeepFrames) Evict(frame_ - kKeepFrames);
  if (frame_ % 8 == 0) {
    // Requests that have stopped are forgotten: at frame 40 one last made in frame 37 goes and one
    // from frame 38 stays.
    for (auto it = asked_.begin(); it != asked_.end();) it = it->second.frame + 2 < frame_ ? asked_.erase(it) : std::next(it);
  }
}

void SoftCanvas::Evict(uint32_t olderThan) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastFrame < olderThan) {
      // Has to come before the erase, while the picture's size can still be read.
      bytes_ -= it->second.img.Bytes();
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

// Says whether a picture is worth keeping: it is already kept, or has been asked for in
// kStillFrames frames in a row. Several requests in one frame count once, since a.frame then
// equals frame_ and run is left as it is. A size that changes every frame makes a new key each
// time and does not build up a run.
bool SoftCanvas::Wanted(const Key& k) {
  if (cache_.find(k) != cache_.end()) return true;
  auto [it, fresh] = asked_.try_emplace(k, Asked{frame_, 0});
  Asked& a = it->second;
  if (fresh || a.frame + 1 < frame_) a.run = 1;  // new, or a gap: the run starts again
  else if (a.frame + 1 == frame_) ++a.run;
  a.frame = frame_;
  return a.run >= kStillFrames;
}

// Finds or adds the entry and marks it as drawn in this frame. When made is true the picture is
// still empty: the caller has to fill it and add its bytes to bytes_, or Evict would later
// subtract what was never counted.
SoftCanvas::Cached& SoftCanvas::Entry(const Key& k, bool& made) {
  auto it = cache_.find(k);
  made = it == cache_.end();
  if (made) {
    // Makes room before the new entry goes in; pictures already drawn in this frame are spared, so
    // bytes_ can stay above the limit.
    if (bytes_ > kMaxBytes) Evict(frame_);
    it = cache_.emplace(k, Cached{}).first;
    ++made_;
  }
  it->second.lastFrame = frame_;
  return it->second;
}

// Returns true when the quad is dealt with, even if there was nothing to draw, and false when the
// caller must draw it another way: the texture has no source here, or the turned picture would be
// too large.
bool SoftCanvas::Quad(SDL_Texture* tex, const Affine& m, const Rect& rc, const SDL_FRect& uv, SDL_Color color,
                      SDL_BlendMode blend) {
  const SoftSource* src = SoftSource::Find(tex);
  if (!src) return false;
  float tw = static_cast<float>(src->Width()), th = static_cast<float>(src->Height());
  // Corners: top-left (uv.x, uv.y), top-right (uv.w, uv.y), bottom-left (uv.x, uv.h).
  Vec2 tl = m.Apply({rc.x, rc.y + rc.h}), tr = m.Apply({rc.x + rc.w, rc.y + rc.h}), bl = m.Apply({rc.x, rc.y});
  float du = std::fabs(uv.w - uv.x), dv = std::fabs(uv.h - uv.y);
  if (du <= 0 || dv <= 0) return true;

  if (std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f) {
    // Not turned: the whole texture at the drawn scale, of which a part is copied
    // (tiles of a scrolling pattern share one picture).
    float x0 = std::min(tl.x, tr.x), x1 = std::max(tl.x, tr.x);
    float y0 = std::min(tl.y, bl.y), y1 = std::max(tl.y, bl.y);
    // The edges are rounded, not the size, so neighbours meet without a gap: tiles 0..10.4 and
    // 10.4..20.8 become 0..10 and 10..21.
    int X0 = static_cast<int>(std::lround(x0)), X1 = static_cast<int>(std::lround(x1));
    int Y0 = static_cast<int>(std::lround(y0)), Y1 = static_cast<int>(std::lround(y1));
    if (X1 <= X0 || Y1 <= Y0) return true;
    if (src->Flat()) {  // one colour at any size: no picture to make or sample
      FillPixels(X0, Y0, X1, Y1, src->FlatTexel(), SoftTint::From(color), blend);
      return true;
    }
    // Size of the whole texture at this scale: half of it (du = 0.5) drawn 50 pixels wide gives
    // 100.
    int wf = std::max(1, static_cast<int>(std::lround((x1 - x0) / du)));
    int hf = std::max(1, static_cast<int>(std::lround((y1 - y0) / dv)));
    if (static_cast<int64_t>(wf) * hf <= kMaxWholePixels) {
      // Mirrored when the screen and the texture run in opposite directions; if both are reversed,
      // the two cancel out.
      bool flipX = (tl.x <= tr.x) ? (uv.x > uv.w) : (uv.w > uv.x);
      bool flipY = (tl.y <= bl.y) ? (uv.y > uv.h) : (uv.h > uv.y);
      float umin = std::min(uv.x, uv.w), umax = std::max(uv.x, uv.w);
      float vmin = std::min(uv.y, uv.h), vmax = std::max(uv.y, uv.h);
      // In a mirrored picture the part starts from the other side: u from 0.25 to 0.5 at wf = 100
      // begins at column 25, or at 50 when flipped.
      int sx = static_cast<int>(std::lround((flipX ? 1 - umax : umin) * static_cast<float>(wf)));
      int sy = static_cast<int>(std::lround((flipY ? 1 - vmax : vmin) * static_cast<float>(hf)));
      // Drawn at the texture's own size (art is rasterised at the size it is
      // drawn): its pixels are the picture, nothing to resample or keep.
      // Unless rounding asks for a column or row past the edge, which the kept
      // picture repeats so that tiles side by side leave no seam.
      if (!flipX && !flipY && wf == src->Width() && hf == src->Height() && sx + X1 - X0 <= wf && sy + Y1 - Y0 <= hf) {
        BlitPart(src->Pixels(), sx, sy, X1 - X0, Y1 - Y0, X0, Y0, color, blend);
        return true;
      }
      // Place, tint and blend are not in the key, since they are applied when the picture is
      // copied; quads that differ only in these share it.
      const Key key{src->Id(), {0, wf, hf, flipX, flipY, 0, 0, 0, 0, 0}};
      if (!Wanted(key)) {  // a size seen only now (a part that swells or squashes): straight in
        // Takes 0..1 along the quad's edges to texels: with tw = 64 and u from 0.25 to 0.5, 0
        // gives 16 and 1 gives 32.
        Affine uvToTexel{(uv.w - uv.x) * tw, 0, 0, (uv.h - uv.y) * th, uv.x * tw, uv.y * th};
        Rect clip{std::min(uv.x, uv.w) * tw, std::min(uv.y, uv.h) * th, du * tw, dv * th};
        DrawTurned(*src, tl, tr - tl, bl - tl, uvToTexel, clip, color, blend);
        return true;
      }
      bool made = false;
      Cached& c = Entry(key, made);
      if (made) {
        // Two spare columns and rows repeat the edge: a rounded place may ask one more.
        float ax = tw / static_cast<float>(wf), ay = th / static_cast<float>(hf);
        // Picture pixel to source texel. A flipped axis starts at the far edge and steps
        // backwards.
        Affine toSrc{flipX ? -ax : ax, 0, 0, flipY ? -ay : ay, flipX ? tw : 0, flipY ? th : 0};
        src->Resample(c.img, wf + 2, hf + 2, toSrc, {0, 0, tw, th});
        for (int y = 0; y < hf; ++y) {
          uint32_t* row = c.img.Row(y);
          row[wf] = row[wf + 1] = row[wf - 1];
        }
        for (int y = hf; y < hf + 2; ++y) std::memcpy(c.img.Row(y), c.img.Row(hf - 1), static_cast<size_t>(c.img.w) * 4);
        // The spans have to be found after the edge is repeated, because BlitPart copies nothing
        // outside them and would leave out the spare columns.
        c.img.FindSpans();
        bytes_ += c.img.Bytes();
      }
      BlitPart(c.img, sx, sy, X1 - X0, Y1 - Y0, X0, Y0, color, blend);
      return true;
    }
  }

  // Turned (or a large part of a large texture): the quad itself, resampled at
  // its exact size and turn, a quarter pixel apart.
  Vec2 ex{static_cast<float>(Q(tr.x - tl.x, 4)) / 4, static_cast<float>(Q(tr.y - tl.y, 4)) / 4};
  Vec2 ey{static_cast<float>(Q(bl.x - tl.x, 4)) / 4, static_cast<float>(Q(bl.y - tl.y, 4)) / 4};
  // Box around the quad, measured from its top-left corner. Edges (3, 4) and (-4, 3) span -4..3
  // and 0..7, so ox is -4, oy is 0 and the picture is 7 x 7.
  float lo[2] = {std::min({0.f, ex.x, ey.x, ex.x + ey.x}), std::min({0.f, ex.y, ey.y, ex.y + ey.y})};
  float hi[2] = {std::max({0.f, ex.x, ey.x, ex.x + ey.x}), std::max({0.f, ex.y, ey.y, ex.y + ey.y})};
  int ox = static_cast<int>(std::floor(lo[0])), oy = static_cast<int>(std::floor(lo[1]));
  int w = static_cast<int>(std::ceil(hi[0])) - ox, h = static_cast<int>(std::ceil(hi[1])) - oy;
  if (w <= 0 || h <= 0) return true;
  if (static_cast<int64_t>(w) * h > kMaxPixels) return false;
  // Holds the edges in quarter pixels but not the corner's place, so a quad that only moves keeps
  // its picture.
  Key key{src->Id(),
          {1, Q(ex.x, 4), Q(ex.y, 4), Q(ey.x, 4), Q(ey.y, 4), Q(uv.x * tw, 4), Q(uv.w * tw, 4), Q(uv.y * th, 4),
           Q(uv.h * th, 4), 0}};
  Affine uvToTexel{(uv.w - uv.x) * tw, 0, 0, (uv.h - uv.y) * th, uv.x * tw, uv.y * th};
  Rect clip{std::min(uv.x, uv.w) * tw, std::min(uv.y, uv.h) * th, du * tw, dv * th};
  if (!Wanted(key)) {
    DrawTurned(*src, tl, tr - tl, bl - tl, uvToTexel, clip, color, blend);
    return true;
  }
  bool made = false;
  Cached& c = Entry(key, made);
  if (made) {
    Affine edges{ex.x, ex.y, ey.x, ey.y, 0, 0};
    Affine toUv = edges.Inverse();
    // The edges enclose no area and cannot be inverted. The empty picture is kept all the same, so
    // the key is found next time.
    if (std::fabs(ex.x * ey.y - ex.y * ey.x) < 1e-6f) {
      c.img.Resize(0, 0);  // a sliver: nothing to draw
      c.img.FindSpans();
    } else {
      Affine shift{1, 0, 0, 1, static_cast<float>(ox), static_cast<float>(oy)};
      // Read from right to left: picture pixel to offset from the corner, to 0..1 along the edges,
      // to texel.
      src->Resample(c.img, w, h, uvToTexel * toUv * shift, clip);
    }
    c.ox = ox, c.oy = oy;
    bytes_ += c.img.Bytes();
  }
  // The corner goes to a whole pixel here, since the kept picture can only be copied in whole
  // pixels.
  int X = static_cast<int>(std::lround(tl.x)) + c.ox, Y = static_cast<int>(std::lround(tl.y)) + c.oy;
  BlitPart(c.img, 0, 0, c.img.w, c.img.h, X, Y, color, blend);
  return true;
}

// Samples a quad straight onto the target, at its unrounded place and size, and keeps nothing. It
// goes row by row: find the columns inside the quad, sample them into row_, trim the clear ends
// and blend the rest.
void SoftCanvas::DrawTurned(const SoftSource& src, Vec2 tl, Vec2 ex, Vec2 ey, const Affine& uvToTexel,
                            const Rect& clip, SDL_Color color, SDL_BlendMode blend) {
  if (std::fabs(ex.x * ey.y - ex.y * ey.x) < 1e-6f) return;  // a sliver: nothing to draw
  ++direct_;
  // Screen point to texel: back along the edges to (s, t), then into the texture.
  Affine toUv = Affine{ex.x, ex.y, ey.x, ey.y, tl.x, tl.y}.Inverse();
  Affine m = uvToTexel * toUv;
  // Texels crossed per screen pixel, on the axis where it is larger: 64 texels shown over 16
  // pixels give 4.
  float footprint = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  SoftSource::Walk walk = src.Prepare(footprint, clip);
  const SDL_Rect& cl = target_.clip;
  float xs[4] = {tl.x, tl.x + ex.x, tl.x + ey.x, tl.x + ex.x + ey.x};
  float ys[4] = {tl.y, tl.y + ex.y, tl.y + ey.y, tl.y + ex.y + ey.y};
  int X0 = std::max(cl.x, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))));
  int X1 = std::min(cl.x + cl.w, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))));
  int Y0 = std::max(cl.y, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
  int Y1 = std::min(cl.y + cl.h, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
  if (X0 >= X1 || Y0 >= Y1) return;
  if (static_cast<int>(row_.size()) < target_.w) row_.resize(static_cast<size_t>(target_.w));
  // The parallelogram in (s, t) is 0..1 on both: per row, the columns whose
  // centres fall inside it, so only the part itself is sampled.
  const float sx = toUv.a, sy = toUv.b;  // (s, t) per pixel along x
  SoftTint tint = SoftTint::From(color);
  for (int y = Y0; y < Y1; ++y) {
    float yc = static_cast<float>(y) + 0.5f;
    Vec2 st0 = toUv.Apply({0.f, yc});  // (s, t) at x = 0
    float lo = static_cast<float>(X0) + 0.5f, hi = static_cast<float>(X1) - 0.5f;
    // Narrows lo..hi by one coordinate. With v0 = -2 and dv = 0.5 it keeps x from 4 to 6; a
    // negative dv gives the ends in reverse, hence the swap. If the coordinate does not change
    // along the row, the row is either left alone or emptied by making lo larger than hi.
    auto within = [&](float v0, float dv) {  // keep x with 0 <= v0 + dv * x <= 1
      if (std::fabs(dv) < 1e-9f) {
        if (v0 < 0.f || v0 > 1.f) lo = 1.f, hi = 0.f;
        return;
      }
      float a = -v0 / dv, b = (1.f - v0) / dv;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a), hi = std::min(hi, b);
    };
    within(st0.x, sx);
    within(st0.y, sy);
    if (lo > hi) continue;
    // One pixel of slack each side: the sampler clears what falls outside.
    int xa = std::max(X0, static_cast<int>(std::floor(lo - 0.5f)) - 1);
    // One of the 2 is the slack, the other makes xb an exclusive end.
    int xb = std::min(X1, static_cast<int>(std::ceil(hi - 0.5f)) + 2);
    if (xa >= xb) continue;
    int n = xb - xa;
    Vec2 p = m.Apply({static_cast<float>(xa) + 0.5f, yc});
    SoftSource::SampleRow(walk, row_.data(), n, p, {m.a, m.b});
    int a = 0, b = n;
    while (a < b && row_[static_cast<size_t>(a)] == 0) ++a;
    while (b > a && row_[static_cast<size_t>(b - 1)] == 0) --b;
    if (a >= b) continue;
    uint32_t* d = target_.px + static_cast<size_t>(y) * static_cast<size_t>(target_.stride) + (xa + a);
    SoftBlend::Span(d, row_.data() + a, b - a, tint, blend);
  }
}

void SoftCanvas::Blit(const SoftImage& img, int x, int y, SDL_BlendMode blend) {
  BlitPart(img, 0, 0, img.w, img.h, x, y, {255, 255, 255, 255}, blend);
}

bool SoftCanvas::Copy(SDL_Texture* tex, int x, int y, SDL_Color color, SDL_BlendMode blend) {
  const SoftSource* src = SoftSource::Find(tex);
  if (!src) return false;
  BlitPart(src->Pixels(), 0, 0, src->Width(), src->Height(), x, y, color, blend);
  return true;
}

// Places are cut to whole pixels, and a width or height below 1 still fills one pixel. The colour
// is premultiplied first, as SoftBlend expects of its source.
void SoftCanvas::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  uint32_t straight = (static_cast<uint32_t>(color.a) << 24) | (static_cast<uint32_t>(color.r) << 16) |
                      (static_cast<uint32_t>(color.g) << 8) | color.b;
  int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
  int x1 = x0 + std::max(static_cast<int>(rect.w), 1), y1 = y0 + std::max(static_cast<int>(rect.h), 1);
  FillPixels(x0, y0, x1, y1, SoftBlend::Premultiply(straight), SoftTint{}, blend);
}

void SoftCanvas::FillPixels(int x0, int y0, int x1, int y1, uint32_t p, SoftTint tint, SDL_BlendMode blend) {
  if (p == 0 && blend != SDL_BLENDMODE_NONE) return;  // clear adds nothing in the other modes
  const SDL_Rect& cl = target_.clip;
  x0 = std::max(x0, cl.x), y0 = std::max(y0, cl.y);
  x1 = std::min(x1, cl.x + cl.w), y1 = std::min(y1, cl.y + cl.h);
  if (x0 >= x1 || y0 >= y1) return;
  const int n = x1 - x0;
  if (static_cast<int>(row_.size()) < n) row_.resize(static_cast<size_t>(n));
  // Span reads its source from memory, so one row of the colour is made and used again for each
  // line.
  std::fill(row_.begin(), row_.begin() + n, p);
  // An opaque colour blended over anything is the colour itself.
  const bool opaque = (p >> 24) == 255 && tint.IsIdentity() && blend == SDL_BLENDMODE_BLEND;
  for (int y = y0; y < y1; ++y) {
    uint32_t* d = target_.px + static_cast<size_t>(y) * static_cast<size_t>(target_.stride) + x0;
    if (opaque) std::fill(d, d + n, p);
    else SoftBlend::Span(d, row_.data(), n, tint, blend);
  }
}

void SoftCanvas::BlitPart(const SoftImage& img, int sx, int sy, int w, int h, int x, int y, SDL_Color color,
                          SDL_BlendMode blend) {
  // A part reaching past the picture is cut at its right and bottom edges, while a start before
  // its left or top edge draws nothing.
  w = std::min(w, img.w - sx), h = std::min(h, img.h - sy);
  if (w <= 0 || h <= 0 || sx < 0 || sy < 0) return;
  const SDL_Rect& cl = target_.clip;
  // Rows are counted within the part: placed at y = -3 with a clip from 0, it starts at row 3.
  int r0 = std::max(0, cl.y - y), r1 = std::min(h, cl.y + cl.h - y);
  int c0 = std::max(0, cl.x - x), c1 = std::min(w, cl.x + cl.w - x);  // columns of the part
  if (r0 >= r1 || c0 >= c1) return;
  SoftTint tint = SoftTint::From(color);
  for (int j = r0; j < r1; ++j) {
    size_t row = static_cast<size_t>(sy + j);
    // Skips the empty ends of the picture's row. Spans are in picture columns, so sx is taken off:
    // a first column of 10 with sx = 4 gives 6.
    int a = std::max(c0, img.rowFirst[row] - sx), b = std::min(c1, img.rowEnd[row] - sx);
    if (a >= b) continue;
    uint32_t* d = target_.px + static_cast<size_t>(y + j) * static_cast<size_t>(target_.stride) + (x + a);
    SoftBlend::Span(d, img.Row(sy + j) + sx + a, b - a, tint, blend);
  }
}

}  // namespace engine

namespace engine {

// Sizes row_ for the whole batch, which Triangle relies on. One or two indices left over at the
// end are ignored.
void SoftCanvas::Triangles(const SDL_Vertex* v, const int* idx, int count, SDL_BlendMode blend) {
  if (static_cast<int>(row_.size()) < target_.w) row_.resize(static_cast<size_t>(target_.w));
  for (int i = 0; i + 2 < count; i += 3) Triangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], blend);
}

// Fills one triangle row by row, with its corners sorted from top to bottom, so their winding does
// not matter.
void SoftCanvas::Triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_BlendMode blend) {
  const SDL_Vertex* p[3] = {&a, &b, &c};
  std::sort(p, p + 3, [](const SDL_Vertex* l, const SDL_Vertex* r) { return l->position.y < r->position.y; });
  float x0 = p[0]->position.x, y0 = p[0]->position.y, x1 = p[1]->position.x, y1 = p[1]->position.y;
  float x2 = p[2]->position.x, y2 = p[2]->position.y;
  float det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
  if (std::fabs(det) < 1e-6f || y2 - y0 < 1e-6f) return;
  // Colour planes: value at the first corner and steps along x and y.
  float c0[4], dx[4], dy[4];
  auto ch = [](const SDL_Vertex* v, int k) {
    const Uint8 rgba[4] = {v->color.r, v->color.g, v->color.b, v->color.a};
    return static_cast<float>(rgba[k]);
  };
  bool flat = true;
  for (int k = 0; k < 4; ++k) {
    c0[k] = ch(p[0], k);
    float d1 = ch(p[1], k) - c0[k], d2 = ch(p[2], k) - c0[k];
    // Solves for the step per pixel that meets all three corners: for (0, 0), (10, 0) and (0, 10)
    // with red 0, 100 and 0, dx is 10 and dy is 0.
    dx[k] = (d1 * (y2 - y0) - d2 * (y1 - y0)) / det;
    dy[k] = (d2 * (x1 - x0) - d1 * (x2 - x0)) / det;
    flat = flat && d1 == 0 && d2 == 0;
  }
  auto pack = [](float r, float g, float b, float al) {
    auto q = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.f, 255.f) + 0.5f); };
    uint32_t A = q(al);
    return SoftBlend::Premultiply((A << 24) | (q(r) << 16) | (q(g) << 8) | q(b));
  };
  uint32_t flatColour = flat ? pack(c0[0], c0[1], c0[2], c0[3]) : 0;
  if (flat && flatColour == 0 && blend != SDL_BLENDMODE_NONE) return;
  // An opaque colour blended over anything is the colour itself.
  const bool opaqueFill = flat && (flatColour >> 24) == 255 && blend == SDL_BLENDMODE_BLEND;
  const SDL_Rect& cl = target_.clip;
  // A row counts when its centre lies from y0 up to but not including y2: 2.5 to 5.5 gives rows 2
  // to 4. Columns follow the same rule, so triangles sharing an edge do not blend a pixel twice.
  int ya = std::max(cl.y, static_cast<int>(std::ceil(y0 - 0.5f)));
  int yb = std::min(cl.y + cl.h, static_cast<int>(std::ceil(y2 - 0.5f)));
  for (int y = ya; y < yb; ++y) {
    float yc = static_cast<float>(y) + 0.5f;
    float xl = x0 + (yc - y0) * (x2 - x0) / (y2 - y0);
    // xl follows the long edge from top to bottom corner; xr follows the two short ones, changing
    // at y1. The inner tests avoid dividing by the height of a level edge.
    float xr = yc < y1 ? (y1 > y0 ? x0 + (yc - y0) * (x1 - x0) / (y1 - y0) : x1)
                       : (y2 > y1 ? x1 + (yc - y1) * (x2 - x1) / (y2 - y1) : x1);
    // The middle corner can lie on either side of the long edge.
    if (xr < xl) std::swap(xl, xr);
    int xa = std::max(cl.x, static_cast<int>(std::ceil(xl - 0.5f)));
    int xb = std::min(cl.x + cl.w, static_cast<int>(std::ceil(xr - 0.5f)));
    if (xa >= xb) continue;
    int n = xb - xa;
    uint32_t* d = target_.px + static_cast<size_t>(y) * static_cast<size_t>(target_.stride) + xa;
    if (flat) {
      if (opaqueFill) {
        std::fill(d, d + n, flatColour);
        continue;
      }
      std::fill(row_.begin(), row_.begin() + n, flatColour);
    } else {
      // The colour is taken at the first pixel's centre, and ColourRamp steps on from there by dx.
      float fx = static_cast<float>(xa) + 0.5f - x0, fy = yc - y0;
      float v[4];
      for (int k = 0; k < 4; ++k) v[k] = c0[k] + dx[k] * fx + dy[k] * fy;
      SoftBlend::ColourRamp(row_.data(), n, v, dx);
    }
    SoftBlend::Span(d, row_.data(), n, SoftTint{}, blend);
  }
}

}  // namespace engine
