/*
 * Draws lines and trails into a small offscreen target and judges them by the pixels found at
 * world points, along with their point counts and bounds. The fixture owns the target and a camera
 * with a black background, so a dark pixel means nothing was drawn there. TrailTest adds an object
 * that moves a fixed step before each frame, which ties the age of trail points to distance
 * travelled. Pixels show the last frame drawn, so a change needs target.Frame() before it can be
 * seen. The colour gradient is tested by itself, without drawing.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

// 160 x 90 pixels at 12 pixels a unit, black background.
class LineAndTrailTest : public ::testing::Test {
 protected:
  // The target is made before the camera, and as a member it still exists when TearDown restarts
  // the runtime.
  LineAndTrailTest() : target(160, 90) {
    World::Get().Create("Camera")->AddComponent<Camera>()->background = {0, 0, 0, 1};
  }
  void TearDown() override {
    engine::Runtime::Restart();
    View::SetScreenSize(1280, 720);
  }
  SDL_Color At(Vec2 world) {
    // Goes through the main camera as it is now, so the camera must not move between drawing and
    // reading. Fractions are cut off: x -2.8 gives 80 - 33.6 = 46.4, pixel 46. Points must lie
    // within about 6.67 by 3.75 units of the centre to be on the target.
    Vec2 s = Camera::Main()->WorldToScreen(world);
    return target.At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  bool Dark(Vec2 world) {
    SDL_Color c = At(world);
    return c.r < 10 && c.g < 10 && c.b < 10;
  }
  test::OffscreenTarget target;
};

TEST(GradientTest, BlendsBetweenItsKeysInAnyOrder) {
  // The keys are given out of order on purpose. At 0.75, halfway from the green key to the clear
  // blue one, colour and alpha are both half blended; times outside the keys take the nearest end
  // key.
  Gradient g({{1, {0, 0, 1, 0}}, {0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}});
  struct Case {
    float t;
    Color want;
  };
  const Case cases[] = {
      {-1, {1, 0, 0, 1}}, {0, {1, 0, 0, 1}}, {0.25f, {0.5f, 0.5f, 0, 1}}, {0.5f, {0, 1, 0, 1}},
      {0.75f, {0, 0.5f, 0.5f, 0.5f}}, {1, {0, 0, 1, 0}}, {3, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.want.r, 1e-4f) << c.t;
    EXPECT_NEAR(got.g, c.want.g, 1e-4f) << c.t;
    EXPECT_NEAR(got.b, c.want.b, 1e-4f) << c.t;
    EXPECT_NEAR(got.a, c.want.a, 1e-4f) << c.t;
  }
  // Without keys the result is opaque white, and a single key holds for all times, even past its
  // own.
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color(1, 1, 1, 1));
  EXPECT_EQ(Gradient({{0.4f, {0, 1, 0, 1}}}).Evaluate(0.9f), Color(0, 1, 0, 1));
}

TEST_F(LineAndTrailTest, LineColourAndWidthRunAlongItsLength) {
  auto* line = World::Get().Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});
  // At x -2.5, a twelfth of the way along, the width is about 1.12, so y 0.45 is inside the
  // half-width of 0.56. At x 2.5 the half-width is only 0.14, and the same height is dark.
  line->SetWidth(1.2f, 0.2f);
  line->SetColors({1, 0, 0, 1}, {0, 1, 0, 1});
  target.Frame();
  SDL_Color start = At({-2.8f, 0}), middle = At({0, 0}), end = At({2.8f, 0});
  EXPECT_GT(start.r, 230);
  EXPECT_LT(start.g, 25);
  EXPECT_NEAR(middle.r, 128, 12);
  EXPECT_NEAR(middle.g, 128, 12);
  EXPECT_GT(end.g, 230);
  // Wide at the start, thin at the end.
  EXPECT_FALSE(Dark({-2.5f, 0.45f}));
  EXPECT_TRUE(Dark({2.5f, 0.45f}));
  EXPECT_TRUE(Dark({0, 1}));
  // A gradient replaces the two colours.
  line->colorGradient = Gradient({{0, {0, 0, 1, 1}}, {1, {0, 0, 1, 1}}});
  target.Frame();
  EXPECT_GT(At({2.8f, 0}).b, 230);
}

TEST_F(LineAndTrailTest, LocalSpaceLinesMoveWithTheirObject) {
  Object* o = World::Get().Create("Line");
  auto* line = o->AddComponent<LineRenderer>();
  line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
  line->SetWidth(0.5f, 0.5f);
  line->useWorldSpace = false;
  o->SetLocalPosition(Vec3{0, 2, 0});
  target.Frame();
  EXPECT_FALSE(Dark({0, 2}));
  EXPECT_TRUE(Dark({0, 0}));
  // The stored points stay the same; the flag decides whether the object's position is added to
  // them, so the line drops from y 2 back to y 0.
  line->useWorldSpace = true;
  target.Frame();
  EXPECT_FALSE(Dark({0, 0}));
  EXPECT_TRUE(Dark({0, 2}));
}

TEST_F(LineAndTrailTest, LinesWithFewerThanTwoPointsDrawNothing) {
  auto* line = World::Get().Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(1);
  line->SetWidth(0.5f, 0.5f);
  Rect b;
  EXPECT_FALSE(line->WorldBounds(b));
  // Point 0 was never set and stays at the origin, so the line runs from x 0 to 2 and lights x 1.
  line->SetPositionCount(2);
  line->SetPosition(1, {2, 0, 0});
  line->SetPosition(5, {9, 9, 0});  // outside: ignored with an error line
  EXPECT_EQ(line->PositionCount(), 2);
  EXPECT_TRUE(line->WorldBounds(b));
  target.Frame();
  EXPECT_FALSE(Dark({1, 0}));
}

class TrailTest : public LineAndTrailTest {
 protected:
  TrailTest() {
    mover = World::Get().Create("Mover");
    mover->SetLocalPosition(Vec3{-4, 0, 0});
    trail = mover->AddComponent<TrailRenderer>();
    // At 60 frames a second a point lives about 15 frames. The smallest vertex distance is below
    // the 0.1 unit step, so each moving frame adds a point.
    trail->time = 0.25f;
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = {1, 1, 0, 1};
    trail->minVertexDistance = 0.05f;
  }
  // Moves right by `step` units a frame.
  void Move(int frames, float step = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      Vec3 p = mover->LocalPosition();
      mover->SetLocalPosition(Vec3{p.x + step, p.y, p.z});
      target.Frame();
    }
  }
  Object* mover = nullptr;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, PointsLiveForTheTrailTime) {
  Move(30);  // half a second: only the last quarter second remains
  EXPECT_GE(trail->PositionCount(), 14);
  EXPECT_LE(trail->PositionCount(), 16);
  float x = mover->Position().x;
  // Point 0 is the oldest. Fifteen points 0.1 apart reach about 1.5 units back, hence the limit of
  // 1.6.
  EXPECT_GT(trail->GetPosition(0).x, x - 1.6f);
  EXPECT_FALSE(Dark({x - 1.0f, 0})) << "drawn behind the object";
  EXPECT_TRUE(Dark({x - 2.0f, 0})) << "older than its time";
  // A longer time keeps more from now on.
  trail->time = 1;
  Move(30);
  // The 15 points still there plus 30 new ones make about 45; those already expired do not come
  // back.
  EXPECT_GE(trail->PositionCount(), 40);
}

TEST_F(TrailTest, StillObjectsAddNoPoints) {
  Move(5);
  int n = trail->PositionCount();
  // Seven frames in all is under the 0.25 s lifetime, so no point expires and hides an added one.
  target.Frame();
  target.Frame();
  EXPECT_EQ(trail->PositionCount(), n);
}

TEST_F(TrailTest, EmittingClearAndZeroTime) {
  Move(10);
  trail->emitting = false;
  Move(5);
  // Five frames of 0.1 were moved with emission off, so this is where it stopped.
  float stoppedAt = mover->Position().x - 0.5f;
  EXPECT_LT(trail->GetPosition(trail->PositionCount() - 1).x, stoppedAt + 0.01f) << "no new points";
  // With the five frames before, the newest point is now 17 frames old, about 0.28 s, past its
  // 0.25 s.
  Move(12);
  EXPECT_EQ(trail->PositionCount(), 0) << "the old points ran out";

  trail->emitting = true;
  Move(10);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
  mover->SetLocalPosition(Vec3{3, 2, 0});  // a jump after a clear leaves no streak
  target.Frame();
  ASSERT_EQ(trail->PositionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), Vec2(3, 2));
  EXPECT_TRUE(Dark({0, 1}));

  trail->time = 0;
  Move(3);
  Rect b;
  EXPECT_FALSE(trail->WorldBounds(b));
  EXPECT_TRUE(Dark({mover->Position().x - 0.2f, 2}));
}

}  // namespace
}  // namespace engine
