#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "tests/platform/skeleton/TinyFigure.h"

namespace engine {
namespace {

// 320 x 180 pixels over the default view: 24 pixels a unit, world (0, 0) at (160, 90).
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Runtime::Restart();
    data = test::PutTinyFigure();
  }
  void TearDown() override {
    engine::Runtime::Restart();
    Time::SetTimeScale(1);
    View::SetScreenSize(1280, 720);
  }
  SkeletonAnimation* Figure(Vec2 at = {0, -1.5f}) {
    Object* o = World::Get().Create("Figure");
    o->SetLocalPosition(at);
    auto* f = o->AddComponent<SkeletonAnimation>();
    f->SetSkeletonData(data, "skeletons/Tiny");
    return f;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) target.Frame();
  }
  static SDL_Point Px(Vec2 world) { return {static_cast<int>(160 + world.x * 24), static_cast<int>(90 - world.y * 24)}; }
  bool ColourAt(Vec2 world, SDL_Color c) {
    SDL_Point p = Px(world);
    return target.IsNear(p.x, p.y, c);
  }
  std::shared_ptr<SkeletonData> data;
  test::OffscreenTarget target{320, 180};
};

const SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(SkeletonAnimationTest, SceneFilesSetTheFigureAndItsFirstAnimation) {
  auto t = SceneFile::Parse(R"({"objects":[{"name":"Pello","position":[1,0],"components":[
      {"type":"engine::SkeletonAnimation","skeletonData":"skeletons/Tiny","animationName":"idle","loop":true,
       "timeScale":0.5,"scaleX":-1,"sortingLayer":"Default","sortingOrder":4}]}]})",
                            "scenes/Figure.json");
  Object* o = t->Instantiate();
  auto* f = o->GetComponent<SkeletonAnimation>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->CurrentName(0), "idle");
  EXPECT_TRUE(f->Current(0)->loop);
  EXPECT_TRUE(f->FlipX());
  EXPECT_EQ(f->sortingOrder, 4);
  Frames(60);
  EXPECT_NEAR(f->Current(0)->TrackTime(), 0.5f, 0.02f);  // half speed
  // A missing figure file is a load error naming the file and the object.
  try {
    SceneFile::Parse(R"({"objects":[{"name":"X","components":[{"type":"engine::SkeletonAnimation","skeletonData":"skeletons/Nope"}]}]})",
                     "scenes/Bad.json");
    ADD_FAILURE() << "accepted a missing skeleton";
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("scenes/Bad.json: X: engine::SkeletonAnimation.skeletonData"), std::string::npos)
        << e.what();
  }
}

TEST_F(SkeletonAnimationTest, DrawsSlotsInOrderAndMirrorsByNegativeScale) {
  SkeletonAnimation* f = Figure();
  Frames(1);
  // Figure (0, 1.5) is the body, (0.4, 2.3) the head, (0.7, 1.2) the arm; the figure stands at y -1.5.
  EXPECT_TRUE(ColourAt({0, 0}, kRed));
  EXPECT_TRUE(ColourAt({0.4f, 0.8f}, kGreen));
  EXPECT_TRUE(ColourAt({0.7f, -0.3f}, kBlue));
  // The eyes are white at half alpha over the green head.
  EXPECT_TRUE(ColourAt({0, 1.1f}, SDL_Color{128, 255, 128, 255}));
  f->SetFlipX(true);
  Frames(1);
  EXPECT_TRUE(ColourAt({-0.7f, -0.3f}, kBlue));
  EXPECT_FALSE(ColourAt({0.7f, -0.3f}, kBlue));
  // Waving turns the arm to point along +x (mirrored: -x) after its stepped key.
  f->SetAnimation(0, "wave", false);
  Frames(35);
  EXPECT_TRUE(ColourAt({-1.0f, 0}, kBlue));
  // The whole figure tints by its colour.
  f->color = {0, 0, 0, 1};
  Frames(1);
  EXPECT_TRUE(ColourAt({0, 0}, SDL_Color{0, 0, 0, 255}));
}

