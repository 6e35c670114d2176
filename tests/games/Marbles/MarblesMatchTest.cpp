// The marbles scene played in one process, without drawing: shots are the
// marbles' own press and release notices, the clock is the fixture's frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>

#include "app/hub/Main.h"
#include "finish/MarblesAnimationEnd.h"
#include "finish/NewFinishScreen.h"
#include "games/Marbles/Controller.h"
#include "games/Marbles/EnemyMarbleFSM.h"
#include "games/Marbles/Marble.h"
#include "games/Marbles/TrajectorySimulation.h"
#include "platform/asset/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/platform/audio/AudioTestKit.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Marbles::Controller;
using Marbles::EnemyMarbleFSM;
using Marbles::Marble;

constexpr float kDt = 1.f / 60.f;

struct MarblesMatchTest : testing_support::GameSceneFixture {
  Controller* game = nullptr;
  std::shared_ptr<engine::AudioClip> clink;

  void SetUp() override {
    GameSceneFixture::SetUp();
    StartScene("Marbles", Profiles::Profile::Character::Odrin, 3);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->_turns.size(), 2u);
    // A long clink that is still playing when the test counts it.
    clink = audio_test::Level("clink_test", 10.f, 0.2f);
    game->_marbleHits = {{clink, "clink_test"}};
  }
  std::vector<Marble*> Side(int turn) const {
    std::vector<Marble*> out;
    for (const auto& m : game->_turns[static_cast<size_t>(turn)].Marbles)
      if (m) out.push_back(m.Get());
    return out;
  }
  static Vec2 Hole() { return Controller::Instance->GetHole()->Position2(); }

  // Presses the marble and lets go `pull` units behind it, away from `target`.
  static void Shoot(Marble* m, Vec2 target, float pull = 1.2f) {
    const Vec2 p = m->obj().Position2();
    const Vec2 d = (target - p) * (1.f / (target - p).Length());
    engine::PointerEvent e;
    e.screen = ScreenOf(p);
    m->OnPointerDown(e);
    e.screen = ScreenOf(p - d * pull);
    m->OnPointerUp(e);
  }
  bool ChildToShoot() const { return game->_currentTurn == 0 && !game->TurnTimerCheck; }
  // Clears the board but for the marbles kept: the others go far off the sand.
  void Park(const std::vector<Marble*>& keep) {
    float x = -30;
    for (int side : {0, 1})
      for (Marble* m : Side(side))
        if (std::find(keep.begin(), keep.end(), m) == keep.end()) m->obj().SetPosition(Vec3(x += 2, 40, 0));
    engine::Physics::SyncTransforms();
  }
  static void Place(Marble* m, Vec2 p) {
    m->obj().SetPosition(Vec3(p, 0));
    m->Rigidbody()->SetVelocity({0, 0});
    engine::Physics::SyncTransforms();
  }
  int ClinksPlaying() const {
    int n = 0;
    for (const auto& s : engine::Audio::Playing())
      if (s.clip == clink->Name()) ++n;
    return n;
  }
};

