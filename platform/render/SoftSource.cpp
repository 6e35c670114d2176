/*
 * Keeps a premultiplied copy of a texture's pixels and samples it bilinearly through an affine
 * map, with halved levels made on demand for drawing at reduced size. Register builds the copy
 * from a surface and files it under the texture pointer; Find returns it while the render
 * generation is still the one it was made in. Resample fills a whole picture, by a cheaper route
 * when the map has no turn. For drawing row by row, Prepare settles the level and texel limits
 * once and SampleRow fills a row from that. Positions and clips are passed in texels of level 0
 * and scaled to the chosen level inside.
 */
#include "platform/render/SoftSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// The functions below carry their own avx2 target, so the rest of the file needs no special build
// flags; g_sampleAvx2 decides at run time whether they are called.
#define PELLO_SAMPLE_AVX2 1
#endif

#include "platform/render/RenderGeneration.h"
#include "platform/render/SoftBlend.h"

namespace engine {
namespace {
// A texture registered again, or a new one at a reused address, gets an id different from the one
// before.
std::atomic<uint64_t> g_nextId{1};

// The registry owns the source; gen is the render generation at registration, which Find compares
// with the current one.
struct Entry {
  std::unique_ptr<SoftSource> source;
  unsigned gen;
};
std::unordered_map<SDL_Texture*, Entry>& Registry() {
  // Allocated once and not freed, so no destructor of the map runs at exit while other static
  // objects are going away.
  static auto* r = new std::unordered_map<SDL_Texture*, Entry>();
  return *r;
}

// Interpolates two pixels channel by channel, weight w of b in 0..256.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  // The weights sum to 256, so w = 0 gives exactly a and w = 256 exactly b.
  uint32_t iw = 256 - w;
  // Two channels are mixed in one multiply: the mask leaves 8 free bits above each, and 255 * 256
  // = 65280 still fits in 16, so nothing carries into the neighbour. The shift truncates: 255 and
  // 0 at w = 128 give 32640 >> 8 = 127.
  uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  // Alpha and green are moved down to make the same room; their products then already stand 8 bits
  // up, where they belong, so masking replaces the shift.
  uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}
#ifdef PELLO_SAMPLE_AVX2
// Mix of eight pixel pairs, weights (0..256 in both 16-bit halves) per pixel:
// the same sums as Mix.
__attribute__((target("avx2"))) inline __m256i Mix8(__m256i a, __m256i b, __m256i w, __m256i iw) {
  const __m256i m = _mm256_set1_epi32(0x00FF00FF);
  // Sums reach at most 65280, so the low 16 bits kept by mullo are the whole product, and the
  // shift must be the logical one because the top bit may be set.
  __m256i rb = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(a, m), iw), _mm256_mullo_epi16(_mm256_and_si256(b, m), w)), 8);
  __m256i ag = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(a, 8), m), iw),
                                _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(b, 8), m), w));
  return _mm256_or_si256(rb, _mm256_and_si256(ag, _mm256_set1_epi32(static_cast<int>(0xFF00FF00u))));
}

// Eight texel pairs of one row: texel k and k + 1 lie side by side, so one
// 64-bit load brings both taps, half the loads of gathering each on its own;
// the pairs are split into left and right taps in pixel order.
__attribute__((target("avx2"))) inline void Pairs(const long long* base, __m256i at, __m256i& left, __m256i& right) {
  // Indices count texels, hence the scale of 4, though each load takes 8 bytes: texel k in the low
  // half, k + 1 in the high half.
  __m256 a = _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_castsi256_si128(at), 4));
  __m256 b = _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_extracti128_si256(at, 1), 4));
  // The shuffle works within 128-bit halves and leaves the pixels in the order 0 1 4 5 2 3 6 7;
  // swapping the middle two 64-bit pieces restores 0 to 7.
  left = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))), _MM_SHUFFLE(3, 1, 2, 0));
  right = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))), _MM_SHUFFLE(3, 1, 2, 0));
}