TEST_F(SkeletonAnimationTest, BoundsCoverTheShownAttachments) {
  SkeletonAnimation* f = Figure({2, 1});
  Rect r;
  ASSERT_TRUE(f->LocalBounds(r));
  EXPECT_NEAR(r.x, -0.5f, 1e-4f);
  EXPECT_NEAR(r.y, 0.9f, 1e-4f);
  EXPECT_NEAR(r.w, 1.3f, 1e-4f);
  EXPECT_NEAR(r.h, 2.1f, 1e-4f);
  f->object()->SetLocalScale(2);
  f->SetFlipX(true);
  f->Refresh();
  ASSERT_TRUE(f->WorldBounds(r));
  EXPECT_NEAR(r.x, 2 - 1.6f, 1e-4f);
  EXPECT_NEAR(r.y, 1 + 1.8f, 1e-4f);
  EXPECT_NEAR(r.w, 2.6f, 1e-4f);
  EXPECT_NEAR(r.h, 4.2f, 1e-4f);
  Vec2 head = f->BoneWorldPosition("head");
  EXPECT_NEAR(head.x, 2, 1e-4f);
  EXPECT_NEAR(head.y, 5, 1e-4f);
}

TEST_F(SkeletonAnimationTest, SwappingDataMidAnimationStartsAgainFromRest) {
  SkeletonAnimation* f = Figure({1, 2});
  f->object()->SetLocalScale(2);
  f->SetFlipX(true);
  auto jump = f->SetAnimation(0, "jump", false);
  f->SetMix("jump", "idle", 0);
  Frames(15);
  EXPECT_GT(f->Pose().bones[0].y, 0.2f);
  auto other = test::TinyFigure();
  other->name = "OtherFigure";
  f->SetSkeletonData(other, "skeletons/Other");
  EXPECT_TRUE(jump->HasEnded());
  EXPECT_EQ(f->CurrentName(0), "");
  EXPECT_EQ(f->Data()->name, "OtherFigure");
  EXPECT_FLOAT_EQ(f->Pose().bones[0].y, 0);
  EXPECT_FLOAT_EQ(f->State().Mix("jump", "idle"), 0.2f);  // the new data's table
  EXPECT_EQ(f->object()->LocalPosition(), (Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(f->object()->LocalScale().x, 2);
  EXPECT_TRUE(f->FlipX());
  EXPECT_NE(f->SetAnimation(0, "idle", true), nullptr);
  Frames(30);
  EXPECT_NEAR(f->Pose().bones[1].rotation, 5, 0.2f);

  // Without data the figure draws nothing and refuses animations; data set again brings it back.
  f->object()->SetLocalScale(1);
  f->object()->SetLocalPosition(Vec2{0, -1.5f});
  f->ClearSkeletonData();
  Log::Capture capture;
  EXPECT_FALSE(f->Animate("idle", false, true));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "idle doesn't exists for"));
  Frames(1);
  EXPECT_FALSE(ColourAt({0, 0}, kRed));
  f->SetSkeletonData(data, "skeletons/Tiny");
  EXPECT_TRUE(f->Animate("idle", false, true));
  Frames(1);
  EXPECT_TRUE(ColourAt({0, 0}, kRed));
}

TEST_F(SkeletonAnimationTest, TimeStopsWhileInactiveOrPausedAndFollowsTheTimeScales) {
  SkeletonAnimation* f = Figure();
  auto e = f->SetAnimation(0, "idle", true);
  Frames(30);
  float t = e->TrackTime();
  EXPECT_NEAR(t, 0.5f, 0.02f);
  f->object()->SetActive(false);
  Frames(30);
  EXPECT_FLOAT_EQ(e->TrackTime(), t);
  f->object()->SetActive(true);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_FLOAT_EQ(e->TrackTime(), t);
  Time::SetTimeScale(1);
  f->timeScale = 2;
  Frames(30);
  EXPECT_NEAR(e->TrackTime(), t + 1, 0.02f);
}

