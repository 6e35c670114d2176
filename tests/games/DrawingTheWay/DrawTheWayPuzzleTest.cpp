// Every puzzle is played in one process through the engine's input: the
// tutorial stroke is drawn with a finger, play is pressed and the ball
// must reach the goal. Then the edges of the drawing phase.
#include <gtest/gtest.h>

#include "games/DrawingTheWay/InkMeter.h"
#include "games/DrawingTheWay/Line.h"
#include "games/DrawingTheWay/LineBand.h"
#include "games/DrawingTheWay/Pieces.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "tests/games/DrawingTheWay/DrawTheWayFixture.h"

namespace {

using draw_test::DrawTheWayFixture;
using engine::Vec2;

struct DrawTheWayPuzzleTest : DrawTheWayFixture {};

TEST_F(DrawTheWayPuzzleTest, EveryPuzzleIsSolvedByItsTutorialStroke) {
  for (int i = 0; i < 20; ++i) {
    if (i > 0) {
      TearDown();
      SetUp();
    }
    ASSERT_NO_FATAL_FAILURE(Start(i));
    ASSERT_EQ(game->IndexPlay(), i);
    auto pts = game->CurrentLevel()->TutorialPoints();
    ASSERT_GE(pts.size(), 2u) << "puzzle " << i + 1;
    Draw(pts);
    ASSERT_EQ(Surface()->LineCount(), 1) << "puzzle " << i + 1;
    EXPECT_LE(Surface()->TotalDistance, Surface()->_maxLineDistance);
    PressPlay();
    float t = RunUntil([&] { return game->_currentLevelCompleted == 1; }, 12.f);
    Vec2 ball = game->Marble() ? game->Marble()->obj().Position2() : Vec2{};
    EXPECT_LT(t, 12.f) << "puzzle " << i + 1 << ": the ball did not reach the goal (it is at " << ball.x << ", "
                       << ball.y << ")";
  }
}

// Pressing play (or restart) never starts a line; a press in the open does.
TEST_F(DrawTheWayPuzzleTest, APressOnPlayDrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  engine::Object* play = engine::World::Get().Find("PlayButton");
  Vec2 p = play->Position2();
  engine::Input::Press(ScreenOf(p));
  Frames(1);
  engine::Input::Move(ScreenOf(p + Vec2{-1, 0.5f}));
  Frames(2);
  EXPECT_EQ(Surface()->LineCount(), 0);
  engine::Input::Release(ScreenOf(p + Vec2{-1, 0.5f}));
  Frames(2);
  EXPECT_EQ(Surface()->LineCount(), 0);
  EXPECT_FALSE(game->_travelling) << "a press that left the button is no click";
}

// A tap that never moves 0.1 keeps one point: a dot collider, no budget spent,
// and the restart button stays hidden until a line has two points.
TEST_F(DrawTheWayPuzzleTest, ATapMakesADotAndRestartShowsFromTwoPoints) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Tap({0, 0});
  Frames(30);
  ASSERT_EQ(Surface()->LineCount(), 1);
  auto* line = Surface()->_lines[0]->GetComponent<DrawingTheWay::Line>();
  EXPECT_EQ(line->PointsCount(), 1);
  EXPECT_EQ(Surface()->TotalDistance, 0.f);
  EXPECT_FALSE(engine::World::Get().Find("RestartButton")->ActiveSelf());
  Draw({{-1, 1}, {0, 1}});
  Frames(30);
  EXPECT_TRUE(engine::World::Get().Find("RestartButton")->ActiveSelf());
}

// The budget stops a stroke; with it spent a new press draws nothing, and
// restart clears the lines and gives the budget back.
TEST_F(DrawTheWayPuzzleTest, TheBudgetStopsTheStrokeUntilTheLinesAreCleared) {
  ASSERT_NO_FATAL_FAILURE(Start());
  std::vector<Vec2> zigzag;
  for (int i = 0; i < 12; ++i) zigzag.push_back({i % 2 ? 4.f : -4.f, -1.f + 0.1f * static_cast<float>(i)});
  Draw(zigzag);
  EXPECT_LE(Surface()->TotalDistance, Surface()->_maxLineDistance);
  EXPECT_FALSE(Surface()->BudgetLeft());
  auto* line = Surface()->_lines[0]->GetComponent<DrawingTheWay::Line>();
  float drawn = DrawingTheWay::LineBand::Length(line->_points);
  EXPECT_LE(drawn, Surface()->_maxLineDistance + 1e-3f);
  EXPECT_GT(drawn, Surface()->_maxLineDistance - 0.2f);
  auto* meter = engine::World::Get().Find("InkMeter")->GetComponent<DrawingTheWay::InkMeter>();
  EXPECT_EQ(meter->Shown, 0.f) << "the pencil still shows ink";
  EXPECT_FALSE(engine::World::Get().Find("InkMeter/Fill")->ActiveSelf());
  Draw({{-2, 2}, {2, 2}});
  EXPECT_EQ(Surface()->LineCount(), 1) << "a press with the budget spent drew";
  Tap(engine::World::Get().Find("RestartButton")->Position2());
  EXPECT_EQ(Surface()->LineCount(), 0);
  EXPECT_EQ(Surface()->TotalDistance, 0.f);
  EXPECT_EQ(meter->Shown, 1.f);
  Draw({{-2, 2}, {2, 2}});
  EXPECT_EQ(Surface()->LineCount(), 1);
  EXPECT_NEAR(meter->Shown, 0.8f, 0.021f) << "4 of 20 units drawn";
}