// The child aims every turn at the hole from where its marbles lie and wins
// 5 to at most 4; the match ends through the finish flow, and playing again
// sets the board up anew with the hand.
TEST_F(MarblesMatchTest, AimingAtTheHoleEveryTurnWinsTheWinIsSavedAndReplayShowsTheHand) {
  int shots = 0;
  while (!game->_ended && shots < 12) {
    ASSERT_LT(RunUntil([&] { return ChildToShoot() || game->_ended; }, 40.f), 40.f) << "the wolf never handed back";
    if (game->_ended) break;
    // The marble with the clearest path: the nearest to the hole.
    std::vector<Marble*> mine = Side(0);
    ASSERT_FALSE(mine.empty());
    Marble* m = *std::min_element(mine.begin(), mine.end(), [](Marble* a, Marble* b) {
      return (a->obj().Position2() - Hole()).Length() < (b->obj().Position2() - Hole()).Length();
    });
    Shoot(m, Hole());
    ++shots;
    EXPECT_TRUE(game->TurnTimerCheck);
    RunUntil([&] { return !game->TurnTimerCheck || game->_ended; }, 16.f);
  }
  ASSERT_TRUE(game->_ended);
  EXPECT_EQ(game->_turns[0].Points, 5);
  EXPECT_LT(game->_turns[1].Points, 5);
  EXPECT_FALSE(game->GameFinished) << "the pots come first";
  RunUntil([&] { return game->GameFinished; }, 12.f);
  ASSERT_TRUE(game->GameFinished);
  EXPECT_TRUE(game->Victory);
  // The end-of-match pots and figures stand on their side's half of the board,
  // and the star landed on the child's pot.
  const MarblesAnimationEnd* pots = game->_marblesAnimationEnd.Get();
  ASSERT_NE(pots, nullptr);
  const float childSide = game->_pelloJar->Position().x, wolfSide = game->_wolfJar->Position().x;
  ASSERT_LT(childSide * wolfSide, 0);
  EXPECT_GT(pots->_pelloPot->Position().x * childSide, 0);
  EXPECT_GT(pots->_character->object()->Position().x * childSide, 0);
  EXPECT_GT(pots->_wolfPot->Position().x * wolfSide, 0);
  EXPECT_GT(pots->_wolf->object()->Position().x * wolfSide, 0);
  EXPECT_NEAR(pots->_star->Position().x, pots->_pelloPot->Position().x, 1e-3f);
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::MARBLES));
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  Frames(5);
  ASSERT_TRUE(NewFinishScreen::Instance) << "the finish screen opens over the game";
  EXPECT_TRUE(NewFinishScreen::Instance->IsVictory());

  // Play again: the board is set up anew and the hand shows again, though the
  // game is now completed.
  engine::Ref<Controller> before = game;
  NewFinishScreen::Instance->RestartGame();
  RunUntil([&] { return !before && Controller::Instance && Controller::Instance->_playerMarbles.size() == 5; }, 6.f);
  ASSERT_FALSE(before) << "the scene was not reloaded";
  ASSERT_TRUE(Controller::Instance);
  Frames(3);
  EXPECT_TRUE(HandShown());
  EXPECT_FALSE(Controller::Instance->_ended);
  EXPECT_EQ(Controller::Instance->_turns[0].Points, 0);
}

// The turn passes when the shooting side rests, or 15 s after its shot while
// it keeps rolling; the other side's rolling never holds it.
TEST_F(MarblesMatchTest, TheTurnPassesAtRestOrFifteenSecondsAfterTheShot) {
  struct Case {
    const char* name;
    int rolling;     // side kept rolling: -1 none
    float expected;  // seconds until the turn passes
  };
  for (const Case& c : {Case{"at rest", -1, 0}, Case{"own side rolls", 0, 15}, Case{"wolf rolls", 1, 0}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ChildToShoot());
    Marble* roller = c.rolling < 0 ? nullptr : Side(c.rolling).front();
    if (roller) Place(roller, Vec2(c.rolling == 0 ? -3.5f : 3.5f, 1.5f));
    // A release where the press was: a shot at zero speed that still uses up the turn.
    Marble* shooter = Side(0).back();
    Shoot(shooter, Hole(), 0);
    EXPECT_TRUE(game->TurnTimerCheck);
    EXPECT_EQ(shooter->Rigidbody()->Velocity(), Vec2(0, 0));
    float t = 0;
    while (game->_currentTurn == 0 && t < 20) {
      // Back and forth in a clear corner, never resting.
      if (roller) roller->Rigidbody()->SetVelocity({static_cast<int>(t) % 2 ? -0.5f : 0.5f, 0});
      Frames(1);
      t += kDt;
    }
    EXPECT_NEAR(t, c.expected + kDt, 2 * kDt);
    // Back to the child: the wolf's turn ends at once with nothing shot.
    for (int side : {0, 1})
      for (Marble* m : Side(side)) m->Rigidbody()->SetVelocity({0, 0});
    game->TurnTimerCheck = true;
    Frames(2);
  }
}

