/*
 * Draws sprites into a 160 x 90 offscreen picture and compares pixels with what flip, tint, pivot,
 * tiling and vector art should give. Tests build a sprite from an SDL surface or from files in a
 * temporary folder, hand it to Place, and call target.Frame() before reading pixels or raster
 * sizes, since changes to a renderer show only in the next frame. The last test saves the drawn
 * picture as a file and compares it with the surface it came from.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/asset/Assets.h"
#include "platform/automation/Screenshot.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

// A black background makes half-transparent colours easy to predict, as they are simply darkened.
// Each test starts with a camera and no sprites, and the restart in TearDown removes what it
// placed.
class SpriteTest : public ::testing::Test {
 protected:
  SpriteTest() : target(160, 90) {  // 12 pixels a unit, the origin at (80, 45)
    World::Get().Create("Camera")->AddComponent<Camera>()->background = {0, 0, 0, 1};
  }
  void TearDown() override {
    engine::Runtime::Restart();
    View::SetScreenSize(1280, 720);
  }
  // 8 x 8 pixels, one unit: red on the left half, green on the right half.
  static std::shared_ptr<Sprite> HalfAndHalf() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect l{0, 0, 4, 8}, r{4, 0, 4, 8};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    auto sp = Sprite::FromSurface(s, {0.5f, 0.5f}, 8);
    SDL_FreeSurface(s);
    return sp;
  }
  // Puts a sprite on a new object. The world owns the object and its renderer, so the returned
  // pointer holds only until the restart in TearDown.
  SpriteRenderer* Place(std::shared_ptr<Sprite> sp, Vec3 pos = {0, 0, 0}, float scale = 1) {
    Object* o = World::Get().Create("Sprite");
    o->SetLocalPosition(pos);
    o->SetLocalScale(scale);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite(std::move(sp));
    return sr;
  }
  test::OffscreenTarget target;
};

TEST_F(SpriteTest, FlipsTintAndAlpha) {
  struct Case {
    bool flipX;
    Color tint;
    SDL_Color left, right;  // at a quarter unit left and right of the centre
  };
  // The tint multiplies each channel: 0.5 x 255 is about 128 on the red half, while the green half
  // has no red to lose. Alpha 0.5 over black halves both colours, and alpha 0 leaves the
  // background.
  const Case cases[] = {
      {false, {1, 1, 1, 1}, {255, 0, 0, 255}, {0, 255, 0, 255}},
      {true, {1, 1, 1, 1}, {0, 255, 0, 255}, {255, 0, 0, 255}},
      {false, {0.5f, 1, 1, 1}, {128, 0, 0, 255}, {0, 255, 0, 255}},
      {false, {1, 1, 1, 0.5f}, {128, 0, 0, 255}, {0, 128, 0, 255}},
      {false, {1, 1, 1, 0}, {0, 0, 0, 255}, {0, 0, 0, 255}},
  };
  // Scaled by 4, the sprite covers columns 56 to 104, so the probes at 68 and 92 hit the middle of
  // each half.
  SpriteRenderer* sr = Place(HalfAndHalf(), {0, 0, 0}, 4);
  for (const Case& c : cases) {
    sr->flipX = c.flipX;
    sr->color = c.tint;
    target.Frame();
    EXPECT_TRUE(target.IsNear(80 - 12, 45, c.left, 8)) << "flip " << c.flipX << " tint r " << c.tint.r << " a " << c.tint.a;
    EXPECT_TRUE(target.IsNear(80 + 12, 45, c.right, 8)) << "flip " << c.flipX << " tint r " << c.tint.r << " a " << c.tint.a;
  }
}

TEST_F(SpriteTest, PivotPlacesTheSpriteAroundItsObject) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  // Pivot at the lower-left corner, two by one units.
  auto sp = Sprite::FromSurface(s, {0, 0}, 8, {2, 1});
  SDL_FreeSurface(s);
  Place(sp);
  target.Frame();
  // With the pivot in the corner the sprite covers columns 80 to 104 and rows 33 to 45. (102, 35)
  // lies near the far corner, so it also proves that the given size of 2 x 1 replaces the 1 x 1
  // that 8 pixels at 8 a unit would give.
  EXPECT_TRUE(target.IsNear(80 + 22, 45 - 10, {255, 255, 255, 255}));
  EXPECT_TRUE(target.IsNear(80 - 3, 45 - 3, {0, 0, 0, 255}));
  EXPECT_TRUE(target.IsNear(80 + 3, 45 + 3, {0, 0, 0, 255}));
}

TEST_F(SpriteTest, TiledSpritesRepeatAndScrollWithTheOffset) {
  SpriteRenderer* sr = Place(HalfAndHalf());
  sr->drawMode = SpriteDrawMode::Tiled;
  sr->size = {4, 1};  // four tiles side by side, from x = -2 to 2
  // Reads the row through the middle of the tiles: x = -1.75 is 21 pixels left of the centre,
  // column 59, in the red half of the first tile.
  auto colourAt = [&](float x) { return target.At(80 + static_cast<int>(std::floor(x * 12)), 45); };
  target.Frame();
  for (float x : {-1.75f, -0.75f, 0.25f, 1.25f}) EXPECT_GT(colourAt(x).r, 200) << x;
  for (float x : {-1.25f, -0.25f, 0.75f, 1.75f}) EXPECT_GT(colourAt(x).g, 200) << x;
  // 2.2 units is column 106, just past the area's end at 104.
  EXPECT_LT(colourAt(2.2f).r + colourAt(2.2f).g, 20) << "nothing beyond the area";
  // Half a tile of offset swaps the halves; a whole tile changes nothing.
  sr->tileOffset = {0.5f, 0};
  // Shifting by half a tile looks the same in both directions, so these checks do not fix the sign
  // of the offset.
  target.Frame();
  EXPECT_GT(colourAt(-1.75f).g, 200);
  EXPECT_GT(colourAt(-1.25f).r, 200);
  sr->tileOffset = {3, 0};
  target.Frame();
  EXPECT_GT(colourAt(-1.75f).r, 200);
}

TEST_F(SpriteTest, SvgArtIsRasterisedAtTheSizeItIsDrawn) {
  auto dir = std::filesystem::temp_directory_path() / "pello_sprite_test";
  std::filesystem::create_directories(dir / "art");
  {
    // The streams are temporaries, closed and flushed at the end of their statements, so both
    // files are complete before LoadFile reads them.
    std::ofstream(dir / "art" / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#0000ff"/></svg>)";
    std::ofstream(dir / "art" / "dot.json") << R"({ "pivot": [0.5, 0], "size": [4, 2] })";
  }
  auto roots = Assets::Roots();
  Assets::SetRoots({dir});
  auto sp = Sprite::LoadFile((dir / "art" / "dot.svg").string(), "art/dot.svg");
  // Put back before the first assertion, because a failing ASSERT leaves the test at once and
  // would keep the temporary root for later tests.
  Assets::SetRoots(roots);
  ASSERT_TRUE(sp);
  EXPECT_EQ(sp->Size(), Vec2(4, 2)) << "size from the file beside the art";
  EXPECT_EQ(sp->Pivot(), Vec2(0.5f, 0));
  EXPECT_EQ(sp->RasterWidth(), 20) << "the art's own size until drawn";
  SpriteRenderer* sr = Place(sp, {0, 0, 0}, 1);
  // Drawing is what raises the raster size: the sprite has 20 pixels across but needs 4 x 12 = 48.
  target.Frame();
  EXPECT_GE(sp->RasterWidth(), 48) << "four units at 12 pixels a unit";
  EXPECT_TRUE(target.IsNear(80 + 20, 45 - 20, {0, 0, 255, 255}));
  EXPECT_TRUE(target.IsNear(80, 45 + 3, {0, 0, 0, 255})) << "the pivot is the bottom edge";
  sr->object()->SetLocalScale(3);
  target.Frame();
  EXPECT_GE(sp->RasterWidth(), 144) << "drawn three times larger: rasterised again";
  std::filesystem::remove_all(dir);
}

// An atlas region copied out keeps only its own pixels, pivot and size.
TEST_F(SpriteTest, ASubtextureHoldsOnlyTheRegionsPixels) {
  auto dir = std::filesystem::temp_directory_path() / "pello_subtexture_test";
  std::filesystem::create_directories(dir / "art");
  {
    // left half red, right half green; the region is the right half
    std::ofstream(dir / "art" / "atlas.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="20" height="20" fill="#ff0000"/>)"
        << R"(<rect x="20" width="20" height="20" fill="#00ff00"/></svg>)";
    std::ofstream(dir / "art" / "atlas.json") << R"({ "region": [20, 0, 20, 20], "size": [1, 1], "pivot": [0.5, 0] })";
  }
  auto roots = Assets::Roots();
  Assets::SetRoots({dir});
  auto sp = Sprite::LoadFile((dir / "art" / "atlas.svg").string(), "art/atlas.svg");
  Assets::SetRoots(roots);
  ASSERT_TRUE(sp);
  auto part = sp->Subtexture();
  ASSERT_TRUE(part);
  // 20 is the width of the region, not the 40 of the atlas.
  EXPECT_EQ(part->RasterWidth(), 20);
  EXPECT_EQ(part->Size(), Vec2(1, 1));
  EXPECT_EQ(part->Pivot(), Vec2(0.5f, 0));
  Place(part, {0, 0, 0}, 1);
  // The part covers columns 74 to 86 and rows 33 to 45. If it still held the whole atlas, its left
  // half would be red and the probe at column 75 would fail.
  target.Frame();
  // one unit is 12 pixels around the centre column, all of it green
  for (int dx : {-5, 0, 5}) EXPECT_TRUE(target.IsNear(80 + dx, 45 - 6, {0, 255, 0, 255})) << dx;
  std::filesystem::remove_all(dir);
}

TEST_F(SpriteTest, AScreenshotHoldsExactlyTheDrawnPixels) {
  SpriteRenderer* sr = Place(test::SolidSprite({1, 0, 0, 1}), {-3, 2, 0});
  sr->sortingOrder = 1;
  target.Frame();
  auto file = std::filesystem::temp_directory_path() / "pello_render_shot.png";
  ASSERT_TRUE(Screenshot::Save(target.renderer, file.string()));
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  ASSERT_TRUE(raw);
  // IMG_Load picks a pixel format to suit the file. Converting to 32-bit ARGB lets the loops below
  // read each pixel as one Uint32.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(png->w, 160);
  ASSERT_EQ(png->h, 90);
  Vec2 p = Camera::Main()->WorldToScreen({-3, 2});
  // -3 x 12 from column 80 gives 44, and 2 x 12 up from row 45 gives 21. A spot off both centre
  // lines also shows up a flipped picture.
  EXPECT_EQ(p, Vec2(44, 21));
  int differing = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 160; ++x) {
      // The pitch is in bytes and may include padding, so pitch / 4 is the step from row to row.
      // Setting the top byte on both sides leaves alpha out of the comparison.
      Uint32 shot = static_cast<const Uint32*>(png->pixels)[y * png->pitch / 4 + x] | 0xFF000000u;
      Uint32 drawn = static_cast<const Uint32*>(target.surface->pixels)[y * target.surface->pitch / 4 + x] | 0xFF000000u;
      differing += shot != drawn;
    }
  EXPECT_EQ(differing, 0);
  // Two empty pictures would also agree, so this makes sure that the sprite is in the file, at row
  // 21 and column 44.
  Uint32 red = static_cast<const Uint32*>(png->pixels)[21 * png->pitch / 4 + 44];
  EXPECT_EQ(red & 0xFFFFFFu, 0xFF0000u);
  SDL_FreeSurface(png);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
