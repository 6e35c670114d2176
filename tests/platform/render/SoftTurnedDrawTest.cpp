// Turned parts on the software path: one that turns every frame is sampled
// straight into the frame and never kept, one held still is kept as a picture
// from its second frame, and both ways give the same pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/render/SoftCanvas.h"
#include "platform/render/SoftSource.h"

namespace engine {
namespace {

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 120, 120, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* tex = nullptr;
  Canvas() {
    SoftCanvas::Attach(renderer, surface);
    // A smooth picture with a clear corner, so misplaced samples show.
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 40, 24, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < art->h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(art->pixels) + y * art->pitch);
      for (int x = 0; x < art->w; ++x)
        row[x] = (x < 6 && y < 6) ? 0u : 0xFF000000u | static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 10) << 8 | 0x40u;
    }
    tex = SDL_CreateTextureFromSurface(renderer, art);
    SoftSource::Register(tex, art);
    SDL_FreeSurface(art);
  }
  ~Canvas() {
    SoftSource::Unregister(tex);
    SDL_DestroyTexture(tex);
    SoftCanvas::Detach(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftCanvas& Get() { return *SoftCanvas::For(renderer); }
  void Clear() { SDL_FillRect(surface, nullptr, 0xFF202020u); }
  // The 40 x 24 picture turned by deg about the centre of the frame, scaled by s.
  void Draw(float deg, float s, bool flip = false) {
    Affine m = Affine::TRS({60.3f, 59.7f}, deg, {flip ? -s : s, -s});  // y down on screen
    ASSERT_TRUE(Get().Quad(tex, m, {-20, -12, 40, 24}, {0, 0, 1, 1}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND));
  }
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> v;
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      v.insert(v.end(), row, row + surface->w);
    }
    return v;
  }
};

TEST(SoftTurnedDrawTest, APartTurningEveryFrameIsSampledStraightAndNeverKept) {
  Canvas c;
  for (int f = 0; f < 12; ++f) {
    c.Get().BeginFrame();
    c.Clear();
    c.Draw(3.f * static_cast<float>(f) + 10.f, 1.5f);
  }
  EXPECT_EQ(c.Get().PicturesMade(), 0u);
  EXPECT_EQ(c.Get().DirectDraws(), 12u);
  EXPECT_EQ(c.Get().CachedBytes(), 0u);
}

TEST(SoftTurnedDrawTest, APartHeldStillIsKeptOnceItHasStoodStillAFewFrames) {
  Canvas c;
  for (int f = 0; f < 8; ++f) {
    c.Get().BeginFrame();
    c.Clear();
    c.Draw(25.f, 1.5f);
  }
  EXPECT_EQ(c.Get().DirectDraws(), SoftCanvas::kStillFrames - 1);
  EXPECT_EQ(c.Get().PicturesMade(), 1u);
}

TEST(SoftTurnedDrawTest, APartThatPausesForAFrameIsNotResampled) {
  Canvas c;
  // Two frames at each turn: a figure's arm resting for a frame between swings.
  for (int f = 0; f < 12; ++f) {
    c.Get().BeginFrame();
    c.Clear();
    c.Draw(10.f + 5.f * static_cast<float>(f / 2), 1.5f);
  }
  EXPECT_EQ(c.Get().PicturesMade(), 0u);
  EXPECT_EQ(c.Get().DirectDraws(), 12u);
}

TEST(SoftTurnedDrawTest, SampledStraightAndKeptGiveTheSamePixels) {
  struct Case {
    float deg, scale;
    bool flip;
  } cases[] = {{10, 1.5f, false}, {33, 0.7f, false}, {97, 2.f, true}, {200, 1.f, false}, {-45, 0.3f, true}};
  for (const Case& k : cases) {
    Canvas c;
    c.Get().BeginFrame();
    c.Clear();
    c.Draw(k.deg, k.scale, k.flip);  // first sighting: straight into the frame
    std::vector<uint32_t> direct = c.Pixels();
    for (uint32_t f = 1; f < SoftCanvas::kStillFrames; ++f) {
      c.Get().BeginFrame();
      c.Clear();
      c.Draw(k.deg, k.scale, k.flip);  // once it has stood still: resampled into a kept picture
    }
    ASSERT_EQ(c.Get().PicturesMade(), 1u) << k.deg;
    std::vector<uint32_t> kept = c.Pixels();
    // The kept picture sits on whole pixels, so edges may move by a pixel;
    // inside, the two agree closely and they cover the same area.
    long sum = 0, coveredDirect = 0, coveredKept = 0;
    for (size_t i = 0; i < direct.size(); ++i) {
      for (int sh = 0; sh < 24; sh += 8) sum += std::abs(static_cast<int>((direct[i] >> sh) & 255) - static_cast<int>((kept[i] >> sh) & 255));
      coveredDirect += direct[i] != 0xFF202020u;
      coveredKept += kept[i] != 0xFF202020u;
    }
    double area = 40.0 * 24.0 * k.scale * k.scale, perimeter = 2 * (40.0 + 24.0) * k.scale;
    EXPECT_NEAR(static_cast<double>(coveredDirect), area, perimeter + 4) << k.deg;
    EXPECT_NEAR(static_cast<double>(coveredKept), static_cast<double>(coveredDirect), perimeter + 4) << k.deg;
    EXPECT_LT(static_cast<double>(sum) / std::max(1.0, area), 40.0) << k.deg;
  }
}

}  // namespace
}  // namespace engine