// A marble being taken into the hole keeps the turn for its 0.5 s fall; the
// point goes to the marble's owner whoever shot it, and a wolf point on the
// child's own shot can end the match for the wolf.
TEST_F(MarblesMatchTest, SunkMarblesScoreForTheirOwnerAndHoldTheTurnWhileFalling) {
  const std::string saved = SaveBytes();
  Marble* child = Side(0).front();
  Marble* wolf = Side(1).front();
  Park({child, wolf});
  Place(wolf, Hole() + Vec2(-0.7f, 0));
  Place(child, Hole() + Vec2(-1.5f, 0));
  game->_turns[1].Points = 4;
  Shoot(child, Hole());
  float sunk = RunUntil([&] { return game->_isPointing; }, 3.f);
  ASSERT_TRUE(game->_isPointing) << "the wolf marble never reached the hole";
  // The child's marble has stopped by now (or soon); the turn still waits for the fall.
  float held = RunUntil([&] { return !game->_isPointing; }, 1.f);
  EXPECT_NEAR(held, 0.5f, 2 * kDt) << "after " << sunk << " s";
  EXPECT_EQ(game->_turns[1].Points, 5);
  EXPECT_EQ(game->_turns[0].Points, 0);
  EXPECT_EQ(game->_currentTurn, 0) << "still the child's turn when the wolf's point lands";
  Frames(2);
  EXPECT_TRUE(game->_ended);
  RunUntil([&] { return game->GameFinished; }, 12.f);
  ASSERT_TRUE(game->GameFinished);
  EXPECT_FALSE(game->Victory);
  Frames(5);
  ASSERT_TRUE(NewFinishScreen::Instance) << "a lost match opens the finish flow too";
  EXPECT_FALSE(NewFinishScreen::Instance->IsVictory());
  EXPECT_FALSE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                         Profiles::GameData::Games::MARBLES));
  EXPECT_EQ(SaveBytes(), saved) << "a loss is not recorded";
}

// Both sides reaching five on the same step: equal points, and the child wins.
TEST_F(MarblesMatchTest, BothSidesReachingFiveOnTheSameStepIsAWinForTheChild) {
  Marble* child = Side(0).front();
  Marble* wolf = Side(1).front();
  Park({child, wolf});
  game->_turns[0].Points = game->_turns[1].Points = 4;
  // Both centres inside the hole at once, apart from each other.
  Place(child, Hole() + Vec2(-0.3f, 0));
  Place(wolf, Hole() + Vec2(0.3f, 0));
  RunUntil([&] { return game->_ended; }, 3.f);
  ASSERT_TRUE(game->_ended);
  EXPECT_EQ(game->_turns[0].Points, 5);
  EXPECT_EQ(game->_turns[1].Points, 5);
  RunUntil([&] { return game->GameFinished; }, 12.f);
  ASSERT_TRUE(game->GameFinished);
  EXPECT_TRUE(game->Victory);
}

// One clink per marble-marble contact above the minimum speed, one per fast
// wall hit, none for slow contacts or for a marble that has scored.
TEST_F(MarblesMatchTest, HitSoundsPlayOncePerFastContact) {
  struct Case {
    const char* name;
    float speed;
    bool intoWall;
    bool scored;
    int clinks;
  };
  const Case cases[] = {
      {"fast into a marble", 3.f, false, false, 1},
      {"slow into a marble", 0.25f, false, false, 0},
      {"fast into the wall", 3.f, true, false, 1},
      {"slow into the wall", 0.25f, true, false, 0},
      {"a scored marble into the wall", 3.f, true, true, 0},
  };
  Marble* a = Side(0)[0];
  Marble* b = Side(0)[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Park({a, b});
    Place(b, Vec2(-2.f, 0.5f));
    Place(a, c.intoWall ? Vec2(-3.9f, 1.5f) : Vec2(-2.6f, 0.5f));
    a->SetCanPoint(!c.scored);
    const int before = ClinksPlaying();
    a->Rigidbody()->SetVelocity(c.intoWall ? Vec2(-c.speed, 0) : Vec2(c.speed, 0));
    Frames(90);
    EXPECT_EQ(ClinksPlaying() - before, c.clinks);
    a->SetCanPoint(true);  // the clinks keep playing: counts are differences
  }
}