Routine WaitForJump(TrackEntryPtr e, bool* done) {
  co_await e->WaitComplete();
  *done = true;
}

Routine WaitUntilNotIdle(SkeletonAnimation* f, bool* done) {
  co_await Wait::Until([f] { return f->CurrentName(0) != "idle"; });
  *done = true;
}

TEST_F(SkeletonAnimationTest, RoutinesWaitForAnEntryToComplete) {
  SkeletonAnimation* f = Figure();
  auto jump = f->SetAnimation(0, "jump", false);  // 1 s
  f->AddAnimation(0, "idle", true);
  bool jumped = false, leftIdle = false;
  f->StartRoutine(WaitForJump(jump, &jumped));
  Frames(55);
  EXPECT_FALSE(jumped);
  Frames(10);
  EXPECT_TRUE(jumped);
  EXPECT_EQ(f->CurrentName(0), "idle");
  f->StartRoutine(WaitUntilNotIdle(f, &leftIdle));
  Frames(5);
  EXPECT_FALSE(leftIdle);
  EXPECT_TRUE(f->Animate("wave", false, false));
  EXPECT_TRUE(f->Animate("idle", true, true));  // queued after the wave
  Frames(2);
  EXPECT_TRUE(leftIdle);
  Frames(40);
  EXPECT_EQ(f->CurrentName(0), "idle");
  // An entry replaced before it completes releases its waiters too.
  bool released = false;
  auto long1 = f->SetAnimation(0, "jump", false);
  f->StartRoutine(WaitForJump(long1, &released));
  f->SetAnimation(0, "wave", false);
  Frames(20);
  EXPECT_TRUE(released);
  EXPECT_FALSE(long1->IsComplete());
}


// Code may queue animations on a figure that is not switched on yet (the splash
// does this before showing its panel); they play once it is shown.
TEST_F(SkeletonAnimationTest, AnimationsSetBeforeTheFigureIsShownPlayWhenItIs) {
  Object* o = World::Get().Create("Hidden");
  o->SetActive(false);
  auto* f = o->AddComponent<SkeletonAnimation>();
  f->skeletonData = Asset<SkeletonData>(data, "skeletons/Tiny");
  auto e = f->SetAnimation(0, "idle", false);
  ASSERT_NE(e, nullptr);
  EXPECT_NE(f->AddAnimation(0, "wave", true, -0.1f), nullptr);
  EXPECT_EQ(f->CurrentName(0), "idle");
  o->SetActive(true);
  Frames(10);
  EXPECT_EQ(f->CurrentName(0), "idle");
  EXPECT_GT(e->TrackTime(), 0.1f);
}

// A routine slows an entry down, waits for it, queues the idle and lets go of
// the entry: the state keeps what it still plays alive on its own.
Routine SlowJumpThenIdle(SkeletonAnimation* f, bool* done) {
  auto e = f->SetAnimation(0, "jump", false);
  e->timeScale = 0.75f;
  co_await e->WaitComplete();
  f->AddAnimation(0, "idle", true, 0);
  *done = true;
}

TEST_F(SkeletonAnimationTest, AnEntryLetGoByItsWaiterKeepsPlaying) {
  SkeletonAnimation* f = Figure();
  f->SetAnimation(0, "idle", true);
  Frames(2);
  bool done = false;
  f->StartRoutine(SlowJumpThenIdle(f, &done));
  for (int i = 0; i < 240 && !done; ++i) Frames(1);
  ASSERT_TRUE(done);
  Frames(60);
  EXPECT_EQ(f->CurrentName(0), "idle");
  f->SetAnimation(0, "wave", false);
  Frames(30);
  EXPECT_EQ(f->CurrentName(0), "wave");
}

}  // namespace
}  // namespace engine
