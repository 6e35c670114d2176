// The maze chase played in one process through the real pointer path: the
// finger is pressed, moved and lifted with engine::Input and the frames run,
// nothing is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "games/Pacman/Controller.h"
#include "games/Pacman/FSMWolf.h"
#include "games/Pacman/Item.h"
#include "games/Pacman/LevelCreator.h"
#include "platform/asset/Assets.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/tilemap/GridGraph.h"
#include "platform/tilemap/TileMap.h"
#include "platform/ui/Text.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::Cell;
using engine::Input;
using engine::Vec2;
using Pacman::Controller;

constexpr float kDt = 1.f / 60.f;

struct PacmanGameTest : testing_support::GameSceneFixture {
  using LevelFixture::Frames;
  Controller* game = nullptr;

  void SetUp() override {
    GameSceneFixture::SetUp();
    StartScene("Pacman", Profiles::Profile::Character::Mina, 5);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override {
    Input::Reset();
    GameSceneFixture::TearDown();
  }

  static Vec2 Screen(Vec2 world) { return ScreenOf(world); }
  engine::TileMap* Floor() const { return game->CurrLvl ? game->CurrLvl->_base.Get() : nullptr; }
  Vec2 Marble() const { return game->Player->Position2(); }
  void WaitForPlay() {
    ASSERT_LT(RunUntil([&] { return game->CanMove && game->StartedGame; }, 12.f), 12.f) << "the maze never got ready";
  }

  // A walk over every floor cell from the marble's cell: depth first, with the
  // steps back, so the finger never crosses a hedge.
  std::vector<Cell> Tour() const {
    engine::TileMap* map = Floor();
    std::vector<Cell> walk;
    std::set<std::pair<int, int>> seen;
    std::function<void(Cell)> visit = [&](Cell c) {
      seen.insert({c.x, c.y});
      walk.push_back(c);
      for (Cell s : {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}}) {
        Cell n{c.x + s.x, c.y + s.y};
        if (!map->HasTile(n) || seen.count({n.x, n.y})) continue;
        visit(n);
        walk.push_back(c);
      }
    };
    visit(map->WorldToCell(Marble()));
    return walk;
  }
  void PlayLastMaze(int behind) {
    game->_current = static_cast<float>(game->Iterations);  // this maze is the last one
    WaitForPlay();
    game->_wolf->_timePaused = 1000;
    std::vector<Cell> walk = Tour();
    Input::Press(Screen(Marble()));
    Frames(1);
    engine::TileMap* map = Floor();
    for (Cell cell : walk) {
      if (game->Items.size() == 1) game->_wolfCounter = game->_playerCounter + behind;
      if (!game->CanMove) break;
      const Vec2 p = map->CellToWorld(cell);
      Input::Move(Screen(p));
      RunUntil([&] { return (Marble() - p).Length() < 0.1f || !game->CanMove; }, 1.5f);
    }
    Input::Release(Screen(Marble()));
    RunUntil([&] { return game->GameFinished; }, 20.f);
    ASSERT_TRUE(game->GameFinished);
    EXPECT_EQ(game->_playerCounter, game->_wolfCounter - behind + 1);
  }
  // Presses on the marble and leads it cell to cell; stops when the maze is emptied.
  void DragTour() {
    std::vector<Cell> walk = Tour();
    Input::Press(Screen(Marble()));
    Frames(1);
    engine::TileMap* map = Floor();
    for (Cell c : walk) {
      if (!game->CanMove) break;
      const Vec2 p = map->CellToWorld(c);
      Input::Move(Screen(p));
      RunUntil([&] { return (Marble() - p).Length() < 0.1f || !game->CanMove; }, 1.5f);
    }
    Input::Release(Screen(Marble()));
    Frames(1);
  }
};

TEST_F(PacmanGameTest, AMarblePopsUpOnEveryFreeFloorCellAndNothingMovesBeforePlay) {
  // Pressing and dragging while the marbles pop up moves nothing.
  const Vec2 start = Marble();
  Input::Press(Screen(start));
  Frames(2);
  Input::Move(Screen(start + Vec2(1.2f, 0)));
  Frames(20);
  EXPECT_NEAR((Marble() - start).Length(), 0, 1e-3f);
  EXPECT_FALSE(game->StartedGame);
  Input::Release(Screen(start + Vec2(1.2f, 0)));
  WaitForPlay();
  engine::TileMap* map = Floor();
  ASSERT_NE(map, nullptr);
  const Cell child = map->WorldToCell(Marble()), wolf = map->WorldToCell(game->_wolf->obj().Position2());
  int floors = 0;
  for (int y = 0; y < map->Height(); ++y)
    for (int x = 0; x < map->Width(); ++x) floors += map->HasTile({x, y});
  EXPECT_EQ(static_cast<int>(game->Items.size()), floors - 2);
  std::set<std::pair<int, int>> cells;
  for (const auto& it : game->Items) {
    const Cell c = map->WorldToCell(it->obj().Position2());
    EXPECT_TRUE(map->HasTile(c));
    EXPECT_NE(c, child);
    EXPECT_NE(c, wolf);
    cells.insert({c.x, c.y});
  }
  EXPECT_EQ(cells.size(), game->Items.size()) << "two marbles on one cell";
  // The hand shows the drag until the first touch in play.
  EXPECT_TRUE(HandShown());
  Input::Press(Screen(Marble()));
  Frames(3);
  Input::Release(Screen(Marble()));
  Frames(2);
  EXPECT_FALSE(HandShown());
}