// One shot per turn: a wolf marble never answers the child, and after the
// release no marble of the child's answers until the wolf has played.
TEST_F(MarblesMatchTest, TheChildShootsOnceATurnAndOnlyItsOwnMarbles) {
  Marble* first = Side(0)[0];
  Marble* second = Side(0)[1];
  Marble* wolf = Side(1)[0];
  Park({first, second, wolf});
  Place(first, Vec2(-3.f, 1.5f));
  Place(second, Vec2(-3.f, -2.f));
  Place(wolf, Vec2(3.f, -2.f));
  // A pull of half a unit on `m`; whether the marble took it.
  auto pulled = [&](Marble* m) {
    const Vec2 p = m->obj().Position2();
    engine::PointerEvent e;
    e.screen = ScreenOf(p);
    m->OnPointerDown(e);
    const bool held = m->IsHolding() && game->_trajectory->Enabled();
    e.screen = ScreenOf(p - Vec2(0.5f, 0));
    m->OnPointerUp(e);
    return held || m->Rigidbody()->Velocity() != Vec2(0, 0);
  };
  EXPECT_FALSE(pulled(wolf)) << "the wolf's marble in the child's turn";
  EXPECT_FALSE(game->TurnTimerCheck);
  ASSERT_TRUE(pulled(first));
  EXPECT_TRUE(game->TurnTimerCheck);
  Frames(6);
  const float timer = game->_turnTimer;
  EXPECT_FALSE(pulled(second)) << "a second marble in the same turn";
  EXPECT_FALSE(pulled(wolf));
  const Vec2 rolling = first->Rigidbody()->Velocity();
  EXPECT_FALSE(first->IsHolding());
  engine::PointerEvent e;
  e.screen = ScreenOf(first->obj().Position2());
  first->OnPointerDown(e);
  EXPECT_FALSE(first->IsHolding()) << "the rolling marble again";
  EXPECT_EQ(first->Rigidbody()->Velocity(), rolling) << "pressing it does not stop it";
  EXPECT_FLOAT_EQ(game->_turnTimer, timer) << "the turn clock keeps running from the shot";
  // The wolf plays its turn; then the child may shoot again.
  ASSERT_LT(RunUntil([&] { return game->_currentTurn == 1; }, 16.f), 16.f);
  EXPECT_FALSE(pulled(second)) << "the wolf's turn";
  ASSERT_LT(RunUntil([&] { return ChildToShoot(); }, 20.f), 20.f);
  EXPECT_TRUE(pulled(second));
}

// A marble at the stop speed or slower stops on the next physics step; a
// faster one rolls on; a marble hitting a wall leaves it as fast as a marble
// rolling freely beside it.
TEST_F(MarblesMatchTest, SlowMarblesStopAndWallsKeepTheSpeed) {
  struct Case {
    float speed;
    bool stops;
  };
  Marble* m = Side(0)[0];
  Marble* free = Side(0)[1];
  Park({m, free});
  for (const Case& c : {Case{0.05f, true}, Case{0.1f, true}, Case{0.12f, false}, Case{1.f, false}}) {
    SCOPED_TRACE(c.speed);
    Place(m, Vec2(-2.f, 1.f));
    m->Rigidbody()->SetVelocity({c.speed, 0});
    Frames(2);  // at least one physics step
    if (c.stops)
      EXPECT_EQ(m->Rigidbody()->Velocity(), Vec2(0, 0));
    else
      EXPECT_GT(m->Rigidbody()->Velocity().Length(), 0.1f);
  }
  Place(m, Vec2(-3.9f, 1.5f));
  Place(free, Vec2(-1.f, 1.f));
  m->Rigidbody()->SetVelocity({-3.f, 0});
  free->Rigidbody()->SetVelocity({3.f, 0});
  Frames(30);
  const Vec2 v = m->Rigidbody()->Velocity();
  EXPECT_GT(v.x, 0) << "back off the wall";
  EXPECT_NEAR(v.Length(), free->Rigidbody()->Velocity().Length(), 0.05f);
}

