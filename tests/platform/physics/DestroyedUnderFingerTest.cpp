// A finger on a collider whose object (or only its body) goes away in the same
// frame: presses, drags and releases go through the real input and pointer
// router, and the physics queries that read collider boxes run right after.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/core/View.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerRouter.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace {

using engine::Vec2;
using physics_test::PhysicsFixture;

// Counts what the finger does to its object and can act on the press.
class Finger : public engine::Component {
 public:
  int downs = 0, ups = 0, drags = 0;
  std::function<void(Finger&)> onDown;
  void OnPointerDown(const engine::PointerEvent&) override {
    ++downs;
    if (onDown) onDown(*this);
  }
  void OnPointerDrag(const engine::PointerEvent&) override { ++drags; }
  void OnPointerUp(const engine::PointerEvent&) override { ++ups; }
};

using DestroyedUnderFingerTest = PhysicsFixture;

Vec2 On(Vec2 world) { return engine::View::WorldToScreen(world); }

// A ball with its body on the object, or a box collider on a child of the body.
engine::Object* Target(bool childCollider) {
  auto& w = engine::World::Get();
  engine::Object* o = w.Create("target");
  o->SetPosition(Vec2{0, 0});
  auto* rb = o->AddComponent<engine::RigidBody>();
  rb->SetType(engine::BodyType::Kinematic);
  engine::Object* shape = childCollider ? w.Create("shape", o) : o;
  auto* c = shape->AddComponent<engine::CircleCollider>();
  c->radius = 0.6f;
  shape->AddComponent<Finger>();
  return o;
}

struct Case {
  const char* name;
  bool childCollider;
  std::function<void(engine::Object* target)> destroy;
  bool inPress;        // inside the press notice, or before the press is routed
  bool colliderStays;  // only the body went: the collider is still there to press
};

TEST_F(DestroyedUnderFingerTest, PressDragAndReleaseOverAGoneColliderAreSafe) {
  // The world is made again for every case: looked up each time, never held.
  auto destroy = [](auto* what) { engine::World::Get().Destroy(what); };
  auto body = [](engine::Object* o) { return o->GetComponent<engine::RigidBody>(); };
  auto collider = [](engine::Object* o) -> engine::Collider* {
    if (auto* c = o->GetComponent<engine::Collider>()) return c;
    return o->Children().front()->GetComponent<engine::Collider>();
  };
  const std::vector<Case> cases = {
      {"object before the press", false, [&](engine::Object* o) { destroy(o); }, false, false},
      {"object in the press", false, [&](engine::Object* o) { destroy(o); }, true, false},
      {"body only before the press", false, [&](engine::Object* o) { destroy(body(o)); }, false, true},
      {"body only in the press", false, [&](engine::Object* o) { destroy(body(o)); }, true, true},
      {"parent body before the press", true, [&](engine::Object* o) { destroy(body(o)); }, false, true},
      {"parent body in the press", true, [&](engine::Object* o) { destroy(body(o)); }, true, true},
      {"collider only in the press", false, [&](engine::Object* o) { destroy(collider(o)); }, true, false},
      {"parent object in the press", true, [&](engine::Object* o) { destroy(o); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::Restart();
    engine::Physics::Reset();
    engine::Object* o = Target(c.childCollider);
    engine::Object* shape = c.childCollider ? o->Children().front() : o;
    Finger* finger = shape->GetComponent<Finger>();
    Steps(2);
    ASSERT_EQ(engine::PointerRouter::Pick(On({0.1f, 0})), shape) << "the collider is under the finger";
    if (c.inPress) finger->onDown = [&](Finger&) { c.destroy(o); };
    else c.destroy(o);
    engine::Input::Press(On({0.1f, 0}));
    Steps(1);
    // the queries that read every collider's box, and a hit test, right after
    engine::Physics::Raycast({-5, 0}, {1, 0});
    engine::Physics::OverlapPoint({0.1f, 0});
    engine::PointerRouter::Pick(On({0.1f, 0}));
    engine::Input::Move(On({0.2f, 0.1f}));
    Steps(1);
    engine::Input::Release(On({0.2f, 0.1f}));
    Steps(2);
    engine::Physics::CircleCast({-5, 0}, 0.2f, {1, 0});
    EXPECT_EQ(engine::PointerRouter::Pressed(), nullptr);
    if (!c.colliderStays) continue;
    // Without its body the collider stands still where it was, and the finger finds it again.
    EXPECT_EQ(engine::PointerRouter::Pick(On({0.1f, 0})), shape);
    EXPECT_EQ(engine::Physics::OverlapPoint({0.1f, 0}), collider(o));
    finger->onDown = nullptr;
    const int downs = finger->downs;
    engine::Input::Press(On({0.1f, 0}));
    Steps(1);
    engine::Input::Release(On({0.1f, 0}));
    Steps(1);
    EXPECT_EQ(finger->downs, downs + 1) << "the second press landed";
  }
}

}  // namespace
