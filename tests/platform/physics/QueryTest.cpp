/*
 * Checks the physics queries against a small scene whose answers can be worked out by hand. The
 * fixture builds the scene anew for each test, from objects that carry colliders without bodies.
 * Queries run on shapes just placed or changed, with no step in between; only the last test steps
 * the simulation, to drop a ball on a polygon. Table rows name the object that should be hit, with
 * null for a miss.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class QueryTest : public physics_test::PhysicsFixture {
 protected:
  // A wall whose left face is at x = 4.5, a ball of radius 1 at (0, 5) on
  // layer 2 and a trigger zone around (-5, 0).
  void SetUp() override {
    PhysicsFixture::SetUp();
    wall = Box("Wall", {5, 0}, {1, 20});
    ball = W().Create("Ball");
    ball->SetPosition(Vec2{0, 5});
    ball->layer = 2;
    ball->AddComponent<CircleCollider>()->radius = 1;
    zone = Box("Zone", {-5, 0}, {2, 2}, true);
  }
  Object *wall = nullptr, *ball = nullptr, *zone = nullptr;
};

// Distances are in world units whatever the length of dir: the row with dir (0, 3) expects 4, the
// ball's underside at 5 - 1. A ray that starts inside a collider expects distance 0 and a normal
// opposite to its direction.
TEST_F(QueryTest, RaycastFindsTheNearestColliderWithinItsLimitAndMask) {
  struct Case {
    const char* name;
    Vec2 origin, dir;
    float distance;
    LayerMask mask;
    const char* hit;  // null: no hit
    float hitDistance;
    Vec2 normal;
  };
  const Case cases[] = {
      {"along x to the wall", {0, 0}, {1, 0}, kNoLimit, kAllLayers, "Wall", 4.5f, {-1, 0}},
      {"limit short of the wall", {0, 0}, {1, 0}, 4.f, kAllLayers, nullptr, 0, {}},
      {"limit just past the face", {0, 0}, {1, 0}, 4.6f, kAllLayers, "Wall", 4.5f, {-1, 0}},
      {"up to the ball", {0, 0}, {0, 3}, kNoLimit, kAllLayers, "Ball", 4.f, {0, -1}},
      {"ball's layer masked out", {0, 0}, {0, 1}, kNoLimit, ~Physics::LayerBit(2), nullptr, 0, {}},
      {"only the ball's layer", {-3, 5}, {1, 0}, kNoLimit, Physics::LayerBit(2), "Ball", 2.f, {-1, 0}},
      {"into the trigger zone", {0, 0}, {-1, 0}, kNoLimit, kAllLayers, "Zone", 4.f, {1, 0}},
      {"starting inside the wall", {5, 0}, {-1, 0}, kNoLimit, kAllLayers, "Wall", 0.f, {1, 0}},
      {"away from everything", {0, 0}, {0, -1}, kNoLimit, kAllLayers, nullptr, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit h = Physics::Raycast(c.origin, c.dir, c.distance, c.mask);
    if (!c.hit) {
      EXPECT_FALSE(h);
      continue;
    }
    ASSERT_TRUE(h);
    EXPECT_EQ(h.collider->obj().name, c.hit);
    EXPECT_NEAR(h.distance, c.hitDistance, 1e-4);
    EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4);
    EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4);
    // Normalised first, so dir (0, 3) at distance 4 gives (0, 4) and not (0, 12).
    Vec2 expected = c.origin + c.dir.Normalized() * c.hitDistance;
    EXPECT_NEAR(h.point.x, expected.x, 1e-4);
    EXPECT_NEAR(h.point.y, expected.y, 1e-4);
  }
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::Raycast({0, 0}, {-1, 0}));
}

// centroid is the circle's centre at first contact and point is where it touches: on the wall's
// flat face, 4 and 4 + 0.5. The limit applies to the centre's travel, so 3.9 misses a contact at
// 4. A cast that starts overlapping reports its origin as both.
TEST_F(QueryTest, CircleCastReportsContactPointNormalAndCentroid) {
  struct Case {
    const char* name;
    Vec2 origin, dir;
    float radius, distance;
    const char* hit;
    Vec2 centroid, point, normal;
  };
  // Sine and cosine of 45 degrees. With the centre 0.5 * s = 0.354 above the corner, it comes
  // within 0.5 of it when it is also 0.354 to the left, so it stops at x = 4.146.
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {"flat onto the wall", {0, 0}, {1, 0}, 0.5f, kNoLimit, "Wall", {4, 0}, {4.5f, 0}, {-1, 0}},
      {"limit short of contact", {0, 0}, {1, 0}, 0.5f, 3.9f, nullptr, {}, {}, {}},
      {"straight up into the ball", {0, 0}, {0, 1}, 0.5f, kNoLimit, "Ball", {0, 3.5f}, {0, 4}, {0, -1}},
      // Passes just over the wall's top and clips its corner (4.5, 10) at 45 degrees.
      {"round the wall's corner", {0, 10 + 0.5f * s}, {1, 0}, 0.5f, kNoLimit, "Wall",
       {4.5f - 0.5f * s, 10 + 0.5f * s}, {4.5f, 10}, {-s, s}},
      {"starting in the zone", {-5, 0}, {1, 0}, 0.25f, kNoLimit, "Zone", {-5, 0}, {-5, 0}, {-1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit h = Physics::CircleCast(c.origin, c.radius, c.dir, c.distance);
    if (!c.hit) {
      EXPECT_FALSE(h);
      continue;
    }
    ASSERT_TRUE(h);
    EXPECT_EQ(h.collider->obj().name, c.hit);
    EXPECT_NEAR(h.centroid.x, c.centroid.x, 1e-3);
    EXPECT_NEAR(h.centroid.y, c.centroid.y, 1e-3);
    EXPECT_NEAR(h.point.x, c.point.x, 1e-3);
    EXPECT_NEAR(h.point.y, c.point.y, 1e-3);
    EXPECT_NEAR(h.normal.x, c.normal.x, 1e-3);
    EXPECT_NEAR(h.normal.y, c.normal.y, 1e-3);
    EXPECT_NEAR(h.distance, (h.centroid - c.origin).Length(), 1e-3);
  }
}

TEST_F(QueryTest, OverlapQueriesHonourMasksAndTriggers) {
  EXPECT_EQ(Physics::OverlapPoint({0, 5.9f}), ball->GetComponent<Collider>());
  EXPECT_EQ(Physics::OverlapPoint({0, 6.1f}), nullptr);
  EXPECT_EQ(Physics::OverlapPoint({0, 5}, Physics::LayerBit(0)), nullptr);
  // A radius of 0.5 reaches y 4.1 from 3.6 and y 3.9 from 3.4, either side of the ball's underside
  // at 4.
  EXPECT_EQ(Physics::OverlapCircle({0, 3.6f}, 0.5f), ball->GetComponent<Collider>());
  EXPECT_EQ(Physics::OverlapCircle({0, 3.4f}, 0.5f), nullptr);
  // Reaches x 4.55, just past the wall's face; the ball is over three units away.
  EXPECT_EQ(Physics::OverlapCircleAll({4.3f, 4.5f}, 0.25f).size(), 1u);
  // A box reaching from the ball to the zone, not to the wall.
  auto all = Physics::OverlapBoxAll({-2, 2.5f}, {6.2f, 6}, 0);
  // The box spans x -5.1 to 1.1 and y -0.5 to 5.5, so it cuts into both the ball and the zone.
  EXPECT_EQ(all.size(), 2u);
  // Unturned, it would reach 3.6 + 1 = 4.6 and touch the wall; turned, it ends at 3.7.
  auto turned = Physics::OverlapBoxAll({3.6f, 0}, {2, 0.2f}, 90);  // 0.2 wide after the turn: misses the wall
  EXPECT_TRUE(turned.empty());
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics::OverlapPoint({-5, 0}), nullptr);
  EXPECT_EQ(Physics::OverlapBoxAll({-2, 2.5f}, {6.2f, 6}, 0).size(), 1u);
}

// No step runs between the move and the queries, so they have to pick up the new position
// themselves.
TEST_F(QueryTest, QueriesSeeObjectsMovedSinceTheLastStep) {
  ball->SetPosition(Vec2{-5, 5});
  EXPECT_EQ(Physics::OverlapPoint({-5, 5}), ball->GetComponent<Collider>());
  EXPECT_EQ(Physics::OverlapPoint({0, 5}), nullptr);
}

TEST_F(QueryTest, ColliderClosestPointAndBounds) {
  auto* c = ball->GetComponent<Collider>();
  Vec2 p = c->ClosestPoint({3, 5});
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 5, 1e-4);
  EXPECT_EQ(c->ClosestPoint({0.5f, 5.2f}), (Vec2{0.5f, 5.2f}));  // inside: itself
  auto* w = wall->GetComponent<Collider>();
  Vec2 corner = w->ClosestPoint({0, 12});
  EXPECT_NEAR(corner.x, 4.5f, 1e-4);
  EXPECT_NEAR(corner.y, 10, 1e-4);
  // x and y are the lower-left corner: 5 - 0.5 and 0 - 10.
  Rect b = w->Bounds();
  EXPECT_NEAR(b.x, 4.5f, 1e-5);
  EXPECT_NEAR(b.y, -10, 1e-5);
  EXPECT_NEAR(b.w, 1, 1e-5);
  EXPECT_NEAR(b.h, 20, 1e-5);
}

TEST_F(QueryTest, CapsulesStandOrLieAndPolygonsKeepTheirNotches) {
  Object* cap = W().Create("Capsule");
  cap->SetPosition(Vec2{10, 10});
  auto* capsule = cap->AddComponent<CapsuleCollider>();
  capsule->size = {1, 3};
  // An L of two paths: a tall bar and a foot.
  Object* ell = W().Create("L");
  ell->SetPosition(Vec2{20, 20});
  auto* poly = ell->AddComponent<PolygonCollider>();
  poly->paths = {{{0, 0}, {1, 0}, {1, 3}, {0, 3}}, {{1, 0}, {3, 0}, {3, 1}, {1, 1}}};
  // A concave outline (a U) as one path.
  Object* u = W().Create("U");
  u->SetPosition(Vec2{30, 30});
  u->AddComponent<PolygonCollider>()->paths = {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}};
  struct Case {
    Vec2 point;
    bool inside;
  };
  auto check = [](Collider* col, std::initializer_list<Case> cases) {
    for (const auto& c : cases)
      EXPECT_EQ(col->OverlapPoint(c.point), c.inside) << col->obj().name << " at " << c.point.x << ", " << c.point.y;
  };
  // Size (1, 3) gives round ends of radius 0.5 centred at y 9 and 11. (10.45, 11.45) lies in the
  // bounding box but 0.64 from the upper centre, so it tells a rounded end from a square one.
  check(capsule, {{{10, 11.4f}, true}, {{10, 8.6f}, true}, {{10.45f, 10}, true}, {{10.45f, 11.45f}, false}, {{10.6f, 10}, false}});
  // Changed on a live collider: the next OverlapPoint must already use the new shape.
  capsule->direction = CapsuleDirection::Horizontal;
  capsule->size = {3, 1};
  check(capsule, {{{11.4f, 10}, true}, {{10, 10.45f}, true}, {{11.45f, 10.45f}, false}, {{10, 11.4f}, false}});
  capsule->size = {0.5f, 1};  // horizontal but taller than wide: a circle across the width
  check(capsule, {{{10, 10.2f}, true}, {{10, 10.3f}, false}});
  check(poly, {{{20.5f, 22.5f}, true}, {{22.5f, 20.5f}, true}, {{22, 22}, false}});
  check(u->GetComponent<Collider>(), {{{30.5f, 32.5f}, true}, {{32.5f, 32.5f}, true}, {{31.5f, 32}, false}, {{31.5f, 30.5f}, true}});
  // The notch is open between x 31 and 32. A collider that filled in the outline's hull would stop
  // this ray at y 33.
  RaycastHit h = Physics::Raycast({31.5f, 35}, {0, -1});
  ASSERT_TRUE(h);
  EXPECT_NEAR(h.point.y, 31, 1e-4);  // the bottom of the notch
}

TEST_F(QueryTest, ABandAroundAStrokeBecomesSolid) {
  // Built the way a drawn line builds its collider: the stroke moved one way,
  // then back along it moved the other way.
  std::vector<Vec2> stroke;
  for (int i = 0; i <= 20; ++i) stroke.push_back({i * 0.2f, 0.3f * std::sin(i * 0.5f)});
  // Both sides are shifted diagonally, not square to the stroke. The stroke's slope stays under
  // 0.75, so it never runs parallel to that diagonal and the sides keep apart, though only by
  // about 0.02 where it climbs most steeply.
  const float w = 0.05f;
  std::vector<Vec2> band;
  for (Vec2 p : stroke) band.push_back(p - Vec2{w, w});
  for (auto it = stroke.rbegin(); it != stroke.rend(); ++it) band.push_back(*it + Vec2{w, w});
  Object* line = W().Create("LineCollider");
  auto* poly = line->AddComponent<PolygonCollider>();
  poly->SetPath(0, band);
  EXPECT_EQ(poly->PathCount(), 1);
  // Opened before the sync, so that errors logged during it are caught.
  Log::Capture log;
  Physics::SyncTransforms();
  for (size_t i = 0; i + 1 < stroke.size(); ++i) {
    Vec2 mid = (stroke[i] + stroke[i + 1]) * 0.5f;
    EXPECT_TRUE(poly->OverlapPoint(mid)) << mid.x << ", " << mid.y;
  }
  EXPECT_FALSE(poly->OverlapPoint({2, 3}));
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  // A ball dropped on it lands on it.
  Object* b = Ball("Ball", {2, 3}, 0.2f);
  Steps(150);
  // The stroke's trough near x 1.9 goes down to y -0.3, so a ball resting on it stays above that
  // and one that fell through ends below. The speed limit rules out a ball still falling.
  EXPECT_GT(b->Position().y, -0.3f);
  EXPECT_LT(Body(b)->Velocity().Length(), 0.5f);
}

}  // namespace
