// The marbles scene played in one process, without drawing: shots are the
// marbles' own press and release notices, the clock is the fixture's frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "games/Marbles/Controller.h"
#include "games/Marbles/EnemyMarbleFSM.h"
#include "games/Marbles/Marble.h"
#include "platform/asset/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ProfileManager.h"
#include "tests/app/AppFixture.h"
#include "tests/gameframe/level/LevelFixture.h"
#include "tests/platform/audio/AudioTestKit.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Marbles::Controller;
using Marbles::EnemyMarbleFSM;
using Marbles::Marble;

constexpr float kDt = 1.f / 60.f;

struct MarblesMatchTest : level_test::LevelFixture {
  Controller* game = nullptr;
  std::shared_ptr<engine::AudioClip> clink;

  void SetUp() override {
    LevelFixture::SetUp();
    app_test::MakeTweenEngine();
    engine::SceneFile::RegisterLoader();
    hub->HandTemplate = {engine::Assets::Load<engine::Template>("templates/Hand.json"), "templates/Hand.json"};
    UseProfile(Profiles::Profile::Character::Odrin);
    engine::Random::Seed(3);
    engine::SceneManager::Load("Marbles", engine::LoadSceneMode::Additive);
    Frames(3);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->_turns.size(), 2u);
    // A long clink that is still playing when the test counts it.
    clink = audio_test::Level("clink_test", 10.f, 0.2f);
    game->_marbleHits = {{clink, "clink_test"}};
  }
  void TearDown() override {
    NewFinishScreen::Level = nullptr;
    LevelFixture::TearDown();
  }

  std::vector<Marble*> Side(int turn) const {
    std::vector<Marble*> out;
    for (const auto& m : game->_turns[static_cast<size_t>(turn)].Marbles)
      if (m) out.push_back(m.Get());
    return out;
  }
  static Vec2 ScreenOf(Vec2 world) { return engine::Camera::Main()->WorldToScreen(world); }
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
  // Runs frames until `done` holds, at most `seconds`; the seconds it took.
  template <class F>
  static float RunUntil(F done, float seconds) {
    float t = 0;
    while (!done() && t < seconds) {
      Frames(1);
      t += kDt;
    }
    return t;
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
// 5 to at most 4; the match ends through the finish flow.
TEST_F(MarblesMatchTest, AimingAtTheHoleEveryTurnWinsAndTheWinIsSaved) {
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
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::MARBLES));
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  Frames(5);
  EXPECT_TRUE(NewFinishScreen::Instance) << "the finish screen opens over the game";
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
    game->TurnTimerCheck = true;
    Marble* roller = c.rolling < 0 ? nullptr : Side(c.rolling).front();
    if (roller) Place(roller, Vec2(c.rolling == 0 ? -3.5f : 3.5f, 1.5f));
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
  EXPECT_FALSE(game->Victory);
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
    do p = Vec2(engine::Random::Range(1.55f, 3.95f), engine::Random::Range(-2.85f, 1.75f));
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
