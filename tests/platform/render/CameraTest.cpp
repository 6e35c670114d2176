/*
 * Checks how the camera maps world points to screen pixels and viewport fractions and back, and
 * what reaches the picture through it. Cameras are ordinary objects in the one shared world, and
 * View converts through whichever camera is Camera::Main(). Later tests draw a sprite offscreen
 * and read pixels back, or run engine frames and count visibility notices. Screen size and world
 * are global state, so the fixture puts both back after each test.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A camera left over from one test could still be Camera::Main() in the next, and tests that
    // set no screen size count on 1280 x 720.
    engine::Runtime::Restart();
    View::SetScreenSize(1280, 720);
  }
};

struct ConversionCase {
  int w, h;
  Vec3 camPos;
  float rotation;
  Vec2 world, screen;
};

TEST_F(CameraTest, WorldAndScreenConversionsOnWideAndSquareScreens) {
  // The view is 7.5 units high, so 1024 x 768 has 768 / 7.5 = 102.4 pixels a unit: world y -1.875
  // lies 192 pixels below the centre row 384, at 576. World y points up and screen y down.
  const ConversionCase cases[] = {
      // 16:9: 7.5 units high, 13.33 wide; the centre is the camera position.
      {1280, 720, {0, 0}, 0, {0, 0}, {640, 360}},
      {1280, 720, {0, 0}, 0, {0, 3.75f}, {640, 0}},
      {1280, 720, {0, 0}, 0, {-3.75f * 1280 / 720.f, -3.75f}, {0, 720}},
      {1280, 720, {2, 1}, 0, {2, 1}, {640, 360}},
      // 4:3: same half-height, 10 units wide.
      {1024, 768, {0, 0}, 0, {5, 0}, {1024, 384}},
      {1024, 768, {0, 0}, 0, {0, -1.875f}, {512, 576}},
      // A camera turned a quarter anticlockwise has world -x at the top of the screen.
      {1024, 768, {0, 0}, 90, {1.875f, 0}, {512, 576}},
  };
  for (const auto& c : cases) {
    View::SetScreenSize(c.w, c.h);
    Object* o = World::Get().Create("Camera");
    o->SetLocalPosition(c.camPos);
    o->SetLocalRotation(c.rotation);
    auto* cam = o->AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), cam);
    Vec2 s = cam->WorldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(s.y, c.screen.y, 0.01f) << c.w << "x" << c.h;
    Vec2 back = View::ScreenToWorld(c.screen);  // through the view provider
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    Vec2 vp = cam->WorldToViewport(c.world);
    Vec2 w2 = cam->ViewportToWorld(vp);
    EXPECT_NEAR(w2.x, c.world.x, 1e-3f);
    // The next pass asserts that its own new camera is the main one, so this one has to be gone
    // before then.
    World::Get().Destroy(o);
    Engine::EndFrame();
  }
}

TEST_F(CameraTest, ViewportRunsFromLowerLeftToUpperRight) {
  View::SetScreenSize(1280, 720);
  auto* cam = World::Get().Create("Camera")->AddComponent<Camera>();
  Vec2 ll = cam->ViewportToWorld({0, 0}), ur = cam->ViewportToWorld({1, 1});
  EXPECT_NEAR(ll.x, -3.75f * 16 / 9, 1e-3f);
  EXPECT_NEAR(ll.y, -3.75f, 1e-3f);
  EXPECT_NEAR(ur.y, 3.75f, 1e-3f);
  Rect r = cam->ViewRect();
  EXPECT_NEAR(r.h, 7.5f, 1e-3f);
  EXPECT_NEAR(r.w, 7.5f * 16 / 9, 1e-3f);
}

TEST_F(CameraTest, FittingKeepsTheWidthOfAWideScreenInView) {
  struct Case {
    float aspect, want;
  };
  // At least 3.75 x 1.776 units of half-width, the half-height capped at 4.8.
  const Case cases[] = {{16 / 9.f, 3.75f}, {2.2f, 3.75f}, {1.6f, 3.75f * 1.776f / 1.6f}, {4 / 3.f, 4.8f}, {0.5f, 4.8f}};
  // The half-height is 6.66 / aspect, held between 3.75 and 4.8. At 1.6 that gives 4.16; at 4:3 it
  // would be 4.995, so the cap applies; at 2.2 it would be 3.03, so the minimum does.
  for (const Case& c : cases)
    EXPECT_NEAR(Camera::FitHalfHeight(3.75f, 3.75f * 1.776f, 4.8f, c.aspect), c.want, 1e-3f) << c.aspect;
}

TEST_F(CameraTest, RedSquareAtAWorldPointIsRedAtItsPixel) {
  test::OffscreenTarget t(160, 90);  // 12 pixels per unit
  Object* camObj = World::Get().Create("Camera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->background = {0, 0, 1, 1};
  Object* sq = World::Get().Create("Square");
  sq->SetLocalPosition(Vec3{2, 1, 0});
  auto* sr = sq->AddComponent<SpriteRenderer>();
  sr->SetSprite(test::SolidSprite({1, 0, 0, 1}, 8, 8, 8));  // one unit wide
  t.Frame();
  // The point is 2 units right of and 1 above the centre pixel (80, 45): 80 + 24 = 104 and 45 - 12
  // = 33. The square reaches 6 pixels to each side, so 5 is inside it and 7 outside.
  Vec2 p = cam->WorldToScreen({2, 1});
  EXPECT_NEAR(p.x, 104, 0.01f);
  EXPECT_NEAR(p.y, 33, 0.01f);
  EXPECT_TRUE(t.IsNear(104, 33, {255, 0, 0, 255}));
  EXPECT_TRUE(t.IsNear(104 + 7, 33, {0, 0, 255, 255})) << "outside the unit square is the background";
  EXPECT_TRUE(t.IsNear(104 + 5, 33 - 5, {255, 0, 0, 255}));
  // The camera follows its object.
  camObj->SetLocalPosition(Vec3{2, 1, 0});
  t.Frame();
  // The square is now at the centre, and its old pixel shows world (4, 2), which is empty.
  EXPECT_TRUE(t.IsNear(80, 45, {255, 0, 0, 255}));
  EXPECT_TRUE(t.IsNear(104, 33, {0, 0, 255, 255}));
}

struct VisibilityProbe : Component {
  int visible = 0, invisible = 0;
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

TEST_F(CameraTest, RenderersHearWhenTheyEnterAndLeaveTheView) {
  World::Get().Create("Camera")->AddComponent<Camera>();
  Object* o = World::Get().Create("Thing");
  o->AddComponent<SpriteRenderer>()->SetSprite(test::SolidSprite({1, 1, 1, 1}));
  auto* probe = o->AddComponent<VisibilityProbe>();
  Engine::Frame(1 / 60.f);
  EXPECT_EQ(probe->visible, 1);
  Engine::Frame(1 / 60.f);
  EXPECT_EQ(probe->visible, 1) << "told once, not every frame";
  o->SetLocalPosition(Vec3{20, 0, 0});
  Engine::Frame(1 / 60.f);
  EXPECT_EQ(probe->invisible, 1);
  o->SetLocalPosition(Vec3{7.1f, 0, 0});  // half a unit wide: its edge is just inside 6.67 + 0.5
  // The counters are not reset, so coming back into view makes the second visible notice.
  Engine::Frame(1 / 60.f);
  EXPECT_EQ(probe->visible, 2);
}

}  // namespace
}  // namespace engine
