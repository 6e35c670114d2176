/*
 * Checks which contact notices two colliders send, how often and with what content, while objects
 * touch, rest, part, change type or disappear. Recorder components count begins, stays and ends,
 * with solid contacts and triggers kept apart, and can run a hook from inside a begin notice.
 * Tests step the world and then read the counts. The rule throughout is that one touch gives one
 * begin and at most one end to each side still able to hear it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::Recorder;

namespace {

class ContactNoticeTest : public physics_test::PhysicsFixture {};

struct ContactCase {
  const char* name;
  std::optional<BodyType> mover;  // none: a collider without a body
  bool moverTrigger;
  std::optional<BodyType> target;
  bool targetTrigger;
  bool expected;  // whether the two hear of each other at all
};

// A mover placed on the target for a few steps and then taken away: each side
// hears one begin, one stay per later step and one end, or nothing at all.
TEST_F(ContactNoticeTest, BeginStayEndOnceForEveryPairingOfBodies) {
  // Two solid colliders hear of each other only if at least one is dynamic. If either is a
  // trigger, one dynamic or kinematic body among the two is enough. Two colliders that cannot move
  // send nothing, trigger or not.
  const ContactCase cases[] = {
      {"dynamic on static", BodyType::Dynamic, false, std::nullopt, false, true},
      {"dynamic in static trigger", BodyType::Dynamic, false, std::nullopt, true, true},
      {"dynamic trigger on static", BodyType::Dynamic, true, std::nullopt, false, true},
      {"dynamic on dynamic", BodyType::Dynamic, false, BodyType::Dynamic, false, true},
      {"dynamic on kinematic", BodyType::Dynamic, false, BodyType::Kinematic, false, true},
      {"dynamic in static-typed body trigger", BodyType::Dynamic, false, BodyType::Static, true, true},
      {"kinematic in static trigger", BodyType::Kinematic, false, std::nullopt, true, true},
      {"kinematic trigger on kinematic", BodyType::Kinematic, true, BodyType::Kinematic, false, true},
      {"kinematic on static, both solid", BodyType::Kinematic, false, std::nullopt, false, false},
      {"kinematic on kinematic, both solid", BodyType::Kinematic, false, BodyType::Kinematic, false, false},
      {"static collider in static trigger", std::nullopt, false, std::nullopt, true, false},
  };
  // Without gravity a dynamic mover or target does not fall away between the placements.
  Physics::SetGravity({0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object* target = Box("Target", {0, 0}, {1, 1}, c.targetTrigger);
    if (c.target) target->AddComponent<RigidBody>()->SetType(*c.target);
    Object* mover = W().Create("Mover");
    mover->SetPosition(Vec2{-3, 0});
    auto* circle = mover->AddComponent<CircleCollider>();
    circle->radius = 0.25f;
    circle->isTrigger = c.moverTrigger;
    if (c.mover) mover->AddComponent<RigidBody>()->SetType(*c.mover);
    auto* rt = target->AddComponent<Recorder>();
    auto* rm = mover->AddComponent<Recorder>();
    // The mover starts well clear of the target, so these steps must bring no notice.
    Steps(2);
    const int kTouching = 5;
    for (int i = 0; i < kTouching; ++i) {
      // Set again before every step, because a solid dynamic pair is pushed apart and the touch
      // could otherwise end early.
      mover->SetPosition(Vec2{-0.6f, 0});  // overlaps the box's left face by 0.15
      Steps(1);
    }
    mover->SetPosition(Vec2{-3, 0});
    // More than one step, so that a repeated end would be counted too.
    Steps(3);
    bool trigger = c.moverTrigger || c.targetTrigger;
    for (Recorder* r : {rt, rm}) {
      int begins = trigger ? r->triggerEnters : r->enters;
      int stays = trigger ? r->triggerStays : r->stays;
      int ends = trigger ? r->triggerExits : r->exits;
      EXPECT_EQ(begins, c.expected ? 1 : 0);
      // The first of the five touching steps gives the begin, which leaves four stays.
      EXPECT_EQ(stays, c.expected ? kTouching - 1 : 0);
      EXPECT_EQ(ends, c.expected ? 1 : 0);
      // Nothing of the other kind.
      EXPECT_EQ(trigger ? r->enters + r->stays + r->exits : r->triggerEnters + r->triggerStays + r->triggerExits, 0);
    }
    if (c.expected) {
      EXPECT_EQ(rt->lastOtherName, "Mover");
      EXPECT_EQ(rm->lastOtherName, "Target");
    }
    W().Clear();
  }
}

TEST_F(ContactNoticeTest, SolidNoticeCarriesTheOtherSideAndWhereTheyTouch) {
  Object* floor = Box("Floor", {0, -1}, {10, 1});
  floor->tag = "Finish";
  Object* ball = Ball("Ball", {0, 1}, 0.5f);
  ball->tag = "Player";
  auto* rf = floor->AddComponent<Recorder>();
  auto* rb = ball->AddComponent<Recorder>();
  // The ball's underside starts at 0.5 and the floor's top is at -0.5, so it falls one unit in
  // under half a second; 60 steps are 1.2 seconds.
  Steps(60);
  ASSERT_EQ(rb->enters, 1);
  ASSERT_EQ(rf->enters, 1);
  const Collision& seenByBall = rb->lastEnter;
  EXPECT_EQ(seenByBall.OtherTag(), "Finish");
  EXPECT_EQ(seenByBall.otherObject, floor);
  EXPECT_EQ(seenByBall.otherBody, nullptr);  // the floor has no body
  EXPECT_EQ(seenByBall.self, ball->GetComponent<Collider>());
  // The first contact is read below, so the test has to stop here if there is none.
  ASSERT_FALSE(seenByBall.contacts.empty());
  EXPECT_NEAR(seenByBall.contacts[0].normal.x, 0, 1e-4);
  EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-4);  // away from the floor
  EXPECT_NEAR(seenByBall.contacts[0].point.y, -0.5f, 0.05f);
  // The velocity is the other side's minus one's own. The floor's 0 minus the ball's fall of
  // roughly -4.4 comes out positive here, and the floor sees the same value with its sign turned
  // round.
  EXPECT_GT(seenByBall.relativeVelocity.y, 1.f);  // the floor comes up at the falling ball

  const Collision& seenByFloor = rf->lastEnter;
  EXPECT_EQ(seenByFloor.OtherTag(), "Player");
  EXPECT_EQ(seenByFloor.otherBody, Body(ball));
  ASSERT_FALSE(seenByFloor.contacts.empty());
  EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1, 1e-4);
  EXPECT_LT(seenByFloor.relativeVelocity.y, -1.f);
}

TEST_F(ContactNoticeTest, BallComesToRestOnTheFloorAndStaysInContact) {
  Object* floor = Box("Floor", {0, -1}, {10, 1});
  Object* ball = Ball("Ball", {0, 2}, 0.5f);
  auto* r = ball->AddComponent<Recorder>();
  Steps(200);
  EXPECT_NEAR(ball->Position().y, 0.0f, 0.02f);  // floor top -0.5, plus the radius
  EXPECT_NEAR(ball->Position().x, 0.0f, 1e-3f);
  EXPECT_LT(Body(ball)->Velocity().Length(), 0.01f);
  EXPECT_EQ(r->enters, 1);
  EXPECT_EQ(r->exits, 0);
  // The fall of 2 units takes about 32 of the 200 steps, so the stays have to go on long after the
  // ball has stopped moving.
  EXPECT_GT(r->stays, 100);
  EXPECT_TRUE(ball->GetComponent<Collider>()->IsTouching(floor->GetComponent<Collider>()));
}

// What a notice handler may do to either side; the other side must hear a
// clean end (or nothing) and the world must carry on.
TEST_F(ContactNoticeTest, DestroyingOrDisablingDuringANoticeIsSafe) {
  enum class Act { DestroySelf, DestroyOther, DestroyBoth, DeactivateOther, DisableOwnCollider, DisableOtherBody };
  struct Case {
    const char* name;
    Act act;
    bool trigger;
    int floorExits;  // ends the floor hears
  };
  // The floor hears an end only where the ball drops out while the floor itself stays live.
  // Switching off just the floor's body ends nothing, since its collider still carries the ball,
  // so that case also expects 0.
  const Case cases[] = {
      {"ball destroys itself", Act::DestroySelf, false, 1},
      {"ball destroys the floor", Act::DestroyOther, false, 0},
      {"ball destroys both", Act::DestroyBoth, false, 0},
      {"ball deactivates the floor", Act::DeactivateOther, false, 0},
      {"ball disables its own collider", Act::DisableOwnCollider, false, 1},
      {"ball switches off the floor's body", Act::DisableOtherBody, false, 0},
      {"trigger: ball destroys itself", Act::DestroySelf, true, 1},
      {"trigger: ball disables its own collider", Act::DisableOwnCollider, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Object* floor = Box("Floor", {0, -1}, {10, 1}, c.trigger);
    // The floor needs a body so that one of the cases can switch it off; being kinematic keeps it
    // from falling.
    floor->AddComponent<RigidBody>()->SetType(BodyType::Kinematic);
    Object* ball = Ball("Ball", {0, 0.2f}, 0.5f);
    auto* rf = floor->AddComponent<Recorder>();
    auto* rb = ball->AddComponent<Recorder>();
    // A Ref tests false once its object is destroyed, so the checks after the steps can ask which
    // of the two is left.
    Ref<Object> floorRef = floor, ballRef = ball;
    // This runs while the notice is being delivered, so the world changes under the code that is
    // still sending it.
    rb->onEnter = [&, act = c.act] {
      switch (act) {
        case Act::DestroySelf: Destroy(ballRef.Get()); break;
        case Act::DestroyOther: Destroy(floorRef.Get()); break;
        case Act::DestroyBoth: Destroy(ballRef.Get()); Destroy(floorRef.Get()); break;
        case Act::DeactivateOther: floorRef->SetActive(false); break;
        case Act::DisableOwnCollider: ballRef->GetComponent<Collider>()->SetEnabled(false); break;
        case Act::DisableOtherBody: floorRef->GetComponent<RigidBody>()->SetEnabled(false); break;
      }
    };
    Log::Capture log;
    Steps(40);
    int ballBegins = c.trigger ? rb->triggerEnters : rb->enters;
    EXPECT_EQ(ballBegins, 1);
    if (floorRef) {
      EXPECT_EQ(c.trigger ? rf->triggerEnters : rf->enters, 1);
      EXPECT_EQ(c.trigger ? rf->triggerExits : rf->exits, c.floorExits);
    }
    if (ballRef && ballRef->ActiveInHierarchy())
      EXPECT_LE(c.trigger ? rb->triggerExits : rb->exits, 1);
    if (c.act == Act::DisableOtherBody) EXPECT_NEAR(ballRef->Position().y, 0.0f, 0.02f);  // still held up
    // Any error logged during the steps fails the case, even if the counts are right.
    for (auto& [level, line] : log.Lines()) EXPECT_NE(level, LogLevel::Error) << line;
    W().Clear();
    // No pair may outlive its colliders, or the next case would start with a stale contact.
    EXPECT_EQ(PhysicsWorld::Instance().Contacts().PairCount(), 0u);
  }
}

TEST_F(ContactNoticeTest, ItemSwitchingOffItsTriggerEndsTheContactOnceForBoth) {
  // A collectable that disables its own collider when the player touches it.
  Object* item = Ball("Item", {0, 0}, 0.3f, BodyType::Kinematic, true);
  Object* player = Ball("Player", {-2, 0}, 0.3f, BodyType::Kinematic);
  auto* ri = item->AddComponent<Recorder>();
  auto* rp = player->AddComponent<Recorder>();
  // Once the item's collider is off the pair is over, although the two still overlap. The player
  // must get its end from that and not from leaving the area.
  ri->onEnter = [item] { item->GetComponent<Collider>()->SetEnabled(false); };
  Body(player)->SetVelocity({5, 0});
  Steps(40);  // passes right through the item
  // Forty steps at speed 5 cover 4 units, from x -2 to 2.
  EXPECT_GT(player->Position().x, 1.f);
  EXPECT_EQ(rp->triggerEnters, 1);
  EXPECT_EQ(rp->triggerExits, 1);
  // Crossing the item takes about 12 steps at 0.1 each, so a contact left open would have brought
  // stays.
  EXPECT_EQ(rp->triggerStays, 0);
  EXPECT_EQ(ri->triggerEnters, 1);
}

TEST_F(ContactNoticeTest, DeactivatedObjectEndsItsContactsAndBeginsAgainWhenBack) {
  Box("Floor", {0, -1}, {10, 1});
  Object* ball = Ball("Ball", {0, 0.1f}, 0.5f);
  auto* r = ball->AddComponent<Recorder>();
  Steps(30);
  ASSERT_EQ(r->enters, 1);
  ball->SetActive(false);
  Steps(5);
  EXPECT_EQ(r->exits, 0);  // its own components are off: nothing to hear
  ball->SetActive(true);
  Steps(30);
  // The recorder keeps its count while the ball is inactive, so 2 means the first landing plus one
  // new begin.
  EXPECT_EQ(r->enters, 2);
  EXPECT_NEAR(ball->Position().y, 0.0f, 0.02f);
}

TEST_F(ContactNoticeTest, ChangingABodyTypeMidContactSendsNoExtraNotices) {
  Object* platform = Box("Platform", {0, -1}, {4, 1});
  platform->AddComponent<RigidBody>()->SetType(BodyType::Kinematic);
  Object* ball = Ball("Ball", {0, 0.05f}, 0.5f);
  auto* r = ball->AddComponent<Recorder>();
  Steps(30);
  ASSERT_EQ(r->enters, 1);
  // Weightless and very heavy, the platform neither falls nor gives way noticeably under the ball
  // once it is dynamic. Both are set before the switch, so no real parting can hide an extra
  // notice.
  Body(platform)->SetGravityScale(0);
  Body(platform)->SetMass(1000);
  Body(platform)->SetType(BodyType::Dynamic);
  Steps(20);
  EXPECT_EQ(r->enters, 1);
  EXPECT_EQ(r->exits, 0);
  // A change that really parts them still ends the contact.
  Body(platform)->SetType(BodyType::Kinematic);
  // The platform leaves at 5, while the ball starts from rest and reaches only about 3.9 in these
  // 20 steps, so it cannot keep up.
  Body(platform)->SetVelocity({0, -5});
  Steps(20);
  EXPECT_EQ(r->exits, 1);
}

TEST_F(ContactNoticeTest, SceneTeardownDeliversNothingToObjectsThatAreGoing) {
  Box("Floor", {0, -1}, {10, 1})->AddComponent<Recorder>();
  std::vector<Recorder*> recorders;
  // The balls stand 1 apart with radius 0.4, so they can touch the floor but not each other. They
  // have 0.2 to fall, which takes about ten steps, so the teardown comes around the moment they
  // land.
  for (int i = 0; i < 5; ++i) recorders.push_back(Ball("Ball", {i - 2.f, 0.1f}, 0.4f)->AddComponent<Recorder>());
  Steps(10);
  W().DestroyAllButPersistent();
  // Pairs, bodies and colliders must all be gone straight after the teardown, before any further
  // step.
  EXPECT_EQ(PhysicsWorld::Instance().Contacts().PairCount(), 0u);
  EXPECT_TRUE(PhysicsWorld::Instance().LiveBodies().empty());
  EXPECT_TRUE(PhysicsWorld::Instance().LiveColliders().empty());
  // The emptied world must still step; a notice left over for a destroyed recorder would show up
  // here.
  Steps(3);
}

TEST_F(ContactNoticeTest, IgnoredLayersNeitherPushNorNotify) {
  Physics::IgnoreLayerCollision(0, 3);
  Object* floor = Box("Floor", {0, -1}, {10, 1});
  Object* ghost = Ball("Ghost", {0, 0.5f}, 0.4f);
  // The ghost changes layer before the first step, while the floor stays on the default one, so
  // the ignored pair of layers applies from the start.
  ghost->layer = 3;
  auto* r = ghost->AddComponent<Recorder>();
  Steps(40);
  EXPECT_EQ(r->enters, 0);
  // A ghost held up by the floor would rest at -0.1; in free fall 40 steps take it down about 3.2.
  EXPECT_LT(ghost->Position().y, -1.5f);  // fell through
  (void)floor;
}

}  // namespace
