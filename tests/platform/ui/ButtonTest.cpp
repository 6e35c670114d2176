/*
 * Checks a button through simulated pointer input and through direct hit picking. The fixture puts
 * a 200 by 100 button in the middle of a 1280 by 720 canvas, so it covers x 540..740 and y
 * 310..410 on screen. Its three events add to counters, which the tests compare after Press, Drag
 * and Release. The later tests skip the events and ask PointerRouter::Pick which object lies on
 * top at a pixel.
 */
#include <gtest/gtest.h>

#include "platform/core/HitArea.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::test {
namespace {

class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    rt = Element(canvasObject, "Button", {200, 100}, {0, 0});
    rt->object()->AddComponent<Image>();
    button = rt->object()->AddComponent<Button>();
    button->onPress.Add([this] { ++presses; });
    button->onRelease.Add([this] { ++releases; });
    button->onClick.Add([this] { ++clicks; });
    Frames();
  }
  RectTransform* rt = nullptr;
  Button* button = nullptr;
  int presses = 0, releases = 0, clicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseOverTheButtonIsOneClick) {
  Press({640, 360});
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_NEAR(rt->object()->LocalScale().x, 0.9f, 1e-4f) << "squashed while pressed";
  // The pointer moves 20 pixels right and 10 down but stays inside the button, so the click
  // survives the movement.
  Drag({660, 370});
  Release({660, 370});
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 1);
  Frames(30);
  EXPECT_NEAR(rt->object()->LocalScale().x, 1, 1e-4f) << "back to its size";
  EXPECT_EQ(presses, 1);
}

TEST_F(ButtonTest, ReleasingElsewhereIsNoClick) {
  Press({640, 360});
  // Far outside the button: the release is still reported, since the press began on it, but no
  // click follows.
  Drag({100, 100});
  Release({100, 100});
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonIgnoresThePointerAndDims) {
  button->SetInteractable(false);
  Frames();
  EXPECT_LT(rt->object()->GetComponent<Image>()->DrawColor().a, 1);
  Press({640, 360});
  Release({640, 360});
  // The counters only grow, so a zero sum means that none of the three events fired.
  EXPECT_EQ(presses + releases + clicks, 0);
  EXPECT_NEAR(rt->object()->LocalScale().x, 1, 1e-4f);
  button->SetInteractable(true);
  Frames();
  EXPECT_EQ(rt->object()->GetComponent<Image>()->DrawColor().a, 1);
  Press({640, 360});
  Release({640, 360});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisablingDuringAPressCancelsIt) {
  Press({640, 360});
  button->SetInteractable(false);
  Release({640, 360});
  EXPECT_EQ(clicks, 0);
  Frames(30);
  EXPECT_NEAR(rt->object()->LocalScale().x, 1, 1e-4f);
}

TEST_F(ButtonTest, SmallButtonsAreHitWithinTheMinimumWorldSize) {
  // 20 x 20 pixels is about 0.2 world units; the hit area is 1.2 units (115 pixels) a side.
  rt->sizeDelta = {20, 20};
  // A unit is 96 pixels here (720 / 7.5), so half is 57.6. The points at 55.6 and 60.6 pixels from
  // the centre straddle that edge, far beyond the drawn half size of 10.
  float half = 1.2f * 96 / 2;
  struct Case {
    Vec2 at;
    bool hit;
  };
  const Case cases[] = {{{640, 360}, true},
                        {{640 + half - 2, 360}, true},
                        {{640, 360 - half + 2}, true},
                        {{640 + half + 3, 360}, false},
                        {{640, 360 + half + 3}, false}};
  for (const auto& c : cases) EXPECT_EQ(PointerRouter::Pick(c.at) == rt->object(), c.hit) << c.at.x << "," << c.at.y;
  // A large button keeps its own rectangle.
  rt->sizeDelta = {400, 200};
  EXPECT_EQ(PointerRouter::Pick({640 + 199, 360}), rt->object());
  EXPECT_EQ(PointerRouter::Pick({640 + 203, 360}), nullptr);
}

TEST_F(ButtonTest, InterfaceIsAboveTheWorldAndLaterElementsAboveEarlierOnes) {
  Object* world = World::Get().Create("WorldThing");
  // Four units are 384 pixels, so the area reaches down to y 552 and (640, 500) hits it below the
  // button's edge at 410.
  world->AddComponent<BoxHitArea>()->size = {4, 4};
  EXPECT_EQ(PointerRouter::Pick({640, 360}), rt->object());
  EXPECT_EQ(PointerRouter::Pick({640, 500}), world) << "outside the button the world is hit";
  // A panel drawn after the button covers it.
  RectTransform* cover = Element(canvasObject, "Cover", {100, 100}, {50, 0});
  cover->object()->AddComponent<Image>();
  Frames();
  // The cover spans x 640..740, so 690 is in both rectangles and 560 in the button alone.
  EXPECT_EQ(PointerRouter::Pick({690, 360}), cover->object());
  EXPECT_EQ(PointerRouter::Pick({560, 360}), rt->object());
  // An image that takes no hits lets the pointer through.
  cover->object()->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(PointerRouter::Pick({690, 360}), rt->object());
  // A canvas of a higher order is above one of a lower order.
  Object* top = World::Get().Create("TopCanvas");
  top->AddComponent<Canvas>()->sortingOrder = 1;
  RectTransform* popup = Element(top, "Popup", {50, 50});
  popup->object()->AddComponent<Image>();
  Frames();
  EXPECT_EQ(PointerRouter::Pick({640, 360}), popup->object());
}

}  // namespace
}  // namespace engine::test
