#include <gtest/gtest.h>

#include <SDL_image.h>

#include "tests/support/Scenario.h"

namespace {

SDL_Color Pixel(SDL_Surface* s, int x, int y) {
  Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  SDL_Color c;
  SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// The drawing demo at 1280 x 720 (96 pixels a unit, the origin at 640, 360).
TEST(RenderDemoScene, LoadsAndDrawsItsMaskedBarAndItsLine) {
  auto r = testing_support::RunScenario("render_demo", "wait 60 frames\nscreenshot {dir}/demo.png\ndump {dir}/d.json\nquit\n",
                                        {"--scene", "RenderDemo", "--seed", "1"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("rror"), std::string::npos) << r.output;
  SDL_Surface* raw = IMG_Load((r.dir + "/demo.png").c_str());
  ASSERT_TRUE(raw);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(s->w, 1280);
  // The bar at x 5.6 is filled to 60 % of its 3.6 units from y -1.8: green below
  // y 0.36, the empty frame above it.
  SDL_Color filled = Pixel(s, 640 + static_cast<int>(5.6f * 96), 360 - static_cast<int>(-0.5f * 96));
  SDL_Color empty = Pixel(s, 640 + static_cast<int>(5.6f * 96), 360 - static_cast<int>(1.2f * 96));
  EXPECT_GT(filled.g, filled.r + 40) << int(filled.r) << "," << int(filled.g) << "," << int(filled.b);
  EXPECT_LT(std::abs(empty.g - empty.r), 40) << int(empty.r) << "," << int(empty.g) << "," << int(empty.b);
  // The line starts red at (-3.2, -3.0).
  SDL_Color lineStart = Pixel(s, 640 + static_cast<int>(-3.1f * 96), 360 - static_cast<int>(-2.95f * 96));
  EXPECT_GT(lineStart.r, 200);
  EXPECT_LT(lineStart.g, 120);
  SDL_FreeSurface(s);
}

}  // namespace
