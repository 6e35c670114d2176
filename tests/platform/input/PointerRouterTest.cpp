/*
 * Sends simulated presses, moves and releases through the input layer and checks which object gets
 * which pointer calls, and in what order. Each target pairs a hit area with a component that logs
 * its calls as words, so a whole exchange is compared as one list. Positions are written in world
 * units and turned into screen points before they reach the input. A frame runs after each input
 * step before the log is read, while Pick answers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/HitArea.h"
#include "platform/core/View.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerRouter.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class PointerLog : public Component {
 public:
  std::vector<std::string> seen;
  void OnPointerDown(const PointerEvent&) override { seen.push_back("down"); }
  void OnPointerDrag(const PointerEvent&) override { seen.push_back("drag"); }
  void OnPointerUp(const PointerEvent&) override { seen.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { seen.push_back("click"); }
  void OnPointerEnter(const PointerEvent&) override { seen.push_back("enter"); }
  void OnPointerExit(const PointerEvent&) override { seen.push_back("exit"); }
};

using PointerRouterTest = testing_support::EngineFixture;

// The box is 1 by 1 around the given point, so it reaches 0.5 to each side. A smaller z is nearer
// and wins the press.
PointerLog* Button(const char* name, Vec2 at, float z = 0) {
  Object* o = engine::World::Get().Create(name);
  o->SetLocalPosition({at.x, at.y, z});
  o->AddComponent<BoxHitArea>()->size = {1, 1};
  return o->AddComponent<PointerLog>();
}

Vec2 On(Vec2 world) { return View::WorldToScreen(world); }

using Seen = std::vector<std::string>;

TEST_F(PointerRouterTest, PressDragReleaseOverTheSameObjectClicks) {
  PointerLog* b = Button("b", {0, 0});
  Input::Press(On({0, 0}));
  Frames(1);
  // 0.2 is still within the box's half width of 0.5, so the release lands on the pressed object
  // and a click follows.
  Input::Move(On({0.2f, 0}));
  Frames(1);
  Input::Release(On({0.2f, 0}));
  Frames(1);
  EXPECT_EQ(b->seen, (Seen{"enter", "down", "drag", "up", "click"}));
}

// The boxes cover -3.5 to -2.5 and 2.5 to 3.5, so the move leaves a entirely before it reaches b.
TEST_F(PointerRouterTest, ReleasingElsewhereEndsThePressWithoutAClick) {
  PointerLog* a = Button("a", {-3, 0});
  PointerLog* b = Button("b", {3, 0});
  Input::Press(On({-3, 0}));
  Frames(1);
  Input::Move(On({3, 0}));
  Frames(1);
  Input::Release(On({3, 0}));
  Frames(1);
  // the pressed object keeps the drag and gets the release; the one under the finger only hovers
  EXPECT_EQ(a->seen, (Seen{"enter", "down", "exit", "drag", "up"}));
  EXPECT_EQ(b->seen, (Seen{"enter"}));
}

TEST_F(PointerRouterTest, TheNearestOfOverlappingObjectsWins) {
  PointerLog* back = Button("back", {0, 0}, 1);
  PointerLog* front = Button("front", {0.3f, 0}, -1);
  // At x 0.1 the press lies in both boxes, -0.5 to 0.5 and -0.2 to 0.8. It is closer to the centre
  // of back (0.1 away against 0.2), so this also shows that depth outranks centre distance.
  Input::Press(On({0.1f, 0}));
  Frames(1);
  EXPECT_EQ(PointerRouter::Pick(On({0.1f, 0})), &front->obj());
  EXPECT_EQ(back->seen, Seen{});
  EXPECT_EQ(front->seen, (Seen{"enter", "down"}));
}

TEST_F(PointerRouterTest, InactiveOrDestroyedTargetsAreNotHit) {
  PointerLog* b = Button("b", {0, 0});
  b->obj().SetActive(false);
  // No frame has run since SetActive, so picking has to look at the current state.
  EXPECT_EQ(PointerRouter::Pick(On({0, 0})), nullptr);
  b->obj().SetActive(true);
  EXPECT_EQ(PointerRouter::Pick(On({0, 0})), &b->obj());

  Input::Press(On({0, 0}));
  Frames(1);
  engine::World::Get().Destroy(&b->obj());
  Frames(1);  // destroyed at the end of this frame while held
  Input::Release(On({0, 0}));
  Frames(1);  // the release finds nothing to notify and does not crash
  EXPECT_EQ(PointerRouter::Pressed(), nullptr);
}

// Shapes that sort alike and overlap under the finger: the one whose centre is
// nearest the press wins, whichever was registered first, for boxes, circles
// and a mix of both.
struct OverlapCase {
  // Also becomes the generated test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // "First" and "second" are the order of creation, which decides only when the centre distances
  // are equal.
  bool firstIsCircle, secondIsCircle;
  Vec2 first, second;  // centres
  Vec2 press;
  const char* winner;
};

class PointerRouterOverlapTest : public testing_support::EngineFixture,
                                 public testing::WithParamInterface<OverlapCase> {};

TEST_P(PointerRouterOverlapTest, TheShapeWhoseCentreIsNearestThePressWins) {
  const OverlapCase& c = GetParam();
  auto make = [](const char* name, bool circle, Vec2 at) {
    Object* o = engine::World::Get().Create(name);
    // Both shapes get z 0, so depth cannot settle the choice. Radius 0.6 and side 1.2 give circle
    // and box the same reach along the axes.
    o->SetLocalPosition({at.x, at.y, 0});
    if (circle)
      o->AddComponent<CircleHitArea>()->radius = 0.6f;
    else
      o->AddComponent<BoxHitArea>()->size = {1.2f, 1.2f};
    return o->AddComponent<PointerLog>();
  };
  PointerLog* first = make("first", c.firstIsCircle, c.first);
  PointerLog* second = make("second", c.secondIsCircle, c.second);
  Input::Press(On(c.press));
  Frames(1);
  Input::Release(On(c.press));
  Frames(1);
  PointerLog* won = std::string(c.winner) == "first" ? first : second;
  PointerLog* lost = won == first ? second : first;
  // Press and release share one point, hence no "drag" between them.
  EXPECT_EQ(won->seen, (Seen{"enter", "down", "up", "click"})) << c.name;
  // Only a press is ruled out for the loser; other calls are not checked.
  EXPECT_EQ(std::count(lost->seen.begin(), lost->seen.end(), "down"), 0) << c.name;
}

// Each press must lie inside both shapes, or the case would not test the choice. In the first, the
// press at 0.5 is 0.5 from one centre and 0.3 from the other, both under the radius 0.6, so the
// second wins. For the box and circle the distances are about 0.49 and 0.27. With a shared centre
// they tie, and the shape created first keeps the press.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, PointerRouterOverlapTest,
    testing::Values(
        OverlapCase{"circles_press_near_second", true, true, {0, 0}, {0.8f, 0}, {0.5f, 0}, "second"},
        OverlapCase{"circles_press_near_first", true, true, {0, 0}, {0.8f, 0}, {0.3f, 0}, "first"},
        OverlapCase{"boxes_press_near_second", false, false, {0, 0}, {0, 0.9f}, {0, 0.55f}, "second"},
        OverlapCase{"boxes_press_near_first", false, false, {0, 0}, {0, 0.9f}, {0.1f, 0.35f}, "first"},
        OverlapCase{"box_and_circle", false, true, {0, 0}, {0.7f, 0.3f}, {0.45f, 0.2f}, "second"},
        OverlapCase{"same_centre_keeps_first", true, true, {0, 0}, {0, 0}, {0.1f, 0}, "first"}),
    [](const testing::TestParamInfo<OverlapCase>& i) { return std::string(i.param.name); });

}  // namespace
