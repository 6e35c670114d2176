// Shortcuts of the software path against the plain sums they stand for: the
// unturned resampling against the general per-pixel walk, the straight
// sampling of turned parts (fixed point, eight lanes) against the same walk,
// and the colour ramps of triangles against the per-pixel rounding and
// premultiplying.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/render/SoftBlend.h"
#include "platform/render/SoftSource.h"

namespace engine {
namespace {

TEST(SoftResampleTest, UnturnedResamplingMatchesTheGeneralWalk) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  std::mt19937 rng(7);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] = (x + y) % 5 == 0 ? 0u : static_cast<uint32_t>(rng());
  }
  SoftSource src(s);
  SDL_FreeSurface(s);
  struct Case {
    int w, h;
    float a, d, tx, ty;
    Rect clip;
  } cases[] = {
      {80, 50, 37.f / 80, 23.f / 50, 0, 0, {0, 0, 37, 23}},        // enlarged: target rows share source rows
      {13, 9, 37.f / 13, 23.f / 9, 0, 0, {0, 0, 37, 23}},          // reduced through a halved level
      {41, 60, -37.f / 41, -23.f / 60, 37, 23, {0, 0, 37, 23}},    // flipped both ways
      {30, 30, 0.9f, 0.6f, -4, -3, {5.5f, 2.25f, 20, 12}},         // clipped inside, clear around
      {20, 20, 0.5f, 0.5f, 50, 40, {0, 0, 37, 23}},                // nothing of the source in view
  };
  for (const Case& c : cases) {
    SoftImage fast, general;
    src.Resample(fast, c.w, c.h, Affine{c.a, 0, 0, c.d, c.tx, c.ty}, c.clip);
    // A shear far below a float step takes the per-pixel path with the same sums.
    src.Resample(general, c.w, c.h, Affine{c.a, 0, 1e-30f, c.d, c.tx, c.ty}, c.clip);
    ASSERT_EQ(fast.px.size(), general.px.size());
    EXPECT_EQ(fast.px, general.px) << c.w << "x" << c.h;
    EXPECT_EQ(fast.rowFirst, general.rowFirst);
    EXPECT_EQ(fast.rowEnd, general.rowEnd);
  }
}

TEST(SoftResampleTest, StraightSamplingOfATurnedWalkStaysWithinARoundingOfTheGeneralWalk) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 53, 31, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  std::mt19937 rng(11);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] = (x * y) % 7 == 0 ? 0u : static_cast<uint32_t>(rng());
  }
  SoftSource src(s);
  SDL_FreeSurface(s);
  struct Case {
    float deg, scale;  // target pixels per texel
    Rect clip;
  } cases[] = {
      {17, 1.3f, {0, 0, 53, 31}},      // enlarged, walks of every length across the eight lanes
      {-61, 0.4f, {0, 0, 53, 31}},     // reduced through a halved level
      {90, 1.f, {0, 0, 53, 31}},       // a quarter turn: steps along y only
      {181, 2.2f, {7.5f, 3.25f, 30, 20}},  // upside down, clipped inside
  };
  for (const Case& c : cases) {
    const int w = 90, h = 90;
    // Target to texel: about the middle of both, turned and scaled.
    float rad = c.deg * 3.14159265f / 180.f, k = 1.f / c.scale;
    float a = std::cos(rad) * k, b = std::sin(rad) * k;
    Affine m{a, b, -b, a, 26.5f - (a * 45 - b * 45), 15.5f - (b * 45 + a * 45)};
    SoftImage general;
    src.Resample(general, w, h, m, c.clip);
    SoftSource::Walk walk = src.Prepare(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)), c.clip);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    int far = 0, covered = 0, coverDiffers = 0;
    for (int j = 0; j < h; ++j) {
      SoftSource::SampleRow(walk, row.data(), w, m.Apply({0.5f, static_cast<float>(j) + 0.5f}), {m.a, m.b});
      for (int i = 0; i < w; ++i) {
        uint32_t g = general.Row(j)[i], f = row[static_cast<size_t>(i)];
        covered += g != 0;
        // A point right on the clip's edge may fall either side of it: the
        // general walk adds its step up, the straight one multiplies.
        if ((g == 0) != (f == 0)) {
          ++coverDiffers;
          continue;
        }
        for (int sh = 0; sh < 32; sh += 8)
          far += std::abs(static_cast<int>((g >> sh) & 255) - static_cast<int>((f >> sh) & 255)) > 3;
      }
    }
    EXPECT_GT(covered, 200) << c.deg;
    EXPECT_EQ(far, 0) << c.deg;
    EXPECT_LE(coverDiffers, 24) << c.deg;  // of a rim of about 200 pixels
  }
}

TEST(SoftResampleTest, ColourRampsRoundClampAndPremultiplyEachPixel) {
  struct Case {
    float start[4], step[4];
    int n;
  } cases[] = {
      {{255, 80, 10, 255}, {-3.3f, 1.7f, 0.4f, 0}, 9},        // opaque
      {{200, 100, 50, 0}, {0.5f, -0.25f, 2, 7.9f}, 40},        // alpha from clear up, odd steps
      {{-20, 300, 128, 300}, {4.5f, -6, 0, -5.5f}, 77},        // outside 0..255 both ways
      {{10, 20, 30, 128}, {0, 0, 0, 0}, 1},                    // a single pixel
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> got(static_cast<size_t>(c.n));
    SoftBlend::ColourRamp(got.data(), c.n, c.start, c.step);
    float v[4] = {c.start[0], c.start[1], c.start[2], c.start[3]};
    auto q = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.f, 255.f) + 0.5f); };
    for (int i = 0; i < c.n; ++i) {
      uint32_t want = SoftBlend::Premultiply((q(v[3]) << 24) | (q(v[0]) << 16) | (q(v[1]) << 8) | q(v[2]));
      EXPECT_EQ(got[static_cast<size_t>(i)], want) << "pixel " << i << " of " << c.n;
      for (int k = 0; k < 4; ++k) v[k] += c.step[k];
    }
  }
}

}  // namespace
}  // namespace engine