// Eight samples a step; returns how many were written (a multiple of eight).
__attribute__((target("avx2"))) int SampleAvx2(const SoftImage& lv, uint32_t* out, int n, int32_t X, int32_t Y,
                                               int32_t dX, int32_t dY, const int (&lim)[4]) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // Each lane starts at its own pixel, lane * dX further on, so one step of the loop moves all of
  // them by 8 * dX.
  __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(X), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dX)));
  __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(Y), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dY)));
  const __m256i stepX = _mm256_set1_epi32(dX * 8), stepY = _mm256_set1_epi32(dY * 8);
  const __m256i x0l = _mm256_set1_epi32(lim[0]), y0l = _mm256_set1_epi32(lim[1]);
  const __m256i x1l = _mm256_set1_epi32(lim[2]), y1l = _mm256_set1_epi32(lim[3]);
  const __m256i one = _mm256_set1_epi32(1), low = _mm256_set1_epi32(255), full = _mm256_set1_epi32(0x01000100);
  const __m256i stride = _mm256_set1_epi32(lv.w);
  const auto* base = reinterpret_cast<const long long*>(lv.px.data());
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    // The arithmetic shift rounds down for negative places too: half a texel left of the first
    // centre is -32768, which gives x0 = -1 and weight 128.
    __m256i x0 = _mm256_srai_epi32(vx, 16), y0 = _mm256_srai_epi32(vy, 16);
    __m256i wx = _mm256_and_si256(_mm256_srli_epi32(vx, 8), low), wy = _mm256_and_si256(_mm256_srli_epi32(vy, 8), low);
    // Where the right tap falls outside the clip, both taps are the edge texel:
    // the left one alone, as if both were the same.
    __m256i edge = _mm256_or_si256(_mm256_cmpgt_epi32(x0l, x0), _mm256_cmpgt_epi32(_mm256_add_epi32(x0, one), x1l));
    wx = _mm256_andnot_si256(edge, wx);
    // Mix8 multiplies two channels per pixel, so the weight has to stand in both 16-bit halves.
    wx = _mm256_or_si256(wx, _mm256_slli_epi32(wx, 16)), wy = _mm256_or_si256(wy, _mm256_slli_epi32(wy, 16));
    __m256i iwx = _mm256_sub_epi16(full, wx), iwy = _mm256_sub_epi16(full, wy);
    __m256i xa = _mm256_min_epi32(_mm256_max_epi32(x0, x0l), x1l);
    __m256i ya = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(y0, y0l), y1l), stride);
    // The two rows are loaded separately, so clamping each is enough and wy needs no clearing at
    // the edges, unlike wx.
    __m256i yb = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(y0, one), y0l), y1l), stride);
    __m256i p00, p01, p10, p11;
    Pairs(base, _mm256_add_epi32(ya, xa), p00, p01);
    Pairs(base, _mm256_add_epi32(yb, xa), p10, p11);
    __m256i top = Mix8(p00, p01, wx, iwx), bottom = Mix8(p10, p11, wx, iwx);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), Mix8(top, bottom, wy, iwy));
    vx = _mm256_add_epi32(vx, stepX), vy = _mm256_add_epi32(vy, stepY);
  }
  return i;
}
const bool g_sampleAvx2 = __builtin_cpu_supports("avx2");
#endif
}  // namespace

// Reads the surface once into level 0 and keeps no reference to it.
SoftSource::SoftSource(const SDL_Surface* s) : id_(g_nextId++) {
  levels_.resize(1);
  SoftImage& img = levels_[0];
  SDL_Surface* conv = nullptr;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    conv = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(s), SDL_PIXELFORMAT_ARGB8888, 0);
    if (conv) s = conv;
  }
  // Sized before the conversion result is checked, so a failed conversion still leaves a clear
  // picture of the right dimensions.
  img.Resize(s->w, s->h);
  if (!conv && s->format->format != SDL_PIXELFORMAT_ARGB8888) return;  // could not convert: clear
  SDL_LockSurface(const_cast<SDL_Surface*>(s));
  for (int y = 0; y < s->h; ++y) {
    // The pitch is in bytes and may be larger than w * 4, so each row start is computed from it.
    auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    uint32_t* dst = img.Row(y);
    // Premultiplied texels can be averaged directly; with straight alpha, the colour hidden in
    // clear texels would bleed into the edges.
    for (int x = 0; x < s->w; ++x) dst[x] = SoftBlend::Premultiply(src[x]);
  }
  SDL_UnlockSurface(const_cast<SDL_Surface*>(s));
  // Only the converted copy is freed, and s points at it by now, so s must not be read below this.
  if (conv) SDL_FreeSurface(conv);
  img.FindSpans();
  // True when every texel has the same premultiplied value. The empty check is needed because
  // all_of holds for an empty range.
  flat_ = !img.px.empty() && std::all_of(img.px.begin(), img.px.end(), [&](uint32_t p) { return p == img.px[0]; });
}

