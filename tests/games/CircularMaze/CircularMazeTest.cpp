// The circular maze played in one process: the finger goes round the centre
// through engine::Input and the real pointer router, nothing is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "gameframe/progress/ProgressBar.h"
#include "games/CircularMaze/CircularMaze.h"
#include "games/CircularMaze/CircularMazeBall.h"
#include "games/CircularMaze/TurnMath.h"
#include "games/Pacman/Controller.h"
#include "platform/asset/Assets.h"
#include "platform/input/Input.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::Input;
using engine::Vec2;
namespace TurnMath = CircularMaze::TurnMath;
using Game = CircularMaze::CircularMaze;

constexpr float kDt = 1.f / 60.f;

TEST(CircularMazeTurnTest, AnglesSeamAndTopSpeed) {
  const Vec2 c{0, -0.35f};
  // Measured from straight up, growing clockwise (then less 180).
  EXPECT_NEAR(TurnMath::PointerAngle(c + Vec2(0, 2), c), -180, 1e-4f);
  EXPECT_NEAR(TurnMath::PointerAngle(c + Vec2(2, 0), c), -90, 1e-4f);
  EXPECT_NEAR(TurnMath::PointerAngle(c + Vec2(-2, 0), c), -270, 1e-4f);
  struct Case {
    float oldTurn, turn, delta;
  };
  // Across the seam straight below the centre the atan2 jumps by 360.
  for (const Case& k : {Case{10, 5, 5}, Case{-179, 179, 2}, Case{179, -179, -2}, Case{0, 0, 0}}) {
    EXPECT_NEAR(TurnMath::StepDelta(k.oldTurn, k.turn), k.delta, 1e-4f) << k.oldTurn << " -> " << k.turn;
  }
  EXPECT_NEAR(TurnMath::SpinFor(2, 0.02f, 600), -100, 1e-3f);
  EXPECT_NEAR(TurnMath::SpinFor(50, 0.02f, 600), -600, 1e-3f);
  EXPECT_NEAR(TurnMath::SpinFor(-50, 0.02f, 600), 600, 1e-3f);
}

struct CircularMazeTest : testing_support::GameSceneFixture {
  Game* game = nullptr;
  float fingerDeg = 0;

  void SetUp() override {
    GameSceneFixture::SetUp();
    StartScene("CircularMaze", Profiles::Profile::Character::Bastel, 9);
    game = Game::Instance.Get();
    ASSERT_NE(game, nullptr);
    WaitForMaze();
  }
  void TearDown() override {
    Input::Reset();
    GameSceneFixture::TearDown();
  }
  void WaitForMaze() { ASSERT_LT(RunUntil([&] { return game->_canMove; }, 5.f), 5.f); }
  Vec2 Centre() const { return game->obj().Position2(); }
  // A point of the rim at the game's angle (degrees from straight up, clockwise).
  Vec2 Rim(float deg) const {
    return Centre() + Vec2(std::sin(deg * engine::kDegToRad), std::cos(deg * engine::kDegToRad)) * 2.55f;
  }
  static Vec2 Screen(Vec2 w) { return ScreenOf(w); }
  void Press(float deg) {
    fingerDeg = deg;
    PressAt(Rim(deg));
  }
  // The finger goes on round by `perFrame` degrees each frame for `frames` frames.
  void Turn(float perFrame, int frames, const std::function<void()>& each = {}) {
    for (int i = 0; i < frames; ++i) {
      fingerDeg += perFrame;
      MoveTo(Rim(fingerDeg));
      if (each) each();
    }
  }
  void Release() { ReleaseAt(Rim(fingerDeg)); }
  float MazeAngle() const { return game->_walls->Rotation(); }
  float Spin() const { return game->_wallsRigidBody->AngularVelocity(); }
  int BallsOut() const {
    int n = 0;
    for (const auto& b : game->_poolBalls) n += b->Exited;
    return n;
  }
  // Where the balls still in the maze lie, in its own frame (radius, degrees).
  std::string Stuck() const {
    std::string out;
    for (const auto& b : game->_poolBalls)
      if (!b->Exited) {
        Vec2 p = game->_walls->InverseTransformPoint(b->obj().Position2());
        out += " (" + std::to_string(p.Length()) + ", " + std::to_string(std::atan2(p.y, p.x) * engine::kRadToDeg) + ")";
      }
    return out;
  }
  // Round and round, changing direction now and then, until the maze is empty.
  bool EmptyTheMaze(float seconds) {
    Press(0);
    float t = 0;
    int dir = 1;
    for (int frame = 1; game->_canMove && t < seconds; ++frame) {
      Turn(4.f * dir, 1);  // 240 degrees a second, turning back every 5 s
      t += kDt;
      if (frame % 300 == 0) dir = -dir;
    }
    Release();
    return !game->_canMove;
  }
};