// The finger drags the marble straight at the outer hedge and beyond, and at
// an inner hedge where one stands between two floor cells: the marble is
// pushed by the physics and stays on its side every frame.
TEST_F(PacmanGameTest, HedgesStopTheMarbleWhereverTheFingerGoes) {
  WaitForPlay();
  engine::TileMap* map = Floor();
  const Cell home = map->WorldToCell(Marble());
  struct Case {
    const char* name;
    Cell step;
  };
  for (const Case& c : {Case{"down through the outer hedge", {0, -1}}, Case{"left through the outer hedge", {-1, 0}},
                        Case{"right", {1, 0}}, Case{"up", {0, 1}}}) {
    const Cell wall{home.x + c.step.x, home.y + c.step.y};
    if (map->HasTile(wall)) continue;  // an open side: nothing to push against
    SCOPED_TRACE(c.name);
    const Vec2 from = map->CellToWorld(home);
    const Vec2 beyond = map->CellToWorld({home.x + 2 * c.step.x, home.y + 2 * c.step.y});
    Input::Press(Screen(from));
    Frames(1);
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
      Input::Move(Screen(beyond));
      Frames(1);
      moved = moved || game->Player->GetComponent<engine::RigidBody>()->Velocity().Length() > 0.01f;
      ASSERT_EQ(map->WorldToCell(Marble()), home) << "frame " << i;
    }
    EXPECT_TRUE(moved) << "the marble was never pushed";
    Input::Release(Screen(beyond));
    Frames(2);
  }
}

TEST_F(PacmanGameTest, ADragTourCollectsMarblesWhileTheWolfCollectsItsOwn) {
  WaitForPlay();
  const int total = static_cast<int>(game->Items.size());
  DragTour();
  RunUntil([&] { return !game->CanMove; }, 60.f);
  EXPECT_FALSE(game->CanMove) << game->Items.size() << " marbles left";
  EXPECT_EQ(game->_playerCounter + game->_wolfCounter, total);
  EXPECT_GT(game->_playerCounter, total / 2) << "the tour should beat a wolf that pauses between walks";
  EXPECT_GT(game->_wolfCounter, 0) << "the wolf collected nothing";
  EXPECT_EQ(game->_playerText->text, std::to_string(game->_playerCounter));
  EXPECT_EQ(game->_wolfText->text, std::to_string(game->_wolfCounter));
  // The marbles fly into the pots and settle there.
  Frames(150);
  for (engine::Object* pot : {game->_pelloPot.Get(), game->_wolfPot.Get()}) {
    const auto& heap = pot->Children().front()->Children();
    EXPECT_GT(heap.size(), 0u);
    for (engine::Object* m : heap) {
      const Vec2 d = m->Position2() - pot->Position2();
      EXPECT_LT(std::abs(d.x), 0.65f) << m->name << " is not in " << pot->name;
      EXPECT_GT(d.y, -0.85f) << m->name << " fell through " << pot->name;
      EXPECT_LT(d.y, 0.6f) << m->name;
    }
  }
  // The next maze is another one, and play goes on.
  WaitForPlay();
  ASSERT_EQ(game->PlayedMazes.size(), 2u);
  EXPECT_NE(game->PlayedMazes[0], game->PlayedMazes[1]);
}

TEST_F(PacmanGameTest, SixToursPlaySixDifferentMazesWinAndTheSaveHoldsTheWin) {
  for (int maze = 0; maze < 6; ++maze) {
    SCOPED_TRACE("maze " + std::to_string(maze + 1));
    WaitForPlay();
    DragTour();
    RunUntil([&] { return !game->CanMove; }, 60.f);
    ASSERT_FALSE(game->CanMove);
  }
  EXPECT_EQ(std::set<std::string>(game->PlayedMazes.begin(), game->PlayedMazes.end()).size(), 6u);
  EXPECT_EQ(game->PlayedMazes.size(), 6u);
  RunUntil([&] { return game->GameFinished; }, 20.f);
  ASSERT_TRUE(game->GameFinished);
  EXPECT_TRUE(game->Victory) << game->_playerCounter << " to " << game->_wolfCounter;
  EXPECT_GT(game->_playerCounter, game->_wolfCounter);
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::PACMAN));
  std::ifstream save(SaveFile());
  EXPECT_TRUE(save.good());
  Frames(5);
  ASSERT_TRUE(NewFinishScreen::Instance);
  EXPECT_TRUE(NewFinishScreen::Instance->IsVictory());
}

// The last maze: the wolf stands and the child takes every marble; before
// its final one the wolf's pot is set `behind` marbles ahead. A tie is the
// child's win, one short is a loss and nothing is recorded.
TEST_F(PacmanGameTest, EqualPotsAreTheChildsWin) {
  PlayLastMaze(1);
  EXPECT_EQ(game->_playerCounter, game->_wolfCounter);
  EXPECT_TRUE(game->Victory);
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::PACMAN));
}

TEST_F(PacmanGameTest, OneMarbleShortIsALossAndIsNotRecorded) {
  PlayLastMaze(2);
  EXPECT_FALSE(game->Victory);
  EXPECT_FALSE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                         Profiles::GameData::Games::PACMAN));
}

}  // namespace