// Builds the missing levels up to k, each from the one before, and keeps them. Sides halve
// rounding up, so a width of 5 gives 3, 2, 1. Only level 0 has its row spans filled in.
const SoftImage& SoftSource::Level(int k) const {
  while (static_cast<int>(levels_.size()) <= k) {
    const SoftImage& up = levels_.back();
    SoftImage down;
    down.Resize(std::max(1, (up.w + 1) / 2), std::max(1, (up.h + 1) / 2));
    for (int y = 0; y < down.h; ++y) {
      // With an odd height the last row pairs with itself: for 5 rows, y = 2 reads row 4 twice.
      const uint32_t* r0 = up.Row(std::min(2 * y, up.h - 1));
      const uint32_t* r1 = up.Row(std::min(2 * y + 1, up.h - 1));
      uint32_t* out = down.Row(y);
      for (int x = 0; x < down.w; ++x) {
        int x0 = std::min(2 * x, up.w - 1), x1 = std::min(2 * x + 1, up.w - 1);
        out[x] = Mix(Mix(r0[x0], r0[x1], 128), Mix(r1[x0], r1[x1], 128), 128);
      }
    }
    // The reference up points into levels_, so the push has to come after its last use.
    levels_.push_back(std::move(down));
  }
  return levels_[static_cast<size_t>(k)];
}

// m takes target pixels to level 0 texels. Pixels whose centre maps outside the clip keep the
// clear value Resize gave them.
void SoftSource::Resample(SoftImage& out, int w, int h, const Affine& m, const Rect& clip) const {
  out.Resize(w, h);
  // Texels per target pixel along the worse direction picks the level.
  float footprint = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  // Halves until less than two texels fall on a pixel: a footprint of 5 goes to 2.5, then 1.25, so
  // level 2 is read at a scale of 1/4. It stops earlier if a side would shrink below one texel.
  int k = 0;
  while (footprint >= 2.f && (Width() >> (k + 1)) >= 1 && (Height() >> (k + 1)) >= 1) footprint *= 0.5f, ++k;
  const SoftImage& lv = Level(k);
  float scale = 1.f / static_cast<float>(1 << k);
  // Texel indices of the level that may be read: inside the clip.
  int ix0 = std::clamp(static_cast<int>(std::floor(clip.x * scale)), 0, lv.w - 1);
  int iy0 = std::clamp(static_cast<int>(std::floor(clip.y * scale)), 0, lv.h - 1);
  // The last texel the clip touches: a clip ending at 10 on level 2 gives ceil(2.5) - 1 = 2. The
  // lower bound ix0 keeps the range from being empty.
  int ix1 = std::clamp(static_cast<int>(std::ceil((clip.x + clip.w) * scale)) - 1, ix0, lv.w - 1);
  int iy1 = std::clamp(static_cast<int>(std::ceil((clip.y + clip.h) * scale)) - 1, iy0, lv.h - 1);
  float cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
  // Flips also come this way, since they only make m.a or m.d negative.
  if (m.b == 0.f && m.c == 0.f) {
    ResampleAxisAligned(out, m, lv, scale, clip, {ix0, iy0, ix1, iy1});
    return;
  }
  for (int j = 0; j < h; ++j) {
    uint32_t* row = out.Row(j);
    Vec2 p = m.Apply({0.5f, j + 0.5f});
    for (int i = 0; i < w; ++i, p.x += m.a, p.y += m.b) {
      if (p.x < clip.x || p.y < clip.y || p.x >= cx1 || p.y >= cy1) continue;
      // Texel centres lie at halves, so at scale 1 a point at 0.5 reads texel 0 alone and a point
      // at 1.0 mixes texels 0 and 1 equally.
      float fx = p.x * scale - 0.5f, fy = p.y * scale - 0.5f;
      float flx = std::floor(fx), fly = std::floor(fy);
      int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
      // Rounding can bring a weight to 256, which Mix accepts as the second tap alone.
      uint32_t wx = static_cast<uint32_t>((fx - flx) * 256.f + 0.5f), wy = static_cast<uint32_t>((fy - fly) * 256.f + 0.5f);
      // The taps are clamped as well as the point, so texels beyond the clip do not bleed in along
      // its border.
      int xa = std::clamp(x0, ix0, ix1), xb = std::clamp(x0 + 1, ix0, ix1);
      int ya = std::clamp(y0, iy0, iy1), yb = std::clamp(y0 + 1, iy0, iy1);
      const uint32_t* ra = lv.Row(ya);
      const uint32_t* rb = lv.Row(yb);
      row[i] = Mix(Mix(ra[xa], ra[xb], wx), Mix(rb[xa], rb[xb], wx), wy);
    }
  }
  out.FindSpans();
}