TEST_F(CircularMazeTest, AFlickIsHeldTo600DegreesASecondAndTheMazeStopsDeadWhenTheFingerDoes) {
  EXPECT_TRUE(engine::World::Get().Find("TutorialHand"));
  const float before = MazeAngle();
  Press(0);
  float fastest = 0;
  // 30 degrees a frame is 1800 degrees a second, clockwise.
  Turn(30, 30, [&] { fastest = std::max(fastest, std::abs(Spin())); });
  EXPECT_LE(fastest, 600.f + 1e-3f);
  EXPECT_GE(fastest, 599.f);
  EXPECT_LT(Spin(), 0) << "a clockwise finger turns the maze clockwise";
  EXPECT_NEAR(before - MazeAngle(), 600.f * 30 * kDt, 30.f);
  EXPECT_FALSE(engine::World::Get().Find("TutorialHand")) << "the first turn ends the tutorial";
  // The finger rests: the maze stands at once.
  Frames(2);
  EXPECT_EQ(Spin(), 0.f);
  const float resting = MazeAngle();
  Frames(30);
  EXPECT_NEAR(MazeAngle(), resting, 1e-3f);
  // Slowly across the point below the centre: the short way, 20 degrees.
  fingerDeg = 170;
  Input::Move(Screen(Rim(fingerDeg)));
  Frames(2);
  const float a0 = MazeAngle();
  Turn(1, 20);
  Frames(2);
  EXPECT_NEAR(a0 - MazeAngle(), 20.f, 2.f);
  Release();
  Frames(60);
  EXPECT_EQ(Spin(), 0.f);
  EXPECT_NEAR(MazeAngle(), a0 - 20.f, 2.f) << "no drift after the release";
}

bool SegmentHitsPolygon(Vec2 a, Vec2 b, const std::vector<Vec2>& poly) {
  auto cross = [](Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; };
  auto inside = [&](Vec2 p) {
    bool pos = false, neg = false;
    for (size_t i = 0; i < poly.size(); ++i) {
      float c = cross(poly[(i + 1) % poly.size()] - poly[i], p - poly[i]);
      pos |= c > 0;
      neg |= c < 0;
    }
    return !(pos && neg);
  };
  if (inside(a) || inside(b)) return true;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    float d1 = cross(b - a, p - a), d2 = cross(b - a, q - a), d3 = cross(q - p, a - p), d4 = cross(q - p, b - p);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return true;
  }
  return false;
}

// Back and forth at full speed for 5,000 frames: no ball centre ever crosses
// a wall piece of the maze it is in; balls leave only through the gaps.
TEST_F(CircularMazeTest, FlickingAtFullSpeedLetsNoBallThroughAWall) {
  std::vector<Vec2> last(game->_poolBalls.size());
  std::vector<bool> known(game->_poolBalls.size(), false);
  engine::Object* maze = nullptr;
  int crossings = 0, out = 0;
  Press(0);
  for (int frame = 0; frame < 5000; ++frame) {
    fingerDeg += ((frame / 45) % 2 ? -25.f : 25.f);  // 1500 degrees a second, turning round every 0.75 s
    Input::Move(Screen(Rim(fingerDeg)));
    Frames(1);
    if (!game->_walls) continue;
    if (game->_walls.Get() != maze) {
      maze = game->_walls.Get();
      std::fill(known.begin(), known.end(), false);
    }
    const auto& paths = maze->GetComponent<engine::PolygonCollider>()->paths;
    for (size_t i = 0; i < game->_poolBalls.size(); ++i) {
      auto& ball = game->_poolBalls[i];
      if (!ball->obj().ActiveSelf()) {
        known[i] = false;
        continue;
      }
      const Vec2 p = maze->InverseTransformPoint(ball->obj().Position2());
      if (known[i])
        for (const auto& piece : paths)
          if (SegmentHitsPolygon(last[i], p, piece)) {
            ++crossings;
            ADD_FAILURE() << "ball " << i << " crossed a wall at frame " << frame << " from (" << last[i].x << ", "
                          << last[i].y << ") to (" << p.x << ", " << p.y << ")";
            break;
          }
      if (p.Length() > 2.95f) ++out;
      last[i] = p;
      known[i] = true;
    }
    if (crossings > 3) break;
  }
  Release();
  EXPECT_EQ(crossings, 0);
  EXPECT_GT(out, 0) << "no ball ever left through a gap";
}