// Play with no line: the ball drops out of the level and the child is back
// at drawing (ball in the wolf's hand, play shown), with the wrong sound.
TEST_F(DrawTheWayPuzzleTest, ALostBallSendsTheChildBackToDrawing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  PressPlay();
  ASSERT_TRUE(game->_travelling);
  float t = RunUntil([&] { return !game->_travelling; }, 6.f);
  EXPECT_LT(t, 6.f);
  EXPECT_EQ(game->Marble()->obj().Parent(), engine::World::Get().Find("Wolf/WolfHand"));
  EXPECT_TRUE(game->Marble()->IsKinematic());
  Frames(30);
  EXPECT_TRUE(engine::World::Get().Find("PlayButton")->ActiveSelf());
  EXPECT_TRUE(Surface()->_canDraw);
}

// A ball creeping on a flat line: the hint at 3 s (the red flash), back to
// drawing at the second stuck spell; the count starts again with each attempt.
TEST_F(DrawTheWayPuzzleTest, AStuckBallGetsTheHintThenTheDrawingBack) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Vec2 hand = engine::World::Get().Find("Wolf/WolfHand")->Position2();
  // A cup right under the hand: the ball lands in it and stays.
  Draw({{hand.x - 0.6f, hand.y - 0.1f}, {hand.x, hand.y - 0.6f}, {hand.x + 0.6f, hand.y - 0.1f}});
  PressPlay();
  RunUntil([&] { return game->_stuckHints == 1; }, 6.f);
  EXPECT_EQ(game->_stuckHints, 1);
  EXPECT_TRUE(game->_travelling);
  float t = RunUntil([&] { return !game->_travelling; }, 5.f);
  EXPECT_LT(t, 5.f) << "a ball stuck again should bring the drawing back";
  EXPECT_EQ(game->_stuckHints, 0);
  EXPECT_EQ(game->_counter, 0.f);
}

// The drawing sound: one looping source, playing while points come, paused
// a tenth of a second after the finger stops.
TEST_F(DrawTheWayPuzzleTest, TheDrawingSoundLoopsOnceAndPausesWhenTheFingerStops) {
  ASSERT_NO_FATAL_FAILURE(Start());
  engine::Input::Press(ScreenOf({-2, 0}));
  Frames(1);
  for (int i = 1; i <= 20; ++i) {
    engine::Input::Move(ScreenOf({-2 + 0.1f * static_cast<float>(i) * 1.2f, 0}));
    Frames(1);
  }
  auto* source = game->_drawingAudioSource.Get();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->loop);
  Frames(12);  // the finger rests
  EXPECT_TRUE(source->IsPaused());
  engine::Input::Move(ScreenOf({1, 0.5f}));
  Frames(1);
  EXPECT_EQ(game->_drawingAudioSource.Get(), source) << "a second source was made";
  EXPECT_TRUE(source->IsPlaying());
  engine::Input::Release(ScreenOf({1, 0.5f}));
  Frames(1);
}

}  // namespace

namespace {

// Puzzle 5 has a log bridge below the way: a stroke that leads the ball onto
// it knocks it down; restart puts it back and holds it again.
TEST_F(DrawTheWayPuzzleTest, AKnockedLogReturnsWhenTheDrawingRestarts) {
  ASSERT_NO_FATAL_FAILURE(Start(4));
  engine::Object* log = engine::World::Get().Find("Grid/Puzzle05/Log");
  ASSERT_NE(log, nullptr);
  auto* tronco = log->GetComponent<DrawingTheWay::Tronco>();
  Vec2 start = log->Position2();
  Vec2 p0 = game->CurrentLevel()->TutorialPoints().front();
  Draw({p0, {start.x - 0.4f, start.y + 0.35f}});
  PressPlay();
  RunUntil([&] { return tronco->_once; }, 6.f);
  ASSERT_TRUE(tronco->_once) << "the ball never hit the log";
  Frames(30);
  EXPECT_LT(log->Position2().y, start.y - 0.05f) << "the log did not fall";
  Tap(engine::World::Get().Find("RestartButton")->Position2());
  EXPECT_FALSE(tronco->_once);
  EXPECT_NEAR(log->Position2().x, start.x, 1e-3f);
  EXPECT_NEAR(log->Position2().y, start.y, 1e-3f);
  EXPECT_TRUE(tronco->_rb->IsKinematic());
}

}  // namespace
