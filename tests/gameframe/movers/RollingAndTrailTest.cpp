/*
 * Tests two ways of showing a rolling marble, the changing lifetime of a trail, and the sizing of
 * a grid. The marble tests turn the ball directly with Roll or give a body a velocity and step
 * frames, then read the marks or the texture offset. Gravity is set to zero so that a body keeps
 * the velocity it was given. The trail test follows _block, which is set while a blend is under
 * way, and the grid test reads its sizes right after activation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameframe/movers/GridLayoutResize.h"
#include "gameframe/movers/RollingMarble.h"
#include "gameframe/movers/RollingMarbleByShader.h"
#include "gameframe/movers/TrailEditor.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/gameframe/FrameFixture.h"

namespace {

struct RollingTest : gameframe_test::FrameFixture {
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Physics::Reset();
    engine::Physics::SetGravity({0, 0});
  }
  void TearDown() override {
    engine::Physics::Reset();
    FrameFixture::TearDown();
  }
  // A marble of scale `scale` with one mark at `mark` on a ball of radius 0.5.
  RollingMarble* Marble(engine::Vec2 mark, float scale = 1) {
    auto* o = W().Create("Marble");
    // The mark must exist and RotationObject must be set before the object is activated, because
    // the marks are already counted when a test gets the marble, with no frame in between.
    o->SetActive(false);
    o->SetLocalScale(engine::Vec3(scale, scale, 1));
    auto* look = W().Create("Look", o);
    auto* m = W().Create("Mark", look);
    m->SetLocalPosition(engine::Vec3(mark, 0));
    m->AddComponent<engine::SpriteRenderer>();
    auto* r = o->AddComponent<RollingMarble>();
    r->RotationObject = look;
    o->SetActive(true);
    return r;
  }
  static engine::Object* MarkOf(RollingMarble* r) { return r->RotationObject->Children().front(); }
};

TEST_F(RollingTest, MarksTravelRoundTheBallWithTheMotionAndHideBehindIt) {
  struct Case {
    engine::Vec2 velocity;
    float degrees;
    engine::Vec2 at;  // where the centre mark lands
    float squash;     // its x scale
    bool shown;
  };
  // A mark at the centre of a ball of radius 0.5, turned by an angle, moves by 0.5 times its sine
  // and narrows to its cosine. For 45 degrees that is about 0.354 and 0.707.
  const float h = 0.5f * std::sqrt(0.5f);
  // The velocity gives only the direction; the angle gives the amount. At -135 degrees the sine is
  // the same size as at -45, so the mark has the same offset, but the cosine is negative: it lies
  // on the back, its scale is held at 0 and its sprite is off. A full turn brings it back to the
  // centre at full width.
  for (const Case c : {Case{{1, 0}, -45, {h, 0}, std::sqrt(0.5f), true},
                       Case{{0, 2}, -45, {0, h}, std::sqrt(0.5f), true},
                       Case{{-1, 0}, -30, {-0.25f, 0}, std::cos(0.5236f), true},
                       Case{{1, 0}, 45, {-h, 0}, std::sqrt(0.5f), true},  // a positive turn rolls it backwards
                       Case{{1, 0}, -135, {h, 0}, 0, false},             // on the back: hidden
                       Case{{3, 4}, -360, {0, 0}, 1, true}}) {
    RollingMarble* r = Marble({0, 0});
    ASSERT_EQ(r->MarkCount(), 1u);
    // Many small steps give the same turn as one large one.
    for (int i = 0; i < 10; ++i) r->Roll(c.velocity, c.degrees / 10);
    engine::Object* mark = MarkOf(r);
    EXPECT_NEAR(mark->LocalPosition().x, c.at.x, 1e-4f) << c.degrees;
    EXPECT_NEAR(mark->LocalPosition().y, c.at.y, 1e-4f) << c.degrees;
    EXPECT_NEAR(mark->LocalScale().x, c.squash, 1e-4f) << c.degrees;
    EXPECT_EQ(mark->GetComponent<engine::SpriteRenderer>()->Enabled(), c.shown) << c.degrees;
  }
}

TEST_F(RollingTest, AMovingBodyRollsItsMarksFasterTheSmallerTheMarble) {
  float travelled[2];
  for (int i = 0; i < 2; ++i) {
    RollingMarble* r = Marble({0, 0}, i == 0 ? 1.f : 2.f);
    EXPECT_FLOAT_EQ(r->_scale, i == 0 ? 1.f : 2.f);
    auto* body = r->obj().AddComponent<engine::RigidBody>();
    // The body is added after the marble has been activated, so the reference is set here by hand.
    r->_rb = body;
    body->SetVelocity({1, 0});
    Frames(3);
    travelled[i] = MarkOf(r)->LocalPosition().x;
    EXPECT_NEAR(MarkOf(r)->LocalPosition().y, 0, 1e-4f);
    body->SetVelocity({0, 0});
    // The place is read before any frame runs with zero velocity, so even one further step of
    // turning would show.
    const float still = MarkOf(r)->LocalPosition().x;
    Frames(3);
    EXPECT_FLOAT_EQ(MarkOf(r)->LocalPosition().x, still);  // a marble at rest does not turn
  }
  EXPECT_GT(travelled[0], 0);
  // Rolling without slipping, a ball of twice the radius turns half as far over the same distance.
  // The check asks only for a ratio above 1.5.
  EXPECT_GT(travelled[0], travelled[1] * 1.5f);
}

TEST_F(RollingTest, TheTextureTurnsToTheMotionAndScrollsAtMostThreeUnitsASecond) {
  struct Case {
    engine::Vec2 velocity;
    float rotation, perSecond;
  };
  // Speed 1 scrolls one unit in a second, speed 2 already meets the limit of 3, and a body at rest
  // neither turns nor scrolls the texture.
  for (const Case c : {Case{{0, 1}, 90, 1}, Case{{-2, 0}, 180, 3}, Case{{0, 0}, 0, 0}}) {
    auto* o = W().Create("Marble");
    auto* body = o->AddComponent<engine::RigidBody>();
    auto* tex = W().Create("Texture", o);
    auto* sprite = tex->AddComponent<engine::SpriteRenderer>();
    // The object is switched off so that _texture can be set before the new component wakes; _sp
    // must then be found on that texture without a frame being stepped.
    o->SetActive(false);
    auto* r = o->AddComponent<RollingMarbleByShader>();
    r->_texture = tex;
    o->SetActive(true);
    EXPECT_EQ(r->_sp.Get(), sprite);
    body->SetVelocity(c.velocity);
    Frames(60);
    EXPECT_NEAR(tex->LocalRotation(), c.rotation, 1e-3f);
    // Sixty frames are one second, so the offset is the rate per second with its sign turned. The
    // tolerance is less than one frame of scrolling at the limit, 3 / 60 = 0.05.
    EXPECT_NEAR(r->_offsetX, -c.perSecond, 0.03f);
    EXPECT_FLOAT_EQ(sprite->tileOffset.x, r->_offsetX);
  }
}

TEST_F(RollingTest, TheTrailLifetimeIsRedrawnEveryTenFramesAndBlendsOverAFewFrames) {
  auto* o = W().Create("Plane");
  auto* trail = o->AddComponent<engine::TrailRenderer>();
  trail->time = 2;
  auto* e = o->AddComponent<TrailEditor>();
  const float start = trail->time;
  // Ten frames are about 0.17 s, so half a second is ample for the next change to begin.
  ASSERT_TRUE(StepUntil([&] { return e->_block; }, 0.5));
  Frames(2);
  EXPECT_LT(trail->time, start);  // under way, not there at once
  // The new lifetime lies between 0.2 and 0.5, so a value above 0.5 and below 2 after two frames
  // is a blend partway.
  EXPECT_GT(trail->time, 0.5f);
  ASSERT_TRUE(StepUntil([&] { return !e->_block; }, 0.5));
  EXPECT_GE(trail->time, 0.2f);
  EXPECT_LE(trail->time, 0.5f);
  // Switched off mid-blend, the next change is not blocked.
  ASSERT_TRUE(StepUntil([&] { return e->_block; }, 0.5));
  o->SetActive(false);
  o->SetActive(true);
  // Left set, the flag would hold back later changes; the wait below shows that a new one does
  // begin.
  EXPECT_FALSE(e->_block);
  ASSERT_TRUE(StepUntil([&] { return e->_block; }, 0.5));
}

TEST_F(RollingTest, GridCellsFillTheColumnsAndTheContainerHoldsAllChildren) {
  struct Case {
    bool vertical, horizontal;
    engine::Vec2 size;
  };
  // Vertical: spacing and cell height make 115, times 7 children over 3 columns is about 268.3.
  // Horizontal: spacing and cell width make 200, times 7 over 2 rows is 700. With neither flag the
  // container keeps 600 by 400.
  for (const Case c : {Case{true, false, {600, (20 + 95) * 7 / 3.f}}, Case{false, true, {(10 + 190) * 7 / 2.f, 400}},
                       Case{false, false, {600, 400}}}) {
    auto* o = W().Create("Grid");
    o->SetActive(false);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {600, 400};
    auto* grid = o->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    for (int i = 0; i < 7; ++i) W().Create("Cell", o)->AddComponent<engine::RectTransform>();
    auto* g = o->AddComponent<GridLayoutResize>();
    g->_cols = 3;
    g->_rows = 2;
    g->_resizeWidthChildren = true;
    g->_vertical = c.vertical;
    g->_horizontal = c.horizontal;
    engine::Log::Capture log;
    // The resizing is done during activation, as the checks follow without a frame.
    o->SetActive(true);
    EXPECT_EQ(log.Count("GridLayoutResize"), 1);
    EXPECT_FLOAT_EQ(g->_ra, 2);
    // A third of 600 less the spacing of 10 is 190. The cell's first shape, 100 by 50, gives the
    // ratio 2 kept in _ra, so the height becomes 190 / 2 = 95.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 190);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 95);
    EXPECT_NEAR(rt->Size().x, c.size.x, 1e-3f);
    EXPECT_NEAR(rt->Size().y, c.size.y, 1e-3f);
  }
}

}  // namespace
