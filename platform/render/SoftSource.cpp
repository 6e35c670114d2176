/*
 * Keeps a premultiplied copy of a texture's pixels and resamples it into new pictures. Register
 * files a copy under the texture pointer together with the current render generation, and Find
 * returns it while that generation lasts. Resample picks a halved level through Level, which
 * builds missing ones on demand, then samples it either pixel by pixel or, when the map has no
 * turn, through the quicker ResampleAxisAligned. Levels never have their row spans found; only the
 * resampled output does.
 */
#include "platform/render/SoftSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "platform/render/RenderGeneration.h"
#include "platform/render/SoftBlend.h"

namespace engine {
namespace {
// Ids are not reused, so pictures cached under an old id cannot be mistaken for those of a new
// source, even one at the same address.
std::atomic<uint64_t> g_nextId{1};

// The source is held by pointer, so it stays in place when the map rehashes. The generation tells
// whether the texture's renderer still exists.
struct Entry {
  std::unique_ptr<SoftSource> source;
  unsigned gen;
};
std::unordered_map<SDL_Texture*, Entry>& Registry() {
  static auto* r = new std::unordered_map<SDL_Texture*, Entry>();
  return *r;
}

// Interpolates two pixels channel by channel, weight w of b in 0..256.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  // Two channels are handled per multiplication. The weights add up to 256, so a sum is at most
  // 255 * 256 and cannot carry into its neighbour. Results round down: 0 and 255 at weight 128
  // give 127.
  uint32_t iw = 256 - w;
  uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}
}  // namespace

SoftSource::SoftSource(const SDL_Surface* s) : id_(g_nextId++) {
  levels_.resize(1);
  SoftImage& img = levels_[0];
  SDL_Surface* conv = nullptr;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    conv = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(s), SDL_PIXELFORMAT_ARGB8888, 0);
    if (conv) s = conv;
  }
  // Sized before the format check, so width and height are right even when the conversion failed.
  img.Resize(s->w, s->h);
  if (!conv && s->format->format != SDL_PIXELFORMAT_ARGB8888) return;  // could not convert: clear
  SDL_LockSurface(const_cast<SDL_Surface*>(s));
  for (int y = 0; y < s->h; ++y) {
    auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    uint32_t* dst = img.Row(y);
    // Mixing premultiplied pixels keeps the hidden colour of clear texels from bleeding into
    // visible edges.
    for (int x = 0; x < s->w; ++x) dst[x] = SoftBlend::Premultiply(src[x]);
  }
  SDL_UnlockSurface(const_cast<SDL_Surface*>(s));
  if (conv) SDL_FreeSurface(conv);
}

// Builds levels up to k, each from the one before. A later call that adds levels can move the
// stored images, so the returned reference must not be held across one. Growing happens in a const
// method, so threads must not share a source without a lock.
const SoftImage& SoftSource::Level(int k) const {
  while (static_cast<int>(levels_.size()) <= k) {
    const SoftImage& up = levels_.back();
    SoftImage down;
    down.Resize(std::max(1, (up.w + 1) / 2), std::max(1, (up.h + 1) / 2));
    for (int y = 0; y < down.h; ++y) {
      const uint32_t* r0 = up.Row(std::min(2 * y, up.h - 1));
      const uint32_t* r1 = up.Row(std::min(2 * y + 1, up.h - 1));
      uint32_t* out = down.Row(y);
      for (int x = 0; x < down.w; ++x) {
        // Odd sizes round up and the last texel is repeated: a width of 5 becomes 3, and output
        // column 2 reads column 4 twice.
        int x0 = std::min(2 * x, up.w - 1), x1 = std::min(2 * x + 1, up.w - 1);
        out[x] = Mix(Mix(r0[x0], r0[x1], 128), Mix(r1[x0], r1[x1], 128), 128);
      }
    }
    levels_.push_back(std::move(down));
  }
  return levels_[static_cast<size_t>(k)];
}

