/*
 * Checks in one small scene that the effects camera takes its view from the main camera within a
 * frame and keeps to its position afterwards, while its own camera component stays disabled.
 */
#include <gtest/gtest.h>

#include "gameframe/progress/ScreenEffectsCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "tests/gameframe/FrameFixture.h"

namespace {

using ScreenEffectsCameraTest = gameframe_test::FrameFixture;

TEST_F(ScreenEffectsCameraTest, FollowsTheMainCameraAndDrawsItsEffectsInFront) {
  auto* mainObj = W().Create("Main Camera");
  mainObj->tag = "MainCamera";
  auto* main = mainObj->AddComponent<engine::Camera>();
  main->halfHeight = 5;
  mainObj->SetPosition(engine::Vec3(3, 1, -10));
  auto* effects = W().Create("Effects");
  auto* burst = W().Create("Burst", effects)->AddComponent<engine::SpriteRenderer>();
  auto* image = W().Create("Picture")->AddComponent<engine::Image>();
  auto* o = W().Create("EffectsCamera");
  o->SetActive(false);
  auto* effectsCam = o->AddComponent<engine::Camera>();
  auto* sec = o->AddComponent<ScreenEffectsCamera>();
  sec->targetImage = image;
  // Just the parent is listed, while the renderer sits on its child, so the front layer has to
  // reach down the hierarchy.
  sec->effects = {effects};
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(engine::Camera::Main(), main);
  EXPECT_FALSE(effectsCam->Enabled());
  EXPECT_FALSE(image->obj().ActiveSelf());
  EXPECT_EQ(sec->mainCamera.Get(), mainObj);
  EXPECT_FLOAT_EQ(effectsCam->halfHeight, 5);
  EXPECT_EQ(burst->sortingLayer, "OverlayFront");
  EXPECT_EQ(o->Position2(), engine::Vec2(3, 1));
  // A second position shows that the following goes on and is not a single copy made at the start.
  mainObj->SetPosition(engine::Vec3(-2, 0.5f, -10));
  Frames(1);
  EXPECT_EQ(o->Position2(), engine::Vec2(-2, 0.5f));
}

}  // namespace
