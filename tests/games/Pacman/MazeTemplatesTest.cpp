// The generated mazes of both maze games can be played: every floor cell of a
// chase maze is reachable from the child's start and its path graph matches its
// floor; the generator's own check (every part of a circular maze leads out)
// passes and the committed files are what it makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "games/Pacman/LevelCreator.h"
#include "platform/asset/Assets.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"
#include "platform/tilemap/GridGraph.h"
#include "platform/tilemap/TileMap.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Cell;

struct MazeTemplatesTest : testing_support::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneFile::RegisterLoader();
  }
  // Cached templates hold colliders: gone before the physics world is.
  void TearDown() override {
    engine::Assets::ClearCache();
    EngineFixture::TearDown();
  }
};

TEST_F(MazeTemplatesTest, EveryChaseMazeCanBeCollectedWhole) {
  int mazes = 0;
  for (int i = 1; i <= 8; ++i) {
    const std::string path = "templates/Pacman/Maze" + std::to_string(i) + ".json";
    SCOPED_TRACE(path);
    auto t = engine::Assets::Load<engine::Template>(path);
    ASSERT_TRUE(t && t->Root());
    auto* maze = t->Root()->GetComponent<Pacman::LevelCreator>();
    ASSERT_NE(maze, nullptr);
    engine::TileMap* floor = maze->_base.Get();
    ASSERT_NE(floor, nullptr);
    floor->Rebuild();
    auto graph = engine::GridGraph::Parse(maze->GraphData);
    ASSERT_TRUE(graph);
    ASSERT_EQ(graph->Width(), floor->Width());
    ASSERT_EQ(graph->Height(), floor->Height());
    for (int y = 0; y < floor->Height(); ++y)
      for (int x = 0; x < floor->Width(); ++x) ASSERT_EQ(graph->Walkable({x, y}), floor->HasTile({x, y}));
    auto cellOf = [&](engine::Object* o) {
      // Prototypes sit in their template's frame: the maze root at the origin.
      return floor->WorldToCell(o->LocalPosition().xy());
    };
    const Cell child = cellOf(maze->_playerPos.Get()), wolf = cellOf(maze->_wolfPos.Get());
    EXPECT_TRUE(floor->HasTile(child));
    EXPECT_TRUE(floor->HasTile(wolf));
    EXPECT_NE(child, wolf);
    EXPECT_EQ(graph->ReachableCount(child), graph->WalkableCount());
    EXPECT_GE(graph->WalkableCount(), 120) << "a maze of about 150 marbles";
    ++mazes;
  }
  EXPECT_GE(mazes, 8);
}

TEST_F(MazeTemplatesTest, CircularMazesAreTurningBodiesAndTheGeneratorsCheckPasses) {
  for (int i = 1; i <= 8; ++i) {
    const std::string path = "templates/CircularMaze/Maze" + std::to_string(i) + ".json";
    SCOPED_TRACE(path);
    auto t = engine::Assets::Load<engine::Template>(path);
    ASSERT_TRUE(t && t->Root());
    auto* body = t->Root()->GetComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Type(), engine::BodyType::Kinematic);
    auto* walls = t->Root()->GetComponent<engine::PolygonCollider>();
    ASSERT_NE(walls, nullptr);
    EXPECT_GT(walls->PathCount(), 50);
  }
  const std::string cmd = "python3 " + std::string(PELLO_SOURCE_DIR) + "/tools/mazegen/mazegen.py --check";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

}  // namespace
