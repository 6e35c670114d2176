/*
 * Draws a red square under sprite masks into a small offscreen picture and checks single pixels of
 * it. The fixture's constructor builds the camera and the square; a test then adds masks, sets the
 * interaction, cut-off, size or group, and calls target.Frame() before it looks, because the pixel
 * checks read the picture as it was last drawn. RedAt turns world points into pixels, so the cases
 * are written in units. A restart of the runtime after each test keeps objects from reaching the
 * next one.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

// 160 x 90 pixels, 12 pixels a unit, the origin at (80, 45); blue background;
// a red 4 x 4 square at the origin reacts to the masks.
class SpriteMaskTest : public ::testing::Test {
 protected:
  SpriteMaskTest() : target(160, 90) {
    World::Get().Create("Camera")->AddComponent<Camera>()->background = {0, 0, 1, 1};
    Object* o = World::Get().Create("Masked");
    masked = o->AddComponent<SpriteRenderer>();
    // 8 pixels at 2 a unit make the square 4 units wide, from -2 to 2 on both axes. A probe
    // outside that range would find no red whatever the mask does.
    masked->SetSprite(test::SolidSprite({1, 0, 0, 1}, 8, 8, 2));
  }
  // The restart empties the world, so `masked` must not be used after it. The screen size is set
  // last, so that later tests start from 1280 x 720 and not from this small picture.
  void TearDown() override {
    engine::Runtime::Restart();
    View::SetScreenSize(1280, 720);
  }
  // World y points up and screen y down: (0.5, 0) becomes pixel (86, 45) and (0, 1) becomes (80,
  // 33). The casts cut off fractions and a pixel is 1/12 of a unit, so keep probes about 0.1 away
  // from an edge.
  bool RedAt(Vec2 world) {
    Vec2 s = Camera::Main()->WorldToScreen(world);
    return target.IsNear(static_cast<int>(s.x), static_cast<int>(s.y), {255, 0, 0, 255}, 20);
  }
  // A 2 x 1 unit mask sprite: alpha 0.3 on its left half, 0.8 on its right half.
  static std::shared_ptr<Sprite> TwoAlphaSprite() {
    // 16 x 8 pixels at 8 a unit give the 2 x 1 units. The fills write alpha straight into the
    // pixels without blending: 77 / 255 is about 0.30 and 204 / 255 is 0.80.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 8, 8}, right{8, 0, 8, 8};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 255, 255, 77));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 255, 255, 255, 204));
    auto sp = Sprite::FromSurface(s, {0.5f, 0.5f}, 8);
    SDL_FreeSurface(s);
    return sp;
  }
  test::OffscreenTarget target;
  SpriteRenderer* masked = nullptr;
};

// One mask and one renderer go through all the cases, so each frame must also pick up the
// interaction and cut-off changed since the frame before.
TEST_F(SpriteMaskTest, AlphaCutOffDecidesWhereInsideAndOutsideRenderersShow) {
  SpriteMask* mask = World::Get().Create("Mask")->AddComponent<SpriteMask>();
  mask->sprite = Asset<Sprite>(TwoAlphaSprite());
  struct Case {
    MaskInteraction interaction;
    float cutoff;
    bool left, right, beside;  // red at the mask's weak half, strong half, and beside the mask
  };
  // A cut-off of 0 keeps both halves, 0.5 only the 0.8 half, 0.9 and 1 neither. Outside is the
  // complement of inside: at 0.5 one gives false, true, false and the other true, false, true.
  const Case cases[] = {
      {MaskInteraction::VisibleInsideMask, 0.0f, true, true, false},
      {MaskInteraction::VisibleInsideMask, 0.5f, false, true, false},
      {MaskInteraction::VisibleInsideMask, 0.9f, false, false, false},
      {MaskInteraction::VisibleInsideMask, 1.0f, false, false, false},
      {MaskInteraction::VisibleOutsideMask, 0.5f, true, false, true},
      {MaskInteraction::VisibleOutsideMask, 1.0f, true, true, true},
      {MaskInteraction::None, 0.5f, true, true, true},
  };
  for (const Case& c : cases) {
    masked->maskInteraction = c.interaction;
    mask->alphaCutoff = c.cutoff;
    target.Frame();
    std::string what = "interaction " + std::to_string(static_cast<int>(c.interaction)) + " cut-off " + std::to_string(c.cutoff);
    EXPECT_EQ(RedAt({-0.5f, 0}), c.left) << what;
    EXPECT_EQ(RedAt({0.5f, 0}), c.right) << what;
    // x = 1.5 is past the mask's edge at 1 but still on the square, which ends at 2.
    EXPECT_EQ(RedAt({1.5f, 0}), c.beside) << what;
    EXPECT_TRUE(target.IsNear(5, 5, {0, 0, 255, 255})) << "the background stays: " << what;
  }
}

TEST_F(SpriteMaskTest, RectangleMasksCutInsideOutsideAndTurned) {
  Object* mo = World::Get().Create("Mask");
  SpriteMask* mask = mo->AddComponent<SpriteMask>();
  mask->size = {2, 1};
  struct Case {
    MaskInteraction interaction;
    float rotation;
    Vec2 point;
    bool red;
  };
  // Without a sprite the mask is the plain rectangle of its size: x within 1, y within 0.5.
  // Turned, (0.6, 0.6) is 0.85 along the long axis and 0 across it, so inside; (0.95, 0) is 0.67
  // along and 0.67 across, so outside. Unturned, both answers would be reversed, which catches a
  // mask that ignores its rotation.
  const Case cases[] = {
      {MaskInteraction::VisibleInsideMask, 0, {0.9f, 0.4f}, true},
      {MaskInteraction::VisibleInsideMask, 0, {1.2f, 0}, false},
      {MaskInteraction::VisibleInsideMask, 0, {0, 0.6f}, false},
      {MaskInteraction::VisibleOutsideMask, 0, {0.9f, 0.4f}, false},
      {MaskInteraction::VisibleOutsideMask, 0, {1.2f, 0}, true},
      {MaskInteraction::VisibleOutsideMask, 0, {-1.7f, 1.7f}, true},
      // Turned by 45 degrees: (0.6, 0.6) lies on its long axis, (0.95, 0) off it.
      {MaskInteraction::VisibleInsideMask, 45, {0.6f, 0.6f}, true},
      {MaskInteraction::VisibleInsideMask, 45, {0.95f, 0}, false},
      {MaskInteraction::VisibleOutsideMask, 45, {0.95f, 0}, true},
  };
  for (const Case& c : cases) {
    masked->maskInteraction = c.interaction;
    mo->SetLocalRotation(c.rotation);
    target.Frame();
    EXPECT_EQ(RedAt(c.point), c.red) << "interaction " << static_cast<int>(c.interaction) << " rotation " << c.rotation
                                     << " at " << c.point.x << "," << c.point.y;
  }
}

TEST_F(SpriteMaskTest, AMaskScaledEveryFrameFillsLikeABar) {
  // A bar that fills upwards: the mask hangs from its parent's lower edge.
  Object* fill = World::Get().Create("Fill");
  fill->SetLocalPosition(Vec3{0, -1, 0});
  Object* mo = World::Get().Create("Mask");
  mo->SetParent(fill, false);
  // The mask is 2 high and its centre sits 1 above the parent, so its lower edge lies on the
  // parent's origin, the point that scaling leaves in place.
  mo->SetLocalPosition(Vec3{0, 1, 0});
  mo->AddComponent<SpriteMask>()->size = {1, 2};
  masked->maskInteraction = MaskInteraction::VisibleInsideMask;
  // 0.5 follows 1 so that the bar also has to shrink.
  const float levels[] = {0, 0.25f, 0.75f, 1, 0.5f};
  for (float level : levels) {
    fill->SetLocalScale(Vec3{1, level, 1});
    target.Frame();
    // At level 0.25 the edge is at -1 + 0.5 = -0.5, so -0.6 must be red and -0.4 must not.
    float top = -1 + 2 * level;
    if (level > 0) {
      EXPECT_TRUE(RedAt({0, top - 0.1f})) << "level " << level;
    }
    if (level < 1) {
      EXPECT_FALSE(RedAt({0, top + 0.1f})) << "level " << level;
    }
  }
}

TEST_F(SpriteMaskTest, ADisabledMaskNoLongerCuts) {
  SpriteMask* mask = World::Get().Create("Mask")->AddComponent<SpriteMask>();
  masked->maskInteraction = MaskInteraction::VisibleOutsideMask;
  target.Frame();
  // Shows that the mask does cut at its default size; otherwise the check after disabling it would
  // prove nothing.
  EXPECT_FALSE(RedAt({0, 0}));
  mask->SetEnabled(false);
  target.Frame();
  EXPECT_TRUE(RedAt({0, 0}));
}

TEST_F(SpriteMaskTest, TwoOverlappingMaskGroupsEachCutOnlyTheirOwnRenderers) {
  // The red square obeys group "a"; a green square beside it obeys group "b".
  // Mask a covers x -3..0, mask b covers x -1..3: they overlap on -1..0.
  Object* go = World::Get().Create("Green");
  go->SetLocalPosition(Vec3{0, 0, 0});
  auto* green = go->AddComponent<SpriteRenderer>();
  green->SetSprite(test::SolidSprite({0, 1, 0, 1}, 8, 8, 2));
  // Green lies exactly over red, so the higher order makes green the one seen where both show.
  green->sortingOrder = 1;
  green->SetEnabled(false);
  Object* ao = World::Get().Create("MaskA");
  ao->SetLocalPosition(Vec3{-1.5f, 0, 0});
  auto* a = ao->AddComponent<SpriteMask>();
  // Half of 3 on either side of -1.5 gives x -3 to 0. The height of 6 overtops the squares, so
  // only x matters at the probes.
  a->size = {3, 6};
  a->group = "a";
  Object* bo = World::Get().Create("MaskB");
  bo->SetLocalPosition(Vec3{1, 0, 0});
  auto* b = bo->AddComponent<SpriteMask>();
  b->size = {4, 6};
  b->group = "b";
  masked->maskInteraction = MaskInteraction::VisibleInsideMask;
  masked->maskGroup = "a";
  auto greenAt = [&](Vec2 w) {
    Vec2 s = Camera::Main()->WorldToScreen(w);
    return target.IsNear(static_cast<int>(s.x), static_cast<int>(s.y), {0, 255, 0, 255}, 20);
  };
  target.Frame();
  EXPECT_TRUE(RedAt({-1.5f, 0})) << "inside its own mask";
  EXPECT_TRUE(RedAt({-0.5f, 0})) << "where both masks overlap";
  EXPECT_FALSE(RedAt({0.5f, 0})) << "mask b does not let it show outside mask a";
  EXPECT_FALSE(RedAt({1.5f, 0}));
  // Only the green square, visible outside its group's mask.
  masked->SetEnabled(false);
  green->SetEnabled(true);
  green->maskInteraction = MaskInteraction::VisibleOutsideMask;
  green->maskGroup = "b";
  target.Frame();
  EXPECT_TRUE(greenAt({-1.5f, 0})) << "mask a does not cut the other group";
  EXPECT_FALSE(greenAt({-0.5f, 0})) << "its own mask cuts it where the masks overlap";
  EXPECT_FALSE(greenAt({1.5f, 0}));
  // A renderer without a group obeys no grouped mask: both masks are ignored.
  green->maskGroup.clear();
  target.Frame();
  EXPECT_TRUE(greenAt({-0.5f, 0}));
  EXPECT_TRUE(greenAt({1.5f, 0}));
  // Both at once, through the per-pixel path (two non-rectangular masks near each).
  masked->SetEnabled(true);
  green->maskGroup = "b";
  // The sprite is 2 x 1 units, so the scale of 1.5 x 6 below restores the 3 x 6 area of mask a.
  // The cut-off of 0.1 is under both alphas, so the whole area counts.
  a->sprite = Asset<Sprite>(TwoAlphaSprite());
  a->alphaCutoff = 0.1f;
  ao->SetLocalScale(Vec3{1.5f, 6, 1});
  target.Frame();
  EXPECT_TRUE(RedAt({-0.5f, 0})) << "green is cut by b there, red shown by a";
  EXPECT_TRUE(greenAt({-1.5f, 0})) << "outside b green covers red";
  EXPECT_FALSE(RedAt({0.5f, 0}) || greenAt({0.5f, 0})) << "red is outside a, green inside b";
}

}  // namespace
}  // namespace engine
