// Drawn lines in the physics world: the band carries the ball at every angle,
// and a crater sees a line drawn over it.
#include <gtest/gtest.h>

#include <cmath>

#include "games/DrawingTheWay/Line.h"
#include "games/DrawingTheWay/Pieces.h"
#include "platform/asset/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"
#include "platform/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct DrawTheWayLineTest : testing_support::EngineFixture {
  DrawingTheWay::Line* MakeLine(const std::vector<Vec2>& pts) {
    engine::SceneFile::RegisterLoader();
    auto tpl = engine::Assets::Load<engine::Template>("templates/DrawTheWay/Line.json");
    EXPECT_NE(tpl, nullptr);
    if (!tpl) return nullptr;
    engine::Object* o = tpl->Instantiate();
    auto* line = o->GetComponent<DrawingTheWay::Line>();
    for (Vec2 p : pts) line->SetPoint(p);
    line->SetCollider();
    return line;
  }
  engine::RigidBody* MakeBall(Vec2 at) {
    engine::Object* b = W().Create("Ball");
    b->tag = "Player";
    b->SetPosition(Vec3(at, 0));
    b->AddComponent<engine::CircleCollider>()->radius = 0.18f;
    auto* rb = b->AddComponent<engine::RigidBody>();
    rb->SetDetection(engine::CollisionDetection::Continuous);
    return rb;
  }
};

// A ball dropped onto a 3-unit stroke through the origin rests on it or rolls
// down along it, on its upper side, whatever the angle; against a
// vertical stroke a ball rolling at it stays on its side.
TEST_F(DrawTheWayLineTest, TheBandCarriesTheBallAtEveryAngle) {
  struct Case { float deg; };
  for (Case c : {Case{0}, Case{30}, Case{45}, Case{60}, Case{-45}}) {
    SetUp();
    float a = c.deg * 3.14159265f / 180.f;
    Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    std::vector<Vec2> pts;
    for (float s = -1.5f; s <= 1.5f; s += 0.1f) pts.push_back(d * s);
    MakeLine(pts);
    engine::RigidBody* ball = MakeBall(n * 0.6f);
    float minAbove = 1e9f;
    for (int i = 0; i < 30; ++i) {  // half a second
      Frames(1);
      Vec2 p = ball->Position();
      if (std::abs(p.x * d.x + p.y * d.y) < 1.4f) minAbove = std::min(minAbove, p.x * n.x + p.y * n.y);
    }
    EXPECT_GT(minAbove, 0.15f) << c.deg << " degrees: the ball went into or through the line";
  }
  SetUp();
  std::vector<Vec2> wall;
  for (float y = -1.5f; y <= 1.5f; y += 0.1f) wall.push_back({0, y});
  MakeLine(wall);
  engine::RigidBody* ball = MakeBall({-1, -1.2f});
  ball->SetVelocity({6, 0});
  Frames(40);
  EXPECT_LT(ball->Position().x, -0.15f) << "90 degrees: the ball went through the wall";
}

// A line body is kinematic, so a static crater's trigger hears a line drawn
// over it and the crater does not fling in that phase.
TEST_F(DrawTheWayLineTest, ALineOverACraterBlocksIt) {
  engine::Object* c = W().Create("Crater");
  auto* box = c->AddComponent<engine::BoxCollider>();
  box->size = {0.9f, 0.35f};
  box->isTrigger = true;
  auto* crater = c->AddComponent<DrawingTheWay::Crater>();
  Frames(2);
  ASSERT_FALSE(crater->_once);
  MakeLine({{-1, 0}, {-0.5f, 0}, {0, 0}, {0.5f, 0}, {1, 0}});
  Frames(3);
  EXPECT_TRUE(crater->_once) << "the crater did not see the line";
  crater->ResetCrater();
  EXPECT_FALSE(crater->_once);
}

}  // namespace

namespace {

TEST(DrawTheWayLoadTest, FewerThanTwentyPuzzlesIsALoadError) {
  engine::Runtime::Restart();
  const std::string scene = R"({"objects": [{"name": "Controller", "components": [
      {"type": "DrawingTheWay::Controller", "_drawingLevels": ["templates/DrawTheWay/Puzzle01.json"]}]}]})";
  try {
    engine::SceneFile::Parse(scene, "scenes/FewPuzzles.json");
    FAIL() << "one puzzle loaded";
  } catch (const engine::LoadError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("scenes/FewPuzzles.json"), std::string::npos) << m;
    EXPECT_NE(m.find("_drawingLevels"), std::string::npos) << m;
  }
  engine::Runtime::Restart();
}

}  // namespace