// The guide walks the shot with the marble's drag: it ends inside the hole or
// the first marble in the way, and meeting a wall it bends at the point where
// the marble would touch it, with one extra line pair per bounce.
TEST_F(MarblesMatchTest, TheGuideEndsAtAMarbleOrTheHoleAndBendsAtAWall) {
  Marble* m = Side(0)[0];
  Marble* blocker = Side(1)[0];
  Park({m, blocker});
  auto* guide = game->_trajectory.Get();
  ASSERT_NE(guide, nullptr);
  const float r = game->GetMarbleRadius();
  auto path = [&](Vec2 from, Vec2 direction) {
    Place(m, from);
    guide->SetEnabled(true);
    guide->SimulatePath(m->Rigidbody(), direction.Normalized() * 5.f);
    return guide->LastPath();
  };

  // Straight at the hole, nothing in the way.
  blocker->obj().SetPosition(Vec3(20, 40, 0));
  engine::Physics::SyncTransforms();
  auto toHole = path(Hole() + Vec2(-2.5f, 0), {1, 0});
  ASSERT_EQ(toHole.size(), 2u);
  EXPECT_EQ(guide->ExtraLineCount(), 0u);
  EXPECT_FALSE(guide->HasBounced());
  // The first step into the hole's box, at its near edge (a step is at most 0.1).
  const float holeEdge = game->HoleBox()->x;
  EXPECT_GE(toHole.back().x, holeEdge);
  EXPECT_LT(toHole.back().x, holeEdge + 0.1f);

  // A wolf marble halfway: the path stops in its box, short of the hole.
  Place(blocker, Hole() + Vec2(-1.2f, 0));
  auto toMarble = path(Hole() + Vec2(-2.5f, 0), {1, 0});
  ASSERT_EQ(toMarble.size(), 2u);
  const float marbleEdge = blocker->obj().Position2().x - r;
  EXPECT_GE(toMarble.back().x, marbleEdge - 1e-4f);
  EXPECT_LT(toMarble.back().x, marbleEdge + 0.1f);

  // Up-left at the left wall from 1.3 units off it: one bend where the marble
  // touches the wall (the cast's circle is half the marble's), then away.
  blocker->obj().SetPosition(Vec3(20, 40, 0));
  engine::Physics::SyncTransforms();
  const Vec2 start(-3.f, 1.f);
  const Vec2 d = Vec2(-2, -1).Normalized();
  auto bent = path(start, d);
  ASSERT_EQ(bent.size(), 3u);
  EXPECT_TRUE(guide->HasBounced());
  EXPECT_EQ(guide->ExtraLineCount(), 1u);
  const Vec2 at = bent[1].xy();
  EXPECT_NEAR(at.x, -4.3f + r * 0.5f, 0.02f) << "the sand ends at -4.3";
  const Vec2 a = at - start;
  EXPECT_NEAR(a.x * d.y - a.y * d.x, 0, 0.02f) << "on the line of the shot";
  const Vec2 after = bent[2].xy() - at;
  EXPECT_GT(after.x, 0) << "mirrored off the wall";
  EXPECT_LT(after.y, 0) << "still going down";
  EXPECT_NEAR(after.x * d.y + after.y * d.x, 0, 0.05f) << "along the mirrored direction";
  // The whole walk is about as long as a full-strength roll (5 / drag).
  EXPECT_NEAR(a.Length() + after.Length(), 5.f / m->Rigidbody()->Drag(), 0.3f);

  guide->SetEnabled(false);
  EXPECT_EQ(guide->ExtraLineCount(), 0u) << "hiding drops the bounce lines";
}

// Only the child's resting marbles blink, only in the child's turn before its
// shot; the pressed marble stops at once, the others when the turn passes.
TEST_F(MarblesMatchTest, OnlyTheChildsRestingMarblesBlinkBeforeItsShot) {
  Frames(2);
  for (Marble* m : Side(0)) EXPECT_TRUE(m->IsHighlighting());
  for (Marble* m : Side(1)) EXPECT_FALSE(m->IsHighlighting());
  Marble* pressed = Side(0).front();
  Marble* other = Side(0).back();
  engine::PointerEvent e;
  e.screen = ScreenOf(pressed->obj().Position2());
  pressed->OnPointerDown(e);
  Frames(1);
  EXPECT_FALSE(pressed->IsHighlighting());
  EXPECT_TRUE(other->IsHighlighting());
  e.screen = ScreenOf(pressed->obj().Position2() + Vec2(0.5f, 0));
  pressed->OnPointerUp(e);
  Frames(1);
  EXPECT_FALSE(pressed->IsHighlighting()) << "rolling";
  RunUntil([&] { return game->_currentTurn == 1; }, 16.f);
  ASSERT_EQ(game->_currentTurn, 1);
  Frames(2);
  for (Marble* m : Side(0)) EXPECT_FALSE(m->IsHighlighting()) << "the wolf's turn";
}