// A finger that stays down from one maze to the next turns the new maze too,
// without a jump when it starts.
TEST_F(CircularMazeTest, AFingerHeldIntoTheNextMazeTurnsItSmoothly) {
  Press(0);
  for (int i = 0; i < 240 * 60 && game->CurrentLevel == 0; ++i) Turn((i / 300) % 2 ? -4.f : 4.f, 1);
  ASSERT_EQ(game->CurrentLevel, 1) << BallsOut() << " balls out" << Stuck();
  Turn(4, 60);  // the finger goes on round during the pause
  ASSERT_TRUE(game->_canMove || RunUntil([&] { return game->_canMove; }, 3.f) < 3.f);
  float fastest = 0;
  const float before = MazeAngle();
  Turn(2, 30, [&] { fastest = std::max(fastest, std::abs(Spin())); });
  // Two frames of finger in one physics step at most: 4 degrees in 0.02 s. A jump would be the 600 cap.
  EXPECT_LE(fastest, 201.f) << "a jump at the start of the new maze";
  EXPECT_NEAR(before - MazeAngle(), 60.f, 8.f);
  Release();
}

TEST_F(CircularMazeTest, TurningEmptiesSixDifferentMazesTheBarCountsThemAndTheWinIsSaved) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("maze " + std::to_string(k));
    ASSERT_TRUE(EmptyTheMaze(240)) << BallsOut() << " of 10 balls out of " << game->PlayedMazes.back() << Stuck();
    EXPECT_EQ(BallsOut(), 10);
    if (k < 6) {
      Frames(40);
      EXPECT_NEAR(game->_progressBar->Amount(), k / 6.f, 0.02f);
      WaitForMaze();
    }
  }
  EXPECT_EQ(std::set<std::string>(game->PlayedMazes.begin(), game->PlayedMazes.end()).size(), 6u);
  EXPECT_FALSE(game->GameFinished) << "the win comes 2 s after the last ball";
  const float t = RunUntil([&] { return game->GameFinished; }, 5.f);
  EXPECT_NEAR(t, 2.f, 0.1f);
  EXPECT_TRUE(game->Victory);
  Frames(30);
  EXPECT_NEAR(game->_progressBar->Amount(), 1.f, 1e-3f);
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::CIRCULAR_MAZE));
  EXPECT_TRUE(std::ifstream(SaveFile()).good());
}

// Scenes that would leave a random draw with an empty list do not load.
TEST(MazeScenesTest, TooFewMazesOrLooksAreLoadErrorsNamingTheField) {
  engine::SceneFile::RegisterLoader();
  struct Case {
    const char* scene;
    const char* field;
    size_t keep;
  };
  for (const Case& c : {Case{"scenes/Pacman.json", "_levels", 5}, Case{"scenes/CircularMaze.json", "_levelTemplates", 5},
                        Case{"scenes/CircularMaze.json", "_ballsSprites", 0},
                        Case{"templates/Pacman/Item.json", "_sprites", 0}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.field);
    std::ifstream in(std::string(PELLO_ASSETS_DIR) + "/" + c.scene);
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str());
    bool cut = false;
    for (auto& o : j["objects"])
      if (o.contains("components"))
      for (auto& comp : o["components"])
        if (comp.contains(c.field)) {
          comp[c.field].erase(comp[c.field].begin() + static_cast<long>(c.keep), comp[c.field].end());
          cut = true;
        }
    ASSERT_TRUE(cut);
    EXPECT_NO_THROW(engine::SceneFile::Parse(ss.str(), c.scene));
    try {
      engine::SceneFile::Parse(j.dump(), c.scene);
      ADD_FAILURE() << "loaded";
    } catch (const engine::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.scene), std::string::npos) << e.what();
    }
  }
  engine::Assets::ClearCache();
}

}  // namespace
