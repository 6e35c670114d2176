// The shapes scene played in one process, without drawing: the finger is
// the real pointer (presses, moves and releases at screen pixels through the
// engine's input), the clock the fixture's frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "gameframe/progress/ProgressBar.h"
#include "gameframe/stroke/StrokeMatch.h"
#include "games/Shapes/Controller.h"
#include "games/Shapes/ShapeDrawer.h"
#include "platform/asset/Assets.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ProfileManager.h"
#include "tests/gameframe/stroke/StrokeRecording.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Shapes::Controller;

constexpr float kDt = 1.f / 60.f;

struct ShapesGameTest : testing_support::GameSceneFixture {
  Controller* game = nullptr;

  void SetUp() override {
    GameSceneFixture::SetUp();
    StartScene("Shapes", Profiles::Profile::Character::Mina, 11);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
  }

  static Vec2 Screen(Vec2 world) { return ScreenOf(world); }
  // The big play button sits in the middle of the screen; the count takes 3 s.
  void Play() { Tap({0, 0}); }
  bool Tracing() const { return game->waitingForUser && game->shapeDrawer && !game->shapeDrawer->_disabled; }
  void WaitForTracing() { ASSERT_LT(RunUntil([&] { return Tracing(); }, 20.f), 20.f) << "the outline never came"; }

  // A finger stroke along world points, 0.06 units a frame: press, move every frame, release.
  static void Stroke(const std::vector<Vec2>& world) {
    auto finger = strokes::Walk(world, 0.06f, 0.03f);
    PressAt(finger.front());
    for (size_t i = 1; i < finger.size(); ++i) MoveTo(finger[i]);
    ReleaseAt(finger.back());
  }
  // The outline of a shape as drawn over its settled place, closed shapes back to the start.
  std::vector<Vec2> OutlineOf(const Shapes::ShapeConfig& s) const {
    std::vector<Vec2> out;
    Vec2 at = game->templateTargetPos.xy();
    for (Vec2 c : s.corners) out.push_back(at + c * game->templateTargetScale.x);
    // Closed shapes have an accepted list one edge longer than their open corner list.
    if (!s.angles.empty() && s.angles.front().angles.size() == s.corners.size()) out.push_back(out.front());
    return out;
  }
  void TraceShown() { Stroke(OutlineOf(game->_currentShape)); }
  // A shape of the scene that is not the one on show and matches none of its lists.
  const Shapes::ShapeConfig& OtherShape() const {
    for (const auto& s : game->shapes)
      if (s.name != game->_currentShape.name && s.corners.size() == 5) return s;
    return game->shapes.back();
  }
  static int LogCount(const std::string& line) {
    int n = 0;
    for (const auto& l : engine::Log::Recent(400))
      if (l.find(line) != std::string::npos) ++n;
    return n;
  }
  bool ShieldUp() const {
    const engine::SkeletonAnimation* c = game->_character.Get();
    if (!c || !c->Data()) return false;
    for (size_t i = 0; i < c->Data()->slots.size(); ++i)
      if (c->Data()->slots[i].name == "shield") return c->Pose().slotAttachments[i] >= 0;
    return false;
  }
};

TEST_F(ShapesGameTest, TheShownOutlineTracedInTimeRaisesTheShieldAndFillsOneOfFive) {
  EXPECT_FALSE(game->_geomtry->ActiveSelf()) << "nothing to trace before the count";
  Play();
  WaitForTracing();
  ASSERT_LT(game->_shapeIndex, 4) << "the tutorial draws one of the first four shapes";
  EXPECT_TRUE(game->template_->ActiveSelf());
  EXPECT_LT(RunUntil([] { return engine::World::Get().Find("TutorialHand") != nullptr; }, 2.f), 2.f)
      << "the hand shows the stroke shortly after tracing opens";
  TraceShown();
  EXPECT_TRUE(game->shape1done);
  EXPECT_EQ(game->_iterationsCompleted, 1);
  EXPECT_FALSE(game->waitingForUser);
  EXPECT_FALSE(game->_handEnabled);
  EXPECT_TRUE(game->template_->Children()[0]->ActiveSelf()) << "the done look";
  EXPECT_FALSE(game->template_->Children()[1]->ActiveSelf());
  Frames(3);
  EXPECT_EQ(engine::World::Get().Find("TutorialHand"), nullptr);
  EXPECT_FALSE(ShieldUp());
  RunUntil([&] { return ShieldUp(); }, 2.f);
  EXPECT_TRUE(ShieldUp()) << "a second after the match the shield comes up";
  EXPECT_EQ(game->_character->CurrentName(0), "protect5");
  EXPECT_NEAR(game->progressBar->Amount(), 0.2f, 1e-3f) << "1 of 5";
  // The next iteration starts after the marbles bounced; the hand does not return.
  WaitForTracing();
  EXPECT_FALSE(ShieldUp());
  Frames(int(9.f / kDt));
  EXPECT_EQ(engine::World::Get().Find("TutorialHand"), nullptr);
}

