/*
 * Checks in which order sprites are drawn and how their colours combine with what lies below. The
 * ordering tests put squares into the shared world and compare the names in the render system's
 * draw list, so they need no target or camera. The pixel tests draw a frame through a camera onto
 * a 64 by 36 offscreen target and read its middle pixel, where squares at the origin land. The
 * world is shared by all of them, so it is restarted after each test and between the cases of a
 * table.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

class SortingAndBlendTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Runtime::Restart();
    View::SetScreenSize(1280, 720);
  }
  // Depth is set after the parent, so z counts from the parent when there is one.
  SpriteRenderer* Square(const std::string& name, Color c, const std::string& layer = "Default", int order = 0,
                         float z = 0, Object* parent = nullptr) {
    Object* o = World::Get().Create(name);
    if (parent) o->SetParent(parent, false);
    o->SetLocalPosition(Vec3{0, 0, z});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite(test::SolidSprite(c));
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
  }
  // Names run from first drawn to last, so the last one ends up on top.
  static std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (Renderer* r : RenderSystem::Instance().DrawOrder()) names.push_back(r->object()->name);
    return names;
  }
};

TEST_F(SortingAndBlendTest, LayerThenOrderThenDepthDecideTheDrawOrder) {
  struct Case {
    const char* what;
    std::string layerA;
    int orderA;
    float zA;
    std::string layerB;
    int orderB;
    float zB;
    // True when A is drawn first and so lies underneath B.
    bool aFirst;
  };
  const Case cases[] = {
      {"a later layer is on top whatever the order", "OverlayFront", -5, 0, "Overlay", 50, 0, false},
      {"Background is under Default", "Background", 10, 0, "Default", 0, 0, true},
      {"within a layer the higher order is on top", "Default", 3, 0, "Default", 2, 0, false},
      {"same order: the nearer (smaller z) is on top", "Default", 0, -1, "Default", 0, 2, false},
      {"same order: the farther is drawn first", "Overlay", 1, 5, "Overlay", 1, 0, true},
      {"an unknown layer sorts as Default", "NoSuchLayer", 1, 0, "Default", 0, 0, false},
  };
  for (const Case& c : cases) {
    Square("A", {1, 0, 0, 1}, c.layerA, c.orderA, c.zA);
    Square("B", {0, 1, 0, 1}, c.layerB, c.orderB, c.zB);
    std::vector<std::string> want = c.aFirst ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{"B", "A"};
    EXPECT_EQ(Order(), want) << c.what;
    // Without this the squares of earlier cases would stay in the draw list, and the two-name
    // comparison would fail.
    engine::Runtime::Restart();
  }
}

TEST_F(SortingAndBlendTest, ASortingGroupDrawsItsSubtreeAsOneUnit) {
  // The group sits at order 5: its children (orders -10 and 20) go between the
  // loose renderers at 4 and 6 and keep their own order inside.
  Object* group = World::Get().Create("Group");
  group->AddComponent<SortingGroup>()->sortingOrder = 5;
  Square("Low", {1, 0, 0, 1}, "Default", 4);
  // Created before Inner-10 although it is drawn after it, so creation order alone cannot give the
  // expected result.
  Square("Inner20", {0, 1, 0, 1}, "Default", 20, 0, group);
  Square("Inner-10", {0, 0, 1, 1}, "Default", -10, 0, group);
  Square("High", {1, 1, 0, 1}, "Default", 6);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Low", "Inner-10", "Inner20", "High"}));
  // Switched off, the group no longer holds them together.
  group->GetComponent<SortingGroup>()->SetEnabled(false);
  // Each renderer now sorts by its own order: -10, 4, 6, 20.
  EXPECT_EQ(Order(), (std::vector<std::string>{"Inner-10", "Low", "High", "Inner20"}));
}

TEST_F(SortingAndBlendTest, TopmostSquareShowsOnScreen) {
  test::OffscreenTarget t(64, 36);
  World::Get().Create("Camera")->AddComponent<Camera>();
  // Front is created first and has the lower order, so only its layer can put it on top.
  Square("Front", {0, 1, 0, 1}, "OverlayFront", 0);
  Square("Back", {1, 0, 0, 1}, "Default", 100);
  t.Frame();
  EXPECT_TRUE(t.IsNear(32, 18, {0, 255, 0, 255}));
}

TEST_F(SortingAndBlendTest, BlendModesCombineWithWhatIsBelow) {
  struct Case {
    BlendMode mode;
    Color top;
    SDL_Color want;  // over a mid-grey (0.4) background
  };
  // The background is 0.4 * 255 = 102 per channel. Half-clear red in Normal gives 127.5 + 51,
  // about 178, in red and 102 * 0.5 = 51 elsewhere; Additive gives 102 + 127.5, about 229;
  // Multiply by 0.5 gives 51.
  const Case cases[] = {
      {BlendMode::Normal, {1, 0, 0, 1}, {255, 0, 0, 255}},
      {BlendMode::Normal, {1, 0, 0, 0.5f}, {178, 51, 51, 255}},
      {BlendMode::Additive, {0.5f, 0, 0, 1}, {229, 102, 102, 255}},
      {BlendMode::Additive, {1, 1, 1, 0}, {102, 102, 102, 255}},  // no alpha adds nothing
      {BlendMode::Multiply, {0.5f, 1, 0, 1}, {51, 102, 0, 255}},
  };
  for (const Case& c : cases) {
    test::OffscreenTarget t(64, 36);
    World::Get().Create("Camera")->AddComponent<Camera>()->background = {0.4f, 0.4f, 0.4f, 1};
    // The sprite is white, so the tint set below is the whole source colour.
    SpriteRenderer* sr = Square("Top", {1, 1, 1, 1});
    sr->color = c.top;
    sr->blend = c.mode;
    t.Frame();
    SDL_Color got = t.At(32, 18);
    EXPECT_TRUE(t.IsNear(32, 18, c.want, 4)) << "mode " << static_cast<int>(c.mode) << " got " << int(got.r) << ","
                                              << int(got.g) << "," << int(got.b);
    engine::Runtime::Restart();
  }
}

}  // namespace
}  // namespace engine
