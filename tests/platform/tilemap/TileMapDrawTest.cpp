// Drawing a tile map on the software path: tiles layer by layer (the walls over
// the floor they overlap, whatever the row order); a map that stands still is put
// together into one picture from its second frame and drawn from it after
// that, with the same pixels as tile by tile; moving it or changing its rows
// draws it tile by tile again until it stands still, and never shows an old
// picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SoftCanvas.h"
#include "platform/tilemap/TileMap.h"
#include "platform/tilemap/TileMapRenderer.h"
#include "tests/platform/render/OffscreenTarget.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;

struct TileMapDrawTest : testing_support::EngineFixture {
  engine::test::OffscreenTarget target{160, 120};
  engine::TileMap* map = nullptr;
  engine::TileMapRenderer* drawer = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    auto* o = W().Create("Maze");
    o->SetPosition(Vec3(0.1f, -0.2f, 0));
    map = o->AddComponent<engine::TileMap>();
    map->cellSize = 0.5f;
    map->rows = {"#######", "#..:..#", "#.###.#", "#.....#", "#######"};
    // Half-clear walls drawn larger than their cells, so the overlaps show any
    // difference in the order or the blending of the tiles.
    map->legend = {{".", "floor", {engine::test::SolidSprite({0.9f, 0.8f, 0.5f, 1}), "floor"}, false},
                   {":", "floor", {engine::test::SolidSprite({0.2f, 0.4f, 0.9f, 1}), "blue"}, false},
                   {"#", "wall", {engine::test::SolidSprite({0.1f, 0.6f, 0.2f, 0.6f}), "wall"}, true, 0, 1}};
    map->Rebuild();
    drawer = o->AddComponent<engine::TileMapRenderer>();
    drawer->overdraw = 1.3f;
  }
  // One frame of the map alone on a dark screen, 40 pixels a unit, y up.
  std::vector<uint32_t> DrawFrame() {
    SDL_FillRect(target.surface, nullptr, 0xFF202020u);
    engine::SoftCanvas::For(target.renderer)->BeginFrame();
    engine::RenderContext ctx;
    ctx.renderer = target.renderer;
    ctx.worldToScreen = engine::Affine{40, 0, 0, -40, 80, 60};
    ctx.pixelsPerUnit = 40;
    ctx.width = target.surface->w;
    ctx.height = target.surface->h;
    drawer->Draw(ctx);
    std::vector<uint32_t> px;
    for (int y = 0; y < target.surface->h; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target.surface->pixels) +
                                                    y * target.surface->pitch);
      px.insert(px.end(), row, row + target.surface->w);
    }
    return px;
  }
  // The largest difference of any channel of any pixel.
  static int Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
    return worst;
  }
};

TEST_F(TileMapDrawTest, AStillMapIsDrawnFromOnePictureWithTheTilesOwnPixels) {
  const auto tiles = DrawFrame();
  EXPECT_FALSE(drawer->DrewComposite()) << "the first frame draws the tiles";
  const auto first = DrawFrame();
  EXPECT_TRUE(drawer->DrewComposite());
  EXPECT_EQ(drawer->Composites(), 1);
  EXPECT_LE(Difference(tiles, first), 2);
  // Just inside floor cell (1, 2), where the wall cell left of it overlaps: the
  // wall's layer comes later, so its half-clear green lies over the floor.
  const engine::Vec2 edge = map->CellToWorld({1, 2}) - engine::Vec2(0.25f - 0.03f, 0);
  const SDL_Color c = target.At(80 + static_cast<int>(edge.x * 40), 60 - static_cast<int>(edge.y * 40));
  EXPECT_GT(c.g, c.r) << "the wall over the floor: " << int(c.r) << " " << int(c.g) << " " << int(c.b);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(DrawFrame(), first);
  EXPECT_EQ(drawer->Composites(), 1) << "put together once while it stands still";
}

TEST_F(TileMapDrawTest, MovingOrChangingTheMapNeverShowsTheOldPicture) {
  DrawFrame();
  DrawFrame();
  ASSERT_EQ(drawer->Composites(), 1);
  // Moved by a part of a pixel: tile by tile in the frame it moves, one picture again once it stands.
  map->obj().SetPosition(Vec3(0.1f + 0.37f / 40, -0.2f, 0));
  const auto moved = DrawFrame();
  EXPECT_FALSE(drawer->DrewComposite());
  EXPECT_LE(Difference(moved, DrawFrame()), 2);
  EXPECT_EQ(drawer->Composites(), 2);
  // A tile changed in code: the blue cell (3, 3) becomes floor.
  const int px = 80 + static_cast<int>((map->CellToWorld({3, 3}).x) * 40);
  const int py = 60 - static_cast<int>((map->CellToWorld({3, 3}).y) * 40);
  const SDL_Color blue = target.At(px, py);
  EXPECT_GT(blue.b, 200);
  map->rows[1] = "#.....#";
  map->Rebuild();
  DrawFrame();
  EXPECT_LT(target.At(px, py).b, 150) << "the changed tile at once";
  DrawFrame();
  EXPECT_TRUE(drawer->DrewComposite());
  EXPECT_LT(target.At(px, py).b, 150);
  EXPECT_EQ(drawer->Composites(), 3);
}

}  // namespace