TEST_F(ShapesGameTest, AWrongShapeOrATapDoesNotCountAndTheChildMayTryAgainWhileTimeRemains) {
  game->iterationTime = 30;  // time for three strokes
  Play();
  WaitForTracing();
  Stroke(OutlineOf(OtherShape()));
  EXPECT_EQ(game->_correctAnswers, 0) << "a five-cornered stroke is none of the tutorial shapes";
  EXPECT_EQ(game->_character->CurrentName(0), "sad");
  EXPECT_TRUE(game->shapeDrawer->_disabled) << "each stroke blocks tracing for a second";
  Frames(int(1.1f / kDt));
  ASSERT_TRUE(Tracing());
  Vec2 at = game->templateTargetPos.xy();
  Stroke({at, at + Vec2{0.2f, 0}});  // a flick: too short for the line
  EXPECT_EQ(game->_correctAnswers, 0);
  Frames(int(1.1f / kDt));
  TraceShown();
  EXPECT_EQ(game->_iterationsCompleted, 1);
}

TEST_F(ShapesGameTest, AStrokeEndingAfterTheTimeoutDoesNotCountAndTheIterationIsPlayedAgain) {
  const int timeouts = LogCount("Time out :(");
  Play();
  WaitForTracing();
  std::vector<Vec2> outline = OutlineOf(game->_currentShape);
  auto finger = strokes::Walk(outline, 0.06f);
  // Start the stroke so that it ends a few frames after the timer runs out.
  float lead = static_cast<float>(finger.size()) * kDt;
  Frames(static_cast<int>((game->iterationTime - lead) / kDt) + 4);
  engine::Input::Press(Screen(finger.front()));
  Frames(1);
  for (size_t i = 1; i < finger.size(); ++i) {
    engine::Input::Move(Screen(finger[i]));
    Frames(1);
  }
  EXPECT_FALSE(game->waitingForUser) << "the time ran out during the stroke";
  engine::Input::Release(Screen(finger.back()));
  Frames(1);
  EXPECT_EQ(game->_correctAnswers, 0);
  EXPECT_EQ(game->_iterationsCompleted, 0);
  Frames(int(1.f / kDt));
  EXPECT_EQ(LogCount("Time out :("), timeouts + 1);
  EXPECT_FALSE(game->template_->ActiveSelf()) << "the outline goes as the marbles hit";
  EXPECT_TRUE(game->_handEnabled) << "the tutorial is still on";
  WaitForTracing();
  TraceShown();
  EXPECT_EQ(game->_iterationsCompleted, 1) << "the replayed iteration counts";
  EXPECT_EQ(LogCount("Time out :("), timeouts + 1);
}

TEST_F(ShapesGameTest, WithOneOutlineTheHiddenSecondShapeIsNotMatched) {
  game->iterationTime = 30;
  Play();
  WaitForTracing();
  ASSERT_EQ(game->nShapes, 1);
  // The hidden second shape: one that differs from the first.
  for (int i = 0; i < 50 && game->_currentShape2.name == game->_currentShape.name; ++i) {
    game->_currentShape2 = game->shapes[static_cast<size_t>(i) % game->shapes.size()];
  }
  ASSERT_NE(game->_currentShape2.name, game->_currentShape.name);
  Stroke(OutlineOf(game->_currentShape2));
  EXPECT_EQ(game->_correctAnswers, 0);
  EXPECT_FALSE(game->shape2done);
}

TEST_F(ShapesGameTest, FiveTracedOutlinesWinOnceAndTheSaveHoldsTheWin) {
  const std::string before = SaveBytes();
  const int timeouts = LogCount("Time out :(");
  Play();
  for (int i = 0; i < 5; ++i) {
    WaitForTracing();
    TraceShown();
    ASSERT_EQ(game->_iterationsCompleted, i + 1) << "stroke " << i << " on " << game->_currentShape.name;
  }
  EXPECT_TRUE(game->GameFinished) << "finished at once; the end follows";
  EXPECT_FALSE(game->_ended);
  RunUntil([&] { return game->_ended; }, 10.f);
  ASSERT_TRUE(game->_ended);
  EXPECT_TRUE(game->Victory);
  EXPECT_EQ(game->_character->CurrentName(0), "jump2");
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::GEOMETRIC_SHAPES));
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  EXPECT_NE(SaveBytes(), before);
  // Nothing of the game runs any more: no new outline, no timeout, no second end.
  Frames(int(15.f / kDt));
  EXPECT_FALSE(game->waitingForUser);
  EXPECT_EQ(LogCount("Time out :("), timeouts);
  EXPECT_EQ(game->_iterationsCompleted, 5);
}

TEST_F(ShapesGameTest, AReleaseWithoutAPressAfterTheDrawerWasDisabledIsIgnored) {
  game->iterationTime = 30;
  Play();
  WaitForTracing();
  Vec2 at = game->templateTargetPos.xy();
  engine::Input::Press(Screen(at));
  Frames(1);
  engine::Input::Move(Screen(at + Vec2{0.5f, 0}));
  Frames(1);
  ASSERT_TRUE(game->shapeDrawer->traceStarted);
  game->shapeDrawer->Disable();  // as the end of an iteration does
  game->shapeDrawer->Enable();
  int strokes = game->shapeDrawer->_strokes;
  engine::Input::Release(Screen(at + Vec2{1.5f, 0}));
  Frames(2);
  EXPECT_EQ(game->shapeDrawer->_strokes, strokes) << "no stroke without points reaches the controller";
  EXPECT_EQ(game->_correctAnswers, 0);
}

}  // namespace