void SoftSource::Resample(SoftImage& out, int w, int h, const Affine& m, const Rect& clip) const {
  out.Resize(w, h);
  // Texels per target pixel along the worse direction picks the level.
  float footprint = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  // Halves until less than two texels fall on a pixel: a footprint of 5 goes to 2.5, then 1.25,
  // which selects level 2. A small texture stops earlier, before a side would fall below one
  // texel.
  int k = 0;
  while (footprint >= 2.f && (Width() >> (k + 1)) >= 1 && (Height() >> (k + 1)) >= 1) footprint *= 0.5f, ++k;
  const SoftImage& lv = Level(k);
  float scale = 1.f / static_cast<float>(1 << k);
  // Texel indices of the level that may be read: inside the clip.
  int ix0 = std::clamp(static_cast<int>(std::floor(clip.x * scale)), 0, lv.w - 1);
  int iy0 = std::clamp(static_cast<int>(std::floor(clip.y * scale)), 0, lv.h - 1);
  // The rounded-up end is exclusive, hence the minus one: a clip from 0 to 10 at scale 0.5 ends at
  // texel 4. The lower bound ix0 keeps at least one texel readable.
  int ix1 = std::clamp(static_cast<int>(std::ceil((clip.x + clip.w) * scale)) - 1, ix0, lv.w - 1);
  int iy1 = std::clamp(static_cast<int>(std::ceil((clip.y + clip.h) * scale)) - 1, iy0, lv.h - 1);
  float cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
  if (m.b == 0.f && m.c == 0.f) {
    ResampleAxisAligned(out, m, lv, scale, clip, {ix0, iy0, ix1, iy1});
    return;
  }
  for (int j = 0; j < h; ++j) {
    uint32_t* row = out.Row(j);
    Vec2 p = m.Apply({0.5f, j + 0.5f});
    for (int i = 0; i < w; ++i, p.x += m.a, p.y += m.b) {
      // Skipped pixels stay clear, as Resize left them.
      if (p.x < clip.x || p.y < clip.y || p.x >= cx1 || p.y >= cy1) continue;
      // Texel centres lie at half positions. A level position of 2.75 becomes 2.25, so texels 2
      // and 3 mix with weight 64 of 256. Near the left edge 0.25 becomes -0.25, which needs floor
      // rather than a cast to give -1.
      float fx = p.x * scale - 0.5f, fy = p.y * scale - 0.5f;
      float flx = std::floor(fx), fly = std::floor(fy);
      int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
      uint32_t wx = static_cast<uint32_t>((fx - flx) * 256.f + 0.5f), wy = static_cast<uint32_t>((fy - fly) * 256.f + 0.5f);
      // Neighbours are held inside the clip, so texels just beyond the drawn part do not show at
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

// Expects out to be sized and clear already, since columns and rows outside the clip are not
// written.
void SoftSource::ResampleAxisAligned(SoftImage& out, const Affine& m, const SoftImage& lv, float scale,
                                     const Rect& clip, const int (&texels)[4]) {
  // Not turned: where a column reads depends on x alone and where a row reads
  // on y alone, so both are worked out once; the same sums as the general loop.
  const int ix0 = texels[0], iy0 = texels[1], ix1 = texels[2], iy1 = texels[3];
  const int w = out.w, h = out.h;
  float cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
  // The two texel columns that a target column reads, and the weight of the second out of 256.
  struct Tap {
    int a, b;
    uint32_t weight;
  };
  std::vector<Tap> cols;
  cols.reserve(static_cast<size_t>(w));
  // The position moves in one direction only, so the columns inside the clip form one unbroken
  // run. If there are none, first stays beyond end and the row loop does not start.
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
  // The source rows now held in mixA and mixB; -1 means none yet.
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
    // After rows 3 and 4 the next pair is often 4 and 5: swapping makes row 4 the upper one, and
    // only row 5 has to be mixed.
    if (ya == haveB) std::swap(mixA, mixB), std::swap(haveA, haveB);
    if (ya != haveA) across(ya, mixA), haveA = ya;
    if (yb != haveB) {
      // At the clip border both rows clamp to the same one, so the finished mix is copied.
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

// Copies the pixels, so the surface may be freed afterwards. Registering a texture again replaces
// its source under a new id and ends pointers obtained from Find.
void SoftSource::Register(SDL_Texture* tex, const SDL_Surface* pixels) {
  if (!tex || !pixels) return;
  Registry()[tex] = Entry{std::make_unique<SoftSource>(pixels), RenderGeneration::Current()};
}

// A pointer that is not registered, null included, is simply not found, so callers need no check.
void SoftSource::Unregister(SDL_Texture* tex) { Registry().erase(tex); }

const SoftSource* SoftSource::Find(SDL_Texture* tex) {
  auto& reg = Registry();
  auto it = reg.find(tex);
  if (it == reg.end()) return nullptr;
  // A new renderer may hand out the same texture address, so a stale entry must not answer for it.
  if (it->second.gen != RenderGeneration::Current()) {  // made on a renderer that is gone
    reg.erase(it);
    return nullptr;
  }
  return it->second.source.get();
}

void SoftSource::Clear() { Registry().clear(); }

}  // namespace engine
