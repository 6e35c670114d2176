/*
 * Checks how anchors, pivot, size and offset become rectangles on screen and points in the world.
 * Tests build elements with Element and read them back, mostly through ScreenBounds or
 * WorldPosition. Canvas positions grow upwards, while screen rectangles are measured from the
 * top-left with y growing downwards. The size given to an element is added to the distance between
 * its anchors, so a stretched element can have a negative one.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::test {
namespace {

class RectTransformTest : public UiFixture {};

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.05f) << what;
  EXPECT_NEAR(got.y, want.y, 0.05f) << what;
  EXPECT_NEAR(got.w, want.w, 0.05f) << what;
  EXPECT_NEAR(got.h, want.h, 0.05f) << what;
}

struct PlaceCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, size, pos;
  Rect screen;  // x, y from the top-left, pixels
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleOnScreen) {
  // Two worked rows: moved by (100, 50), the centre goes from (640, 360) to (740, 310), so the
  // top-left is (640, 260). Stretched across the top, the width is 1280 - 40 = 1240, with 20 left
  // free at each side.
  const PlaceCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {540, 310, 200, 100}},
      {"moved up and right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {100, 50}, {640, 260, 200, 100}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -10}, {10, 10, 100, 40}},
      {"bottom-right corner, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {100, 40}, {0, 0}, {1180, 680, 100, 40}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 110}, {0, 0}, {20, 0, 1240, 110}},
      {"filling the canvas less a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0}, {50, 50, 1180, 620}},
  };
  for (const auto& c : cases) {
    RectTransform* rt = Element(canvasObject, c.what, c.size, c.pos, c.anchorMin, c.anchorMax, c.pivot);
    ExpectRect(rt->ScreenBounds(), c.screen, c.what);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsPositionAndScale) {
  RectTransform* panel = Element(canvasObject, "Panel", {400, 200}, {100, 0});
  RectTransform* child = Element(panel->object(), "Child", {-20, -20}, {0, 0}, {0, 0}, {1, 1});
  ExpectRect(child->ScreenBounds(), {550, 270, 380, 180}, "stretched in the panel");
  // The panel's centre stays at (740, 360); the child's 380 by 180 halves around it, giving 740 -
  // 95 = 645 and 360 - 45 = 315.
  panel->object()->SetLocalScale(0.5f);
  ExpectRect(child->ScreenBounds(), {645, 315, 190, 90}, "half size about the panel's pivot");
}

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheirAnchors) {
  RectTransform* rt = Element(canvasObject, "Bar", {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
  rt->SetOffsets({16, -120}, {-16, -8});
  // sizeDelta is the upper offset minus the lower one: -16 - 16 = -32 and -8 + 120 = 112.
  EXPECT_EQ(rt->sizeDelta, Vec2(-32, 112));
  ExpectRect(rt->ScreenBounds(), {16, 8, 1248, 112}, "offsets");
  EXPECT_NEAR(rt->OffsetMin().x, 16, 1e-4f);
  EXPECT_NEAR(rt->OffsetMax().y, -8, 1e-4f);
  // SetSize takes the real size, not the delta: with anchors 1280 apart, a width of 600 means a
  // delta of -680.
  rt->SetSize({600, 50});
  EXPECT_NEAR(rt->Size().x, 600, 1e-3f);
  EXPECT_NEAR(rt->Size().y, 50, 1e-3f);
}

TEST_F(RectTransformTest, CanvasScalesWithTheScreenByWidthHeightOrBoth) {
  struct Case {
    int w, h;
    float match, scale;
  };
  // The reference is 1280 x 720. A match of 0 takes the width ratio, 1 the height ratio. At 0.5
  // the ratios 2 and 1 give their geometric mean 1.414, not the average 1.5.
  const Case cases[] = {{1280, 720, 0.5f, 1}, {2560, 1440, 0.5f, 2}, {1024, 768, 0, 0.8f},
                        {1024, 768, 1, 768 / 720.f}, {2560, 720, 0.5f, 1.41421f}};
  for (const auto& c : cases) {
    View::SetScreenSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-3f) << c.w << "x" << c.h << " match " << c.match;
    EXPECT_NEAR(canvas->Size().x * canvas->ScaleFactor(), c.w, 0.01f);
    EXPECT_NEAR(canvas->Size().y * canvas->ScaleFactor(), c.h, 0.01f);
  }
  // A corner element stays in its corner on a 4:3 screen.
  View::SetScreenSize(1024, 768);
  canvas->matchWidthOrHeight = 0;
  RectTransform* rt = Element(canvasObject, "Corner", {100, 100}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
  ExpectRect(rt->ScreenBounds(), {944, 0, 80, 80}, "top-right on 4:3");
}

TEST_F(RectTransformTest, WorldPositionOfAnElementGoesThroughTheMainCamera) {
  Object* camObj = World::Get().Create("Camera");
  camObj->SetLocalPosition(Vec3(2, 1, 0));
  camObj->AddComponent<Camera>();
  RectTransform* centre = Element(canvasObject, "Centre", {10, 10});
  RectTransform* corner = Element(canvasObject, "Corner", {0, 0}, {0, 0}, {1, 1}, {1, 1});
  Vec2 c = centre->WorldPosition(), k = corner->WorldPosition();
  EXPECT_NEAR(c.x, 2, 1e-3f);
  EXPECT_NEAR(c.y, 1, 1e-3f);
  EXPECT_NEAR(k.x, 2 + 3.75f * 16 / 9.f, 1e-3f);
  EXPECT_NEAR(k.y, 1 + 3.75f, 1e-3f);
  // And back: an element put on a world point is drawn there.
  RectTransform* nested = Element(Element(canvasObject, "Panel", {300, 300}, {-200, 100})->object(), "Hand", {20, 20});
  nested->SetWorldPosition({0.5f, -1});
  Vec2 w = nested->WorldPosition();
  EXPECT_NEAR(w.x, 0.5f, 1e-3f);
  EXPECT_NEAR(w.y, -1, 1e-3f);
}

TEST_F(RectTransformTest, WorldSpaceCanvasSitsOnItsObject) {
  Object* o = World::Get().Create("Sign");
  o->SetLocalPosition(Vec3(1, -2, 0));
  o->SetLocalScale(0.01f);
  auto* sign = o->AddComponent<Canvas>();
  sign->renderMode = CanvasRenderMode::WorldSpace;
  sign->referenceResolution = {300, 100};
  RectTransform* label = Element(o, "Label", {100, 50}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
  Vec2 w = label->WorldPosition();
  // The canvas's right edge is at 1 + 1.5. The label's pivot is there, but WorldPosition gives the
  // rectangle's centre, half the label's width further left.
  EXPECT_NEAR(w.x, 1 + 1.5f - 0.5f, 1e-3f);
  EXPECT_NEAR(w.y, -2 + 0.5f - 0.25f, 1e-3f);
  Rect b;
  ASSERT_TRUE(sign->WorldBounds(b));
  // In world space the rectangle's y is its lower edge, -2 - 0.5, not the upper one as on screen.
  ExpectRect(b, {-0.5f, -2.5f, 3, 1}, "world bounds");
}

}  // namespace
}  // namespace engine::test
