/*
 * Drives tweens on a target object frame by frame and checks the values they leave behind. The
 * fixture gives each test a tween engine and a target with known position, scale and rotation; a
 * test starts a tween, runs some frames and compares. Frame counts are picked to land midway
 * through a tween or a little past its end. Empty optional arguments mark axes or channels the
 * tween has to leave alone.
 */
#include <gtest/gtest.h>

#include "app/anim/CodeAnimation.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/app/AppFixture.h"

using engine::Color;
using engine::Object;
using engine::Vec3;
using C = CodeAnimation::CurveType;

namespace {

constexpr float kDt = 1.f / 60.f;

struct CodeAnimationTest : testing_support::EngineFixture {
  CodeAnimation* anim = nullptr;
  Object* obj = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    anim = app_test::MakeTweenEngine();
    obj = W().Create("target");
    // Position and scale differ on each axis, so a write to the wrong axis shows.
    obj->SetLocalPosition(Vec3(1, 2, 3));
    obj->SetLocalScale(Vec3(2, 3, 4));
    obj->SetLocalRotation(30);
  }
};

TEST_F(CodeAnimationTest, TheFirstLiveEngineHoldsTheInstanceAndALaterOneTakesOverWhenItDies) {
  EXPECT_EQ(CodeAnimation::Instance.Get(), anim);
  auto* second = app_test::MakeTweenEngine("Second");
  EXPECT_EQ(CodeAnimation::Instance.Get(), anim);
  W().Destroy(anim->object());
  W().Destroy(second->object());
  // Both engines are marked before this one frame runs, so neither is left to hold the instance
  // and the next one made can claim it.
  Frames(1);
  EXPECT_FALSE(CodeAnimation::Instance);
  auto* third = app_test::MakeTweenEngine("Third");
  EXPECT_EQ(CodeAnimation::Instance.Get(), third);
}

TEST_F(CodeAnimationTest, OnlyTheGivenAxisMoves) {
  auto h = anim->Animate(obj, 0.5f, C::IN_OUT_QUAD, 0, {}, {}, {}, 5.f);
  // At 60 frames a second the tween lasts 30 frames, so this is the middle of the pass, where x is
  // about 3 on its way from 1 to 5.
  Frames(15);
  float mid = obj->LocalPosition().x;
  EXPECT_GT(mid, 1.5f);
  EXPECT_LT(mid, 4.5f);
  Frames(30);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(obj->LocalPosition(), Vec3(5, 2, 3));
  EXPECT_EQ(obj->LocalScale(), Vec3(2, 3, 4));
  EXPECT_FLOAT_EQ(obj->LocalRotation(), 30);
}

