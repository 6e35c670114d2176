/*
 * Checks bodies and colliders by stepping physics in fixed steps of 0.02 seconds and comparing
 * positions, velocities and overlap queries with worked-out values. Tests build objects with the
 * fixture's helpers, change them through the body, the collider or the transform, and then step.
 * State crosses both ways: a step writes the body's motion to the object, while a transform moved
 * by code reaches the body at the next step or query. Gravity is global, so tests that need
 * another value set it before they step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/World.h"
#include "platform/core/View.h"
#include "platform/input/PointerRouter.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class BodyTest : public physics_test::PhysicsFixture {};

TEST_F(BodyTest, FallsUnderGravityScaledPerBody) {
  // The drops below are worked out from this default, so it is checked first.
  EXPECT_EQ(Physics::Gravity(), (Vec2{0, -9.81f}));
  Object* a = Ball("A", {0, 0}, 0.1f);
  Object* half = Ball("Half", {2, 0}, 0.1f);
  Object* none = Ball("None", {4, 0}, 0.1f);
  Body(half)->SetGravityScale(0.5f);
  Body(none)->SetGravityScale(0);
  Steps(50);  // one second
  // Box2D integrates velocity first: after n steps the drop is g dt^2 n (n + 1) / 2.
  float drop = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  // The sum is 9.81 * 0.0004 * 1275, about 5.003, and half of that for the half-scaled body. The
  // balls stand 2 apart with radius 0.1, so they cannot disturb each other.
  EXPECT_NEAR(a->Position().y, -drop, 1e-3);
  EXPECT_NEAR(half->Position().y, -drop / 2, 1e-3);
  EXPECT_NEAR(none->Position().y, 0, 1e-6);
  EXPECT_NEAR(Body(a)->Velocity().y, -9.81f, 1e-3);
}

TEST_F(BodyTest, VelocitySpinDragAndImpulses) {
  Physics::SetGravity({0, 0});
  Object* o = Ball("O", {0, 0}, 0.5f);
  RigidBody* rb = Body(o);
  // Any angular drag would eat into the spin, and the body would fall short of the full 90 degrees
  // after one second.
  rb->SetAngularDrag(0);
  rb->SetAngularVelocity(90);
  rb->SetVelocity({1, 0});
  Steps(50);
  EXPECT_NEAR(o->Rotation(), 90, 0.01);
  EXPECT_NEAR(rb->AngularVelocity(), 90, 1e-3);
  EXPECT_NEAR(o->Position().x, 1, 1e-4);

  rb->SetMass(2);
  EXPECT_FLOAT_EQ(rb->Mass(), 2);
  rb->SetVelocity({0, 0});
  rb->AddForce({4, 0}, ForceMode::Impulse);  // 4 N s on 2 kg
  // An impulse shows in the velocity at once, with no step between.
  EXPECT_NEAR(rb->Velocity().x, 2, 1e-5);
  rb->SetVelocity({0, 0});
  for (int i = 0; i < 50; ++i) {
    // A force in the default mode lasts for one step only, so it has to be added again before each
    // one. With 2 N on 2 kg over 50 steps of 0.02 s the speed reaches 1.
    rb->AddForce({0, 2});  // 1 m/s^2 for a second
    Steps(1);
  }
  EXPECT_NEAR(rb->Velocity().y, 1, 1e-3);

  rb->SetDrag(2);
  rb->SetVelocity({3, 0});
  Steps(50);
  // Decay at a rate of 2 per second leaves about 3 * e^-2 = 0.41 after one second: clearly slowed,
  // but not stopped.
  EXPECT_LT(rb->Velocity().x, 0.5f);
  EXPECT_GT(rb->Velocity().x, 0.f);
}

TEST_F(BodyTest, ConstraintsHoldAxesAndRotation) {
  // Gravity gets a sideways part so that the frozen X axis has something to resist. With a purely
  // downward pull the rail would keep x at 0 even without its constraint.
  Physics::SetGravity({3, -9.81f});
  Object* rail = Ball("Rail", {0, 0}, 0.3f);
  Body(rail)->SetConstraints(BodyConstraints::FreezePositionX);
  Object* still = Ball("Still", {3, 0}, 0.3f);
  Body(still)->SetConstraints(BodyConstraints::FreezeAll);
  Object* upright = W().Create("Upright");
  upright->SetPosition(Vec2{10, 0});
  upright->AddComponent<BoxCollider>();
  auto* rb = upright->AddComponent<RigidBody>();
  rb->SetFreezeRotation(true);
  EXPECT_EQ(rb->Constraints(), BodyConstraints::FreezeRotation);
  Steps(25);
  rb->AddTorque(50);
  // The push acts on the corner of the box, half a unit off its centre, so it would turn the box
  // if rotation were free.
  rb->AddForceAtPosition({0, 5}, {10.5f, 0.5f}, ForceMode::Impulse);
  Steps(25);
  EXPECT_NEAR(rail->Position().x, 0, 1e-5);
  EXPECT_LT(rail->Position().y, -1.f);
  EXPECT_NEAR(still->Position().x, 3, 1e-5);
  EXPECT_NEAR(still->Position().y, 0, 1e-5);
  EXPECT_NEAR(upright->Rotation(), 0, 1e-5);
  // Only rotation is frozen, so the box still drifts: 3 * 0.0004 * 1275 is about 1.5 units
  // sideways in 50 steps.
  EXPECT_GT(upright->Position().x, 10.5f);
}

TEST_F(BodyTest, TypesSwitchAtRunTime) {
  Object* o = Ball("O", {0, 0}, 0.2f, BodyType::Kinematic);
  RigidBody* rb = Body(o);
  rb->SetVelocity({1, 0});
  Steps(50);
  EXPECT_NEAR(o->Position().x, 1, 1e-4);
  EXPECT_NEAR(o->Position().y, 0, 1e-6);  // kinematic: no gravity
  rb->SetType(BodyType::Dynamic);
  rb->SetVelocity({0, 0});
  Steps(10);
  // Ten steps of falling from rest give 9.81 * 0.0004 * 55, about 0.22, well past the limit.
  EXPECT_LT(o->Position().y, -0.05f);
  rb->SetType(BodyType::Static);
  float y = o->Position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(o->Position().y, y);
  // The body was falling at nearly 2 when it became static; the switch must leave no velocity
  // behind.
  EXPECT_TRUE(rb->Velocity() == (Vec2{0, 0}));
  rb->SetType(BodyType::Kinematic);
  // The move is carried out by the next step, which lands on the target and leaves no speed over,
  // so the body does not drift on afterwards.
  rb->MovePosition({1.5f, 0.5f});
  Steps(1);
  EXPECT_NEAR(o->Position().x, 1.5f, 1e-4);
  EXPECT_NEAR(o->Position().y, 0.5f, 1e-4);
  EXPECT_NEAR(rb->Velocity().Length(), 0, 1e-5);
}

TEST_F(BodyTest, TransformsFollowBothWays) {
  Physics::SetGravity({0, 0});
  // A turning body with colliders on children, like a maze of walls; it
  // turns about its centre of mass, here its origin.
  Object* maze = W().Create("Maze");
  auto* rb = maze->AddComponent<RigidBody>();
  rb->SetAngularDrag(0);
  Object* wall = W().Create("Wall", maze);
  wall->SetLocalPosition(Vec2{2, 0});
  auto* box = wall->AddComponent<BoxCollider>();
  box->size = {0.2f, 1};
  // This wall balances the first one. Without it the centre of mass would lie at x 2 and the maze
  // would swing round that point instead of its own origin.
  Object* opposite = W().Create("Opposite", maze);
  opposite->SetLocalPosition(Vec2{-2, 0});
  opposite->AddComponent<BoxCollider>()->size = {0.2f, 1};
  EXPECT_EQ(box->AttachedRigidBody(), rb);
  rb->SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(maze->Rotation(), 90, 0.05);
  // A quarter turn carries the wall from (2, 0) to (0, 2). The child has no body of its own, yet
  // both its transform and its collider must follow.
  EXPECT_NEAR(wall->Position().x, 0, 0.01);
  EXPECT_NEAR(wall->Position().y, 2, 0.01);
  EXPECT_TRUE(box->OverlapPoint({0, 2}));
  EXPECT_FALSE(box->OverlapPoint({2, 0}));
  // Code moves the object: the body goes along, keeping its spin.
  maze->SetPosition(Vec2{10, 0});
  maze->SetRotation(0);
  EXPECT_NEAR(rb->Position().x, 0, 1e-5);  // not before the next step or query
  Physics::SyncTransforms();
  EXPECT_NEAR(rb->Position().x, 10, 1e-5);
  EXPECT_TRUE(box->OverlapPoint({12, 0}));
  Steps(1);
  // One step at 90 degrees per second is 1.8 degrees, counted from the rotation just set to 0, so
  // the spin outlived the move.
  EXPECT_NEAR(maze->Rotation(), 90 * 0.02f, 0.01);
  // Moving the child alone moves its shape on the body.
  wall->SetLocalPosition(Vec2{-2, 0});
  // The query itself picks up the child's new place; neither a step nor SyncTransforms comes
  // before it.
  EXPECT_TRUE(box->OverlapPoint(wall->Position2()));
}

TEST_F(BodyTest, CollidersFollowTheObjectsWorldScale) {
  // One scaled shape with a point that must lie in it, a point that must not, and its expected
  // bounds as lowest corner, width and height.
  struct Case {
    const char* name;
    Vec2 scale;
    float rotation;
    Vec2 inside, outside;
    Rect bounds;
  };
  // A circle stays round, so one factor has to serve both axes: the larger scale by size, whatever
  // its sign. Radius 0.5 at scale (0.5, 3) becomes 1.5, and a scale of -1 counts as 1. The test
  // points lie 0.05 to either side of the edge.
  const Case circles[] = {
      {"unit", {1, 1}, 0, {0.45f, 0}, {0.55f, 0}, {-0.5f, -0.5f, 1, 1}},
      {"twice", {2, 2}, 0, {0.95f, 0}, {1.05f, 0}, {-1, -1, 2, 2}},
      {"uneven takes the larger", {0.5f, 3}, 0, {1.45f, 0}, {1.55f, 0}, {-1.5f, -1.5f, 3, 3}},
      {"mirrored", {-1, 1}, 0, {0.45f, 0}, {0.55f, 0}, {-0.5f, -0.5f, 1, 1}},
  };
  for (const auto& c : circles) {
    SCOPED_TRACE(c.name);
    Object* o = W().Create("Circle");
    o->SetLocalScale(Vec3(c.scale.x, c.scale.y, 1));
    auto* col = o->AddComponent<CircleCollider>();
    EXPECT_TRUE(col->OverlapPoint(c.inside));
    EXPECT_FALSE(col->OverlapPoint(c.outside));
    Rect b = col->Bounds();
    EXPECT_NEAR(b.x, c.bounds.x, 1e-5);
    EXPECT_NEAR(b.w, c.bounds.w, 1e-5);
    W().Clear();
  }
  // Boxes stretch on each axis separately. Turned by 90 degrees, a 4 by 1 box has bounds 1 wide
  // and 4 high.
  const Case boxes[] = {
      {"stretched", {4, 1}, 0, {1.9f, 0.4f}, {2.1f, 0}, {-2, -0.5f, 4, 1}},
      {"stretched and turned", {4, 1}, 90, {0.4f, 1.9f}, {2.1f, 0}, {-0.5f, -2, 1, 4}},
      {"offset scales too", {2, 2}, 0, {2.9f, 0}, {0, 0}, {1, -1, 2, 2}},
  };
  for (const auto& c : boxes) {
    SCOPED_TRACE(c.name);
    Object* o = W().Create("Box");
    o->SetLocalScale(Vec3(c.scale.x, c.scale.y, 1));
    o->SetLocalRotation(c.rotation);
    auto* col = o->AddComponent<BoxCollider>();
    // The offset is in the object's own units, so at scale 2 it moves the centre to x 2. The box,
    // now 2 wide, spans 1 to 3, which leaves the origin outside.
    if (std::string(c.name) == "offset scales too") col->offset = {1, 0};
    EXPECT_TRUE(col->OverlapPoint(c.inside));
    EXPECT_FALSE(col->OverlapPoint(c.outside));
    Rect b = col->Bounds();
    EXPECT_NEAR(b.x, c.bounds.x, 1e-4);
    EXPECT_NEAR(b.y, c.bounds.y, 1e-4);
    EXPECT_NEAR(b.w, c.bounds.w, 1e-4);
    EXPECT_NEAR(b.h, c.bounds.h, 1e-4);
    W().Clear();
  }
  // A parent's scale changing at run time reaches a body's collider too.
  Object* parent = W().Create("Parent");
  Object* ball = Ball("Ball", {0, 0}, 0.5f);
  ball->SetParent(parent);
  // The ball has to stay at the origin, since the points below are measured from there.
  Body(ball)->SetGravityScale(0);
  Steps(1);
  // The body has already been through a step, so this tests updating an existing shape and not
  // just building one. Radius 0.5 times 3 gives 1.5, which takes in x 1.4.
  parent->SetLocalScale(3);
  Steps(1);
  EXPECT_TRUE(ball->GetComponent<Collider>()->OverlapPoint({1.4f, 0}));
  EXPECT_NEAR(ball->GetComponent<CircleCollider>()->WorldRadius(), 1.5f, 1e-5);
  // The radius is a plain field, and the next step must notice the new value. It gives 0.1 * 3 =
  // 0.3, so x 0.4 is now outside.
  ball->GetComponent<CircleCollider>()->radius = 0.1f;
  Steps(1);
  EXPECT_FALSE(ball->GetComponent<Collider>()->OverlapPoint({0.4f, 0}));
}

TEST_F(BodyTest, ClonesGetTheirOwnBodyWithTheSameSettings) {
  Object* original = Ball("Marble", {0, 0}, 0.3f);
  original->tag = "Player";
  Body(original)->SetDrag(1.5f);
  Body(original)->SetMass(3);
  Body(original)->SetGravityScale(0);
  original->GetComponent<CircleCollider>()->material.bounciness = 1;
  Object* copy = World::Get().Instantiate(original, Vec3(5, 0, 0));
  RigidBody* rb = Body(copy);
  ASSERT_NE(rb, nullptr);
  EXPECT_NE(rb, Body(original));
  EXPECT_FLOAT_EQ(rb->Drag(), 1.5f);
  EXPECT_FLOAT_EQ(rb->Mass(), 3);
  EXPECT_FLOAT_EQ(copy->GetComponent<CircleCollider>()->radius, 0.3f);
  EXPECT_FLOAT_EQ(copy->GetComponent<CircleCollider>()->material.bounciness, 1);
  // Each query must find the collider of the object at that place, which shows that the copy's
  // shape hangs on its own body and not on the original's.
  EXPECT_EQ(Physics::OverlapPoint({5, 0}), copy->GetComponent<Collider>());
  EXPECT_EQ(Physics::OverlapPoint({0, 0}), original->GetComponent<Collider>());
  rb->SetVelocity({1, 0});
  Steps(10);
  EXPECT_NEAR(original->Position().x, 0, 1e-6);
  // With drag 1.5, ten steps at a starting speed of 1 cover about 0.17.
  EXPECT_GT(copy->Position().x, 5.1f);
}

TEST_F(BodyTest, RefusesValuesThatAreNotFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Object* o = Ball("O", {1, 2}, 0.5f);
  RigidBody* rb = Body(o);
  rb->SetVelocity({1, 0});
  Log::Capture log;
  rb->SetVelocity({nan, 0});
  rb->SetAngularVelocity(inf);
  rb->AddForce({inf, 0});
  rb->SetPosition({nan, 0});
  // Each refused call logs one line and keeps the former value, so the velocity is still the (1,
  // 0) set before the capture began.
  EXPECT_EQ(log.Count("refused"), 4);
  EXPECT_EQ(rb->Velocity(), (Vec2{1, 0}));
  o->SetPosition(Vec2{nan, 3});  // code poisons the transform itself
  // The step refuses the bad position, moves the body on from its last good one and writes that
  // back to the object: 1 + 1 * 0.02 = 1.02.
  Steps(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RigidBody on O: refused a position that is not finite"));
  EXPECT_TRUE(std::isfinite(o->Position().x));
  EXPECT_NEAR(o->Position().x, 1.02f, 0.01f);
  EXPECT_TRUE(std::isfinite(rb->Position().y));
  EXPECT_FALSE(Physics::Raycast({nan, 0}, {1, 0}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Physics.Raycast: refused"));
  Physics::SetGravity({0, inf});
  // The refused gravity leaves the earlier one in force, here still the default.
  EXPECT_EQ(Physics::Gravity(), (Vec2{0, -9.81f}));
}

TEST_F(BodyTest, SceneSettingsSetGravityAndBadOnesAreLoadErrors) {
  SceneManager::RegisterBuilder("Plain", [](int) {});
  auto t = SceneFile::Parse(R"({ "settings": { "physics": { "gravity": [0, -2] } }, "objects": [] })", "scenes/Low.json");
  SceneFile::ApplySettings(t->settings);
  EXPECT_EQ(Physics::Gravity(), (Vec2{0, -2}));
  SceneFile::ApplySettings(Json::object());  // a scene without settings gets the default
  EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
  // The three mistakes are a vector with one number, a misspelt key and a number in place of an
  // object. An unknown key is an error, so a typo cannot silently leave the default in place.
  for (const char* bad : {R"({ "settings": { "physics": { "gravity": [0] } }, "objects": [] })",
                          R"({ "settings": { "physics": { "gravty": [0, 1] } }, "objects": [] })",
                          R"({ "settings": { "physics": 3 }, "objects": [] })"}) {
    EXPECT_THROW(SceneFile::Parse(bad, "scenes/Bad.json"), LoadError) << bad;
  }
}

TEST_F(BodyTest, SceneFilesSetBodyAndColliderFields) {
  // Enum fields are given by name, but the constraints are a bare number: 4 must come back as
  // frozen rotation.
  auto t = SceneFile::Parse(R"({ "objects": [
    { "name": "Plane", "components": [
      { "type": "engine::RigidBody", "bodyType": "Kinematic", "mass": 2, "drag": 0.5, "angularDrag": 1,
        "gravityScale": 0, "constraints": 4, "collisionDetection": "Continuous" },
      { "type": "engine::CapsuleCollider", "size": [0.4, 1.2], "direction": "Horizontal", "isTrigger": true,
        "offset": [0.1, 0], "material": { "friction": 0, "bounciness": 0.8 } } ] } ] })",
                            "scenes/Fields.json");
  ASSERT_EQ(t->roots.size(), 1u);
  Object* o = t->Instantiate(nullptr);
  auto* rb = o->GetComponent<RigidBody>();
  EXPECT_EQ(rb->Type(), BodyType::Kinematic);
  EXPECT_FLOAT_EQ(rb->Mass(), 2);
  EXPECT_FLOAT_EQ(rb->Drag(), 0.5f);
  EXPECT_TRUE(rb->FreezeRotation());
  EXPECT_EQ(rb->Detection(), CollisionDetection::Continuous);
  auto* cap = o->GetComponent<CapsuleCollider>();
  EXPECT_EQ(cap->direction, CapsuleDirection::Horizontal);
  EXPECT_TRUE(cap->isTrigger);
  EXPECT_FLOAT_EQ(cap->material.bounciness, 0.8f);
  // The collider must find the body that was loaded beside it on the same object.
  EXPECT_EQ(cap->AttachedRigidBody(), rb);
}

TEST_F(BodyTest, PointerHitsGoThroughColliders) {
  Object* marble = Ball("Marble", {0, 0}, 0.5f, BodyType::Kinematic);
  Box("Far", {4, 0}, {1, 1});
  Steps(1);
  Vec2 centre = View::WorldToScreen({0, 0});
  EXPECT_EQ(PointerRouter::Pick(centre), marble);
  EXPECT_EQ(PointerRouter::Pick(View::WorldToScreen({0.4f, 0})), marble);
  // The marble ends at 0.5 and the far box starts at 3.5, so a point at 0.6 hits neither.
  EXPECT_EQ(PointerRouter::Pick(View::WorldToScreen({0.6f, 0})), nullptr);
  // A disabled collider drops out of picking at once, without another step.
  marble->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(PointerRouter::Pick(centre), nullptr);
}

}  // namespace