// Chooses level and limits as Resample does, from a footprint given by the caller in level 0
// texels per pixel. The result points into this source, so it must not outlive it.
SoftSource::Walk SoftSource::Prepare(float footprint, const Rect& clip) const {
  int k = 0;
  while (footprint >= 2.f && (Width() >> (k + 1)) >= 1 && (Height() >> (k + 1)) >= 1) footprint *= 0.5f, ++k;
  const SoftImage& lv = Level(k);
  float scale = 1.f / static_cast<float>(1 << k);
  int ix0 = std::clamp(static_cast<int>(std::floor(clip.x * scale)), 0, lv.w - 1);
  int iy0 = std::clamp(static_cast<int>(std::floor(clip.y * scale)), 0, lv.h - 1);
  int ix1 = std::clamp(static_cast<int>(std::ceil((clip.x + clip.w) * scale)) - 1, ix0, lv.w - 1);
  int iy1 = std::clamp(static_cast<int>(std::ceil((clip.y + clip.h) * scale)) - 1, iy0, lv.h - 1);
  return {&lv, scale, ix0, iy0, ix1, iy1, clip};
}

// Writes all n pixels, clear where the point is outside the clip; p is the point of the first
// sample and step the move per pixel, both in level 0 texels.
void SoftSource::SampleRow(const Walk& w, uint32_t* out, int n, Vec2 p, Vec2 step) {
  const SoftImage& lv = *w.level;
  const float cx0 = w.clip.x, cy0 = w.clip.y, cx1 = w.clip.x + w.clip.w, cy1 = w.clip.y + w.clip.h;
  // The samples whose point is inside the clip form one run [i0, i1): the walk is a line.
  float lo = 0.f, hi = static_cast<float>(n);
  // Narrows the run to one axis. From v = -1.5 with dv = 0.5 and bounds 0 and 10, a is 3 and b is
  // 23, so samples 3 to 22 remain, the last at 9.5.
  auto keep = [&](float v, float dv, float v0, float v1) {  // v + dv * i in [v0, v1)
    if (dv == 0.f) {
      // A coordinate that does not move is inside for the whole row or for none of it.
      if (v < v0 || v >= v1) hi = lo;
      return;
    }
    float a = (v0 - v) / dv, b = (v1 - v) / dv;
    // Walking backwards meets the upper bound first.
    if (a > b) std::swap(a, b);
    lo = std::max(lo, std::ceil(a)), hi = std::min(hi, std::ceil(b));
  };
  keep(p.x, step.x, cx0, cx1);
  keep(p.y, step.y, cy0, cy1);
  // Clamped while still a float, because a tiny step can give a quotient too large for an int.
  int i0 = static_cast<int>(std::clamp(lo, 0.f, static_cast<float>(n)));
  int i1 = std::max(i0, static_cast<int>(std::clamp(hi, 0.f, static_cast<float>(n))));
  // The rounded ends may still fall a hair outside: those few are checked one by one.
  auto inside = [&](int i) {
    float x = p.x + step.x * static_cast<float>(i), y = p.y + step.y * static_cast<float>(i);
    return x >= cx0 && y >= cy0 && x < cx1 && y < cy1;
  };
  while (i0 < i1 && !inside(i0)) ++i0;
  while (i1 > i0 && !inside(i1 - 1)) --i1;
  std::fill(out, out + i0, 0u);
  std::fill(out + i1, out + n, 0u);
  // Inside: 16.16 fixed point in the level's texels, less half a texel, so the
  // integer part is the left tap and the next 8 bits its weight.
  constexpr float kOne = 65536.f;
  float fx = ((p.x + step.x * static_cast<float>(i0)) * w.scale - 0.5f) * kOne;
  float fy = ((p.y + step.y * static_cast<float>(i0)) * w.scale - 0.5f) * kOne;
  // Floor rather than a plain cast, which would round negative places towards zero.
  int64_t X = static_cast<int64_t>(std::floor(fx)), Y = static_cast<int64_t>(std::floor(fy));
  // Rounding costs at most half a unit per pixel, so after 1000 pixels the place is off by under
  // 0.01 texel.
  const int64_t dX = static_cast<int64_t>(std::lround(step.x * w.scale * kOne));
  const int64_t dY = static_cast<int64_t>(std::lround(step.y * w.scale * kOne));
  const int ix0 = w.ix0, ix1 = w.ix1, iy0 = w.iy0, iy1 = w.iy1;
  int i = i0;
#ifdef PELLO_SAMPLE_AVX2
  // Eight lanes of 32-bit fixed point hold any place in a level under 32768 texels.
  const int64_t far = static_cast<int64_t>(i1 - i0) * (std::abs(dX) + std::abs(dY)) + std::abs(X) + std::abs(Y);
  // far bounds how far either coordinate can get from zero. The limit equals 16384 texels in
  // 16.16; longer walks take the 64-bit loop below.
  if (g_sampleAvx2 && far < (int64_t{1} << 30)) {
    const int lim[4] = {ix0, iy0, ix1, iy1};
    int done = SampleAvx2(lv, out + i0, i1 - i0, static_cast<int32_t>(X), static_cast<int32_t>(Y),
                          static_cast<int32_t>(dX), static_cast<int32_t>(dY), lim);
    // The loop below carries on from here with the last few pixels, or with all of them when the
    // run is shorter than eight.
    i += done, X += dX * done, Y += dY * done;
  }
#endif
  for (; i < i1; ++i, X += dX, Y += dY) {
    int x0 = static_cast<int>(X >> 16), y0 = static_cast<int>(Y >> 16);
    uint32_t wx = static_cast<uint32_t>((X >> 8) & 255), wy = static_cast<uint32_t>((Y >> 8) & 255);
    int xa = std::clamp(x0, ix0, ix1), xb = std::min(std::max(x0 + 1, ix0), ix1);
    int ya = std::clamp(y0, iy0, iy1), yb = std::min(std::max(y0 + 1, iy0), iy1);
    const uint32_t* ra = lv.Row(ya);
    const uint32_t* rb = lv.Row(yb);
    out[i] = Mix(Mix(ra[xa], ra[xb], wx), Mix(rb[xa], rb[xb], wx), wy);
  }
}