TEST_F(CodeAnimationTest, ScaleAndRotationTargetsBlendFromTheStartValues) {
  obj->SetLocalRotation(350);
  // One frame turns the angle by 340 / 30, about 11.3, so the tolerance of 12 below forgives being
  // one frame off.
  anim->Animate(obj, 0.5f, C::LINEAR, 0, 4.f, {}, 1.f, {}, {}, {}, 10.f);
  Frames(15);
  // A plain blend of the two angle numbers: 350 to 10 turns back through 180.
  EXPECT_NEAR(obj->LocalRotation(), 180, 12);
  Frames(30);
  EXPECT_EQ(obj->LocalScale(), Vec3(4, 3, 1));
  EXPECT_FLOAT_EQ(obj->LocalRotation(), 10);
  EXPECT_EQ(obj->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(CodeAnimationTest, ProgressPastTheEndLandsExactlyOnTheTarget) {
  for (C curve : {C::LINEAR, C::OUT_BACK, C::OUT_ELASTIC, C::IN_OUT_BOUNCE, C::STEP}) {
    // Putting y back to 2 keeps a curve from passing on the value the previous one left.
    obj->SetLocalPosition(Vec3(1, 2, 3));
    auto h = anim->Animate(obj, 0.29f, curve, 0, {}, {}, {}, {}, -7.25f);  // 17.4 frames: t ends past 1
    Frames(25);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FLOAT_EQ(obj->LocalPosition().y, -7.25f) << static_cast<int>(curve);
  }
}

// The x positions seen each frame, and how often x jumped back.
struct Trace {
  std::vector<float> xs;
  int jumpsBack = 0;
};
Trace RunFrames(Object* obj, int frames) {
  Trace tr;
  for (int i = 0; i < frames; ++i) {
    engine::Engine::Frame(kDt);
    float x = obj->LocalPosition().x;
    // Only a drop of more than 0.5 counts, so a restart from 9 to about 1 is seen and rounding
    // noise is not.
    if (!tr.xs.empty() && x < tr.xs.back() - 0.5f) ++tr.jumpsBack;
    tr.xs.push_back(x);
  }
  return tr;
}

TEST_F(CodeAnimationTest, IterationsRepeatFromTheSameStartValues) {
  auto h = anim->Animate(obj, 0.25f, C::LINEAR, 0, {}, {}, {}, 9.f, {}, {}, {}, 3);
  Trace tr = RunFrames(obj, 70);
  EXPECT_EQ(tr.jumpsBack, 2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FLOAT_EQ(obj->LocalPosition().x, 9);
  // Every pass starts near the recorded start (1), not where the last one ended.
  int nearStart = 0;
  for (float x : tr.xs) nearStart += x < 2.f;
  EXPECT_GE(nearStart, 3);
}

TEST_F(CodeAnimationTest, ALoopRunsUntilStoppedAndStopLeavesTheValues) {
  auto h = anim->Animate(obj, 0.1f, C::LINEAR, 0, {}, {}, {}, 9.f, {}, {}, {}, 1, true);
  Trace tr = RunFrames(obj, 300);
  // A pass lasts about 6 frames, so 300 frames give up to 50 restarts; 30 leaves room for extra
  // frames at the ends.
  EXPECT_GE(tr.jumpsBack, 30);
  EXPECT_TRUE(h.IsRunning());
  Frames(3);
  Vec3 at = obj->LocalPosition();
  CodeAnimation::Stop(h);
  Frames(5);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(obj->LocalPosition(), at);
  engine::RoutineHandle empty;
  CodeAnimation::Stop(empty);  // ignored
}

TEST_F(CodeAnimationTest, ADelayedTweenRecordsItsStartValuesAfterTheDelay) {
  obj->SetLocalPosition(Vec3(0, 0, 0));
  auto h = anim->Animate(obj, 1.f, C::LINEAR, 0.5f, {}, {}, {}, 10.f);
  Frames(15);
  EXPECT_EQ(obj->LocalPosition().x, 0) << "nothing is written during the delay";
  obj->SetLocalPosition(Vec3(4, 0, 0));  // someone moves it meanwhile
  Frames(16 + 30);                       // the delay, then half a pass
  // Half a pass from the new start gives 4 + (10 - 4) / 2 = 7; a start recorded before the delay
  // would give 5.
  EXPECT_NEAR(obj->LocalPosition().x, 7, 0.25f);
  Frames(40);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FLOAT_EQ(obj->LocalPosition().x, 10);
}

TEST_F(CodeAnimationTest, TweensEndQuietlyWhenTheirTargetOrTheEngineGoes) {
  engine::Log::Capture log;
  auto* sprite = W().Create("sprite")->AddComponent<engine::SpriteRenderer>();
  auto moving = anim->Animate(obj, 1.f, C::OUT_QUAD, 0, {}, {}, {}, 5.f, {}, {}, {}, 1, true);
  auto fading = anim->BlendColor(sprite, 1.f, C::LINEAR, 0, {}, {}, {}, 0.f, 1, true);
  // Its 30 frame delay is still running when the target goes at frame 10; the later 40 frames
  // carry it past the delay to a missing target.
  auto delayed = anim->Animate(obj, 1.f, C::LINEAR, 0.5f, 3.f);
  Frames(10);
  W().Destroy(obj);
  W().Destroy(sprite->object());
  Frames(2);
  EXPECT_FALSE(moving.IsRunning());
  EXPECT_FALSE(fading.IsRunning());
  Frames(40);
  EXPECT_FALSE(delayed.IsRunning());

  Object* other = W().Create("other");
  // It loops, so it can only have stopped because its engine went.
  auto onEngine = anim->Animate(other, 1.f, C::LINEAR, 0, {}, {}, {}, 5.f, {}, {}, {}, 1, true);
  W().Destroy(anim->object());
  Frames(2);
  EXPECT_FALSE(onEngine.IsRunning());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(CodeAnimationTest, BlendColorMovesOnlyTheGivenChannels) {
  auto* sprite = W().Create("sprite")->AddComponent<engine::SpriteRenderer>();
  sprite->color = Color(0.2f, 0.4f, 0.6f, 1.f);
  auto h = anim->BlendColor(sprite, 0.5f, C::IN_QUAD, 0, 1.f, {}, {}, 0.f);
  Frames(15);
  EXPECT_GT(sprite->color.r, 0.2f);
  EXPECT_LT(sprite->color.a, 1.f);
  EXPECT_GT(sprite->color.a, 0.f);
  Frames(30);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(sprite->color, Color(1.f, 0.4f, 0.6f, 0.f));
}

TEST_F(CodeAnimationTest, AStartedRoutineCanBeAwaitedOnAnotherOwner) {
  struct Host : engine::Component {};
  auto* host = W().Create("host")->AddComponent<Host>();
  bool ended = false;
  // The coroutine reads its captures through this closure, so the closure is a named local that
  // lives until the routine has ended, not a temporary.
  auto Sequence = [&]() -> engine::Routine {
    co_await anim->StartAnimation(obj, 0.2f, C::LINEAR, 0, {}, {}, {}, 3.f);
    ended = true;
  };
  host->StartRoutine(Sequence());
  // The tween needs 12 frames: 10 leave the awaiting routine suspended, 20 let it resume.
  Frames(10);
  EXPECT_FALSE(ended);
  Frames(10);
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(obj->LocalPosition().x, 3);
}

TEST_F(CodeAnimationTest, BadArgumentsStartNothing) {
  engine::Log::Capture log;
  EXPECT_FALSE(anim->Animate(obj, 0.f, C::LINEAR, 0, {}, {}, {}, 1.f));
  // Curves are numbered 0 to 32, so 33 is the first value out of range.
  EXPECT_FALSE(anim->Animate(obj, 1.f, static_cast<C>(33), 0, {}, {}, {}, 1.f));
  EXPECT_FALSE(anim->Animate(nullptr, 1.f, C::LINEAR, 0, {}, {}, {}, 1.f));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "animation time must be positive"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no curve 33"));
  Frames(5);
  EXPECT_EQ(obj->LocalPosition(), Vec3(1, 2, 3));
}

}  // namespace
