// Tile maps placed in the world, their walls, and the agent that walks them.
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/tilemap/GridAgent.h"
#include "platform/tilemap/GridPathService.h"
#include "platform/tilemap/TileMap.h"
#include "platform/tilemap/TileMapCollider.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Cell;
using engine::Vec2;
using engine::Vec3;

struct TileMapTest : testing_support::EngineFixture {
  // 7 x 5 cells of 0.5 around (2, 1): a ring corridor round a block.
  const std::vector<std::string> rows = {"#######", "#.....#", "#.###.#", "#.....#", "#######"};
  engine::Object* floorObj = nullptr;
  engine::TileMap* floor = nullptr;

  engine::TileMap* MakeMap(const std::string& name, const std::vector<std::string>& r, bool solidWalls) {
    auto* o = W().Create(name);
    o->SetPosition(Vec3(2, 1, 0));
    auto* m = o->AddComponent<engine::TileMap>();
    m->cellSize = 0.5f;
    m->rows = r;
    m->legend = {{".", "floor", {}, false}, {"#", "wall", {}, solidWalls}};
    m->Rebuild();
    return m;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    floor = MakeMap("Maze", rows, true);
    floorObj = &floor->obj();
  }
  void TearDown() override {
    engine::GridPathService::Clear();
    EngineFixture::TearDown();
  }
};

TEST_F(TileMapTest, CellsAndWorldPointsConvertBothWays) {
  EXPECT_EQ(floor->Width(), 7);
  EXPECT_EQ(floor->Height(), 5);
  // Centred on the object: the lower-left cell's centre is 1.5 left and 1 down of it.
  EXPECT_NEAR(floor->CellToWorld({0, 0}).x, 2 - 1.5f, 1e-5f);
  EXPECT_NEAR(floor->CellToWorld({0, 0}).y, 1 - 1.0f, 1e-5f);
  for (Cell c : {Cell{0, 0}, Cell{3, 2}, Cell{6, 4}}) {
    EXPECT_EQ(floor->WorldToCell(floor->CellToWorld(c)), c);
    EXPECT_EQ(floor->WorldToCell(floor->CellToWorld(c) + Vec2(0.24f, -0.24f)), c);
  }
  EXPECT_EQ(floor->WorldToCell({-5, -5}), (Cell{-11, -10}));  // (-7, -6) from the centre
  EXPECT_FALSE(floor->InBounds({7, 0}));
  EXPECT_EQ(floor->TileAt({1, 1})->name, "floor");
  EXPECT_EQ(floor->TileAt({0, 0})->name, "wall");
  EXPECT_FALSE(floor->HasTile({-1, 0}));
  // Turned and moved with its object.
  floorObj->SetRotation(90);
  EXPECT_EQ(floor->WorldToCell(floor->CellToWorld({5, 1})), (Cell{5, 1}));

  auto* sparse = MakeMap("Sparse", {"   ", " . ", "  ."}, false);
  Cell lo, hi;
  ASSERT_TRUE(sparse->CellBounds(lo, hi));
  EXPECT_EQ(lo, (Cell{1, 0}));
  EXPECT_EQ(hi, (Cell{2, 1}));
  EXPECT_EQ(sparse->ToGraph("floor").WalkableCount(), 2);
}

TEST_F(TileMapTest, WallsAreMergedBoxesThatStopABody) {
  auto* walls = floorObj->AddComponent<engine::TileMapCollider>();
  walls->Rebuild();
  // 24 wall cells in 4 outer bands and the inner block, not one box a cell.
  EXPECT_LE(walls->Boxes().size(), 6u);
  EXPECT_GE(walls->Boxes().size(), 4u);
  engine::Physics::SetGravity({0, 0});
  auto* ball = W().Create("Ball");
  ball->SetPosition(Vec3(floor->CellToWorld({3, 1}), 0));
  auto* rb = ball->AddComponent<engine::RigidBody>();
  rb->SetDetection(engine::CollisionDetection::Continuous);
  ball->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f};
  Frames(1);
  rb->SetVelocity({0, 6});  // straight up into the inner block and beyond
  Frames(60);
  EXPECT_EQ(floor->WorldToCell(ball->Position2()), (Cell{3, 1})) << "through the block";
}

TEST_F(TileMapTest, TheAgentWalksTheCorridorsAndFollowsAMovingTarget) {
  ASSERT_TRUE(engine::GridPathService::Load(floor->ToGraph("floor").Serialize(), floor));
  auto* wolf = W().Create("Wolf");
  auto* agent = wolf->AddComponent<engine::GridAgent>();
  agent->maxSpeed = 2;
  agent->Warp(floor->CellToWorld({1, 1}));
  auto* target = W().Create("Target");
  target->SetPosition(Vec3(floor->CellToWorld({5, 3}), 0));
  agent->SetDestination(target);
  Frames(2);
  ASSERT_EQ(agent->Path().size(), 7u);  // 4 across and 2 up, or 2 up and 4 across
  int replans = agent->Replans();
  // Half way there the target moves back to the start corner's other side.
  Frames(25);
  target->SetPosition(Vec3(floor->CellToWorld({1, 3}), 0));
  Frames(2);
  EXPECT_EQ(agent->Replans(), replans + 1);
  Frames(120);
  EXPECT_EQ(floor->WorldToCell(wolf->Position2()), (Cell{1, 3}));
  EXPECT_TRUE(agent->ReachedEndOfPath());
  // It never stood on a wall on the way: sampled every frame of a second walk.
  target->SetPosition(Vec3(floor->CellToWorld({5, 1}), 0));
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    ASSERT_NE(floor->TileAt(floor->WorldToCell(wolf->Position2()))->name, "wall");
  }
  // A target behind walls: no way, and the agent stands where it is.
  floor->rows[2] = "#.#.###";
  floor->rows[3] = "#.#...#";
  floor->rows[1] = "#.#...#";
  floor->Rebuild();
  engine::GridPathService::Load(floor->ToGraph("floor").Serialize(), floor);
  Vec2 before = wolf->Position2();
  target->SetPosition(Vec3(floor->CellToWorld({1, 1}), 0));
  Frames(30);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_NEAR((wolf->Position2() - before).Length(), 0, 1e-4f);
  // Cleared: it stands.
  agent->ClearDestination();
  Frames(5);
  EXPECT_NEAR((wolf->Position2() - before).Length(), 0, 1e-4f);
}

TEST_F(TileMapTest, AGraphThatDoesNotFitItsMapIsRefused) {
  EXPECT_FALSE(engine::GridPathService::Load("grid 3 1\n...\n", floor));
  EXPECT_FALSE(engine::GridPathService::Ready());
  EXPECT_FALSE(engine::GridPathService::Load("not a graph", floor));
  EXPECT_TRUE(engine::GridPathService::Load(floor->ToGraph().Serialize(), floor));
  EXPECT_TRUE(engine::GridPathService::Ready());
}

}  // namespace