// Expects out sized and cleared by the caller, as columns and rows outside the clip are not
// written.
void SoftSource::ResampleAxisAligned(SoftImage& out, const Affine& m, const SoftImage& lv, float scale,
                                     const Rect& clip, const int (&texels)[4]) {
  // Not turned: where a column reads depends on x alone and where a row reads
  // on y alone, so both are worked out once; the same sums as the general loop.
  const int ix0 = texels[0], iy0 = texels[1], ix1 = texels[2], iy1 = texels[3];
  const int w = out.w, h = out.h;
  float cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
  // The two source columns a target column reads, and the weight of b in 0..256.
  struct Tap {
    int a, b;
    uint32_t weight;
  };
  std::vector<Tap> cols;
  cols.reserve(static_cast<size_t>(w));
  // These starting values mean no column at all; the row loop then does not run.
  int first = w, end = 0;  // the columns inside the clip
  {
    float px = m.Apply({0.5f, 0.5f}).x;
    for (int i = 0; i < w; ++i, px += m.a) {
      Tap t{0, 0, 0};
      if (px >= clip.x && px < cx1) {
        float fx = px * scale - 0.5f, flx = std::floor(fx);
        int x0 = static_cast<int>(flx);
        t = {std::clamp(x0, ix0, ix1), std::clamp(x0 + 1, ix0, ix1), static_cast<uint32_t>((fx - flx) * 256.f + 0.5f)};
        first = std::min(first, i), end = i + 1;
      }
      cols.push_back(t);
    }
  }
  // Each source row mixed across once, kept while the next target rows read it.
  std::vector<uint32_t> mixA(static_cast<size_t>(w)), mixB(static_cast<size_t>(w));
  // -1 matches no source row, so the first target row always mixes its own.
  int haveA = -1, haveB = -1;
  auto across = [&](int y, std::vector<uint32_t>& into) {
    const uint32_t* r = lv.Row(y);
    for (int i = first; i < end; ++i) {
      const Tap& t = cols[static_cast<size_t>(i)];
      into[static_cast<size_t>(i)] = Mix(r[t.a], r[t.b], t.weight);
    }
  };
  for (int j = 0; j < h && first < end; ++j) {
    float py = m.Apply({0.5f, static_cast<float>(j) + 0.5f}).y;
    if (py < clip.y || py >= cy1) continue;
    float fy = py * scale - 0.5f, fly = std::floor(fy);
    int y0 = static_cast<int>(fly);
    uint32_t wy = static_cast<uint32_t>((fy - fly) * 256.f + 0.5f);
    int ya = std::clamp(y0, iy0, iy1), yb = std::clamp(y0 + 1, iy0, iy1);
    // Moving from source rows 4 and 5 to 5 and 6, the mixed row 5 changes places and only row 6 is
    // worked out. The swap exchanges buffers and copies no pixels.
    if (ya == haveB) std::swap(mixA, mixB), std::swap(haveA, haveB);
    if (ya != haveA) across(ya, mixA), haveA = ya;
    if (yb != haveB) {
      // At the clip's top or bottom edge both taps clamp to the same row, so the finished one is
      // copied.
      if (yb == haveA) {
        std::copy(mixA.begin() + first, mixA.begin() + end, mixB.begin() + first);
      } else {
        across(yb, mixB);
      }
      haveB = yb;
    }
    uint32_t* row = out.Row(j);
    for (int i = first; i < end; ++i) {
      row[i] = Mix(mixA[static_cast<size_t>(i)], mixB[static_cast<size_t>(i)], wy);
    }
  }
  out.FindSpans();
}

// Replaces a source already filed under this texture, which ends pointers Find gave out for it.
// The pixels are copied, so the surface can be freed afterwards.
void SoftSource::Register(SDL_Texture* tex, const SDL_Surface* pixels) {
  if (!tex || !pixels) return;
  Registry()[tex] = Entry{std::make_unique<SoftSource>(pixels), RenderGeneration::Current()};
}

// The pointer serves only as a key and is not followed; one that is not registered is ignored.
void SoftSource::Unregister(SDL_Texture* tex) { Registry().erase(tex); }

// The registry keeps ownership: the result lasts until the texture is registered again or
// unregistered, or the registry is cleared. An entry of an older generation is dropped, since its
// address may by now belong to another texture.
const SoftSource* SoftSource::Find(SDL_Texture* tex) {
  auto& reg = Registry();
  auto it = reg.find(tex);
  if (it == reg.end()) return nullptr;
  if (it->second.gen != RenderGeneration::Current()) {  // made on a renderer that is gone
    reg.erase(it);
    return nullptr;
  }
  return it->second.source.get();
}

// Destroys every source, so no pointer from Find and no Walk made from one may be used afterwards.
void SoftSource::Clear() { Registry().clear(); }

}  // namespace engine