// With both variation flags off and no delay the wolf shoots on the first
// frame of its turn, straight at the hole at _throwForce per unit of distance,
// and scores when nothing is in the way.
TEST_F(MarblesMatchTest, TheWolfsStraightShotWithoutDelayScores) {
  Park({});
  for (Marble* w : Side(1)) {
    auto* fsm = w->GetComponent<EnemyMarbleFSM>();
    fsm->_angleVariation = fsm->_forceVariation = false;
    fsm->_playingDelay = 0;
  }
  Marble* w = Side(1).front();
  Place(w, Hole() + Vec2(2.5f, 1.2f));
  for (size_t i = 1; i < Side(1).size(); ++i) Side(1)[i]->obj().SetPosition(Vec3(-20.f + float(i), -40, 0));
  // Hand the turn to the wolf with this marble drawn.
  while (true) {
    game->_currentTurn = 0;
    game->TurnTimerCheck = true;
    Frames(1);
    ASSERT_EQ(game->_currentTurn, 1);
    if (game->WolfShooterIndex() == 0) break;
    game->_turns[1].Marbles[static_cast<size_t>(game->WolfShooterIndex())]->GetComponent<EnemyMarbleFSM>()->_inTurn =
        false;
  }
  const Vec2 from = w->obj().Position2();
  Frames(1);
  auto* fsm = w->GetComponent<EnemyMarbleFSM>();
  EXPECT_EQ(fsm->_state, EnemyMarbleFSM::State::InMovement);
  EXPECT_TRUE(game->TurnTimerCheck);
  const Vec2 v = w->Rigidbody()->Velocity();
  const Vec2 a = Hole() - from;
  EXPECT_NEAR(v.Length(), fsm->_throwForce * a.Length(), 0.15f) << "one step of drag at most";
  EXPECT_NEAR(v.x * a.y - v.y * a.x, 0, 1e-3f) << "straight at the hole";
  RunUntil([&] { return game->_turns[1].Points == 1; }, 4.f);
  EXPECT_EQ(game->_turns[1].Points, 1);
}

// Every wolf turn draws its shooter among the wolf's remaining marbles: over
// many turns each is drawn, and only the drawn one holds the turn flag.
TEST_F(MarblesMatchTest, EachWolfTurnDrawsItsShooterAtRandom) {
  std::set<int> drawn;
  for (int turn = 0; turn < 40; ++turn) {
    game->TurnTimerCheck = true;
    Frames(1);
    ASSERT_EQ(game->_currentTurn, 1);
    const int shooter = game->WolfShooterIndex();
    drawn.insert(shooter);
    const auto wolves = Side(1);
    for (size_t i = 0; i < wolves.size(); ++i)
      EXPECT_EQ(wolves[i]->GetComponent<EnemyMarbleFSM>()->_inTurn, static_cast<int>(i) == shooter);
    // The wolf's turn ends before its delay, as if its shot had rolled out.
    wolves[static_cast<size_t>(shooter)]->GetComponent<EnemyMarbleFSM>()->_inTurn = false;
    game->TurnTimerCheck = true;
    Frames(1);
    ASSERT_EQ(game->_currentTurn, 0);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

}  // namespace

namespace {

// The wolf as the templates set it up, shooting alone from random points of
// its spawn area: it must score often enough to be a real opponent and miss
// often enough that a four-year-old can beat it.
TEST_F(MarblesMatchTest, TheWolfScoresBetweenOneShotInFiveAndOneInTwo) {
  game->_maxPoints = 1000;  // never ends
  Park({});
  const engine::Template& wolfMarble = *game->_wolfMarbleTemplate.Get();
  constexpr int kShots = 200;
  for (int i = 0; i < kShots; ++i) {
    Vec2 p;
    do p = Vec2{engine::Random::Range(1.55f, 3.95f), engine::Random::Range(-2.85f, 1.75f)};
    while ((p - Hole()).Length() < 0.8f);
    engine::Object* o = wolfMarble.Instantiate(Vec3(p, 0), game->GetHole()->Parent());
    Frames(1);
    auto* m = o->GetComponent<Marble>();
    auto* fsm = o->GetComponent<EnemyMarbleFSM>();
    game->_turns[1].Marbles = {m};
    game->_currentTurn = 1;
    fsm->_playingDelay = 0;  // the delay changes nothing of the aim
    fsm->_inTurn = true;
    engine::Ref<Marble> ref = m;
    const int before = game->_turns[1].Points;
    Frames(1);
    ASSERT_EQ(fsm->_state, EnemyMarbleFSM::State::InMovement) << "shot " << i;
    RunUntil([&] { return game->_turns[1].Points > before || (ref && fsm->_state == EnemyMarbleFSM::State::Waiting &&
                                                                ref->AtRest()); },
             16.f);
    if (ref) engine::Destroy(&ref->obj());
    Frames(1);
  }
  const double rate = double(game->_turns[1].Points) / kShots;
  std::printf("wolf: %d of %d shots scored (%.0f %%)\n", game->_turns[1].Points, kShots, rate * 100);
  EXPECT_GT(rate, 0.2);
  EXPECT_LT(rate, 0.5);
}

}  // namespace
