/*
 * Pins the order in which components are woken, enabled, started, updated, disabled and destroyed.
 * Probe components append a line per hook to one global list, and the tests compare that list with
 * the exact sequence they expect. Because the list outlives a test, those that read it clear it
 * first, often again after a set-up frame so that just the step under test remains. Further tests
 * cover fixed steps, delayed destruction and transforms, which need numbers instead of a log.
 */
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Fixed steps are counted, not logged: 60 frames hold about 50 of them, so some frames have none
// and logging them would make the expected sequences depend on timing.
class Probe : public Component {
 public:
  std::string id = "p";
  int fixed = 0;
  void Awake() override { g_log.push_back(id + ".Awake"); }
  void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
  void Start() override { g_log.push_back(id + ".Start"); }
  void FixedUpdate() override { ++fixed; }
  void Update() override { g_log.push_back(id + ".Update"); }
  void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

class LateProbe : public Probe {
 public:
  // The name is set in the constructor because Awake and OnEnable run inside AddComponent, before
  // the caller could change it.
  LateProbe() { id = "late"; }
};

class Spawner : public Component {
 public:
  void Update() override {
    // Adds one probe only; without the flag a new one would appear each frame and fill the log.
    if (spawned) return;
    spawned = true;
    obj().AddComponent<LateProbe>();
  }
  bool spawned = false;
};

using HookOrderTest = testing_support::EngineFixture;

TEST_F(HookOrderTest, CreatedEnabledStartedThenUpdatedInFrameOrder) {
  g_log.clear();
  W().Create("a")->AddComponent<Probe>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(HookOrderTest, AComponentAddedDuringAFrameStartsBeforeItsFirstUpdate) {
  g_log.clear();
  W().Create("a")->AddComponent<Spawner>();
  Frames(1);
  // added inside Update: woken at once, started and updated from the next frame
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  g_log.clear();
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(HookOrderTest, DeactivationDisablesChildrenAndReactivationDoesNotStartTwice) {
  Object* parent = W().Create("parent");
  Object* child = W().Create("child", parent);
  // The name is set after Awake and OnEnable have logged as "p", which does no harm since the log
  // is cleared below.
  child->AddComponent<Probe>()->id = "c";
  Frames(1);
  g_log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // A child keeps its own flag when its parent is switched off; only the state in the hierarchy
  // changes.
  EXPECT_TRUE(child->ActiveSelf());
  Frames(1);
  parent->SetActive(true);
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(HookOrderTest, InactiveObjectWakesOnlyWhenActivated) {
  g_log.clear();
  Object* o = W().Create("o");
  o->SetActive(false);
  o->AddComponent<Probe>();
  Frames(2);
  EXPECT_TRUE(g_log.empty());
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(HookOrderTest, FixedStepsFollowGameTime) {
  auto* p = W().Create("a")->AddComponent<Probe>();
  Frames(1);  // started
  p->fixed = 0;
  Frames(60);  // one second: 50 steps of 0.02 s
  // One step either way is allowed, since time left over from earlier frames can shift a step
  // across the edge.
  EXPECT_NEAR(p->fixed, 50, 1);
  Time::SetTimeScale(0.5f);
  p->fixed = 0;
  Frames(60);
  // At half scale, 60 frames give 0.5 s of game time, and 0.5 / 0.02 is 25 steps.
  EXPECT_NEAR(p->fixed, 25, 1);
}

TEST_F(HookOrderTest, DestructionWaitsForTheEndOfTheFrame) {
  g_log.clear();
  Object* o = W().Create("o");
  o->AddComponent<Probe>();
  Ref<Object> ref = o;
  Frames(1);
  g_log.clear();
  W().Destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(o->IsDestroyed());
  // Ends the frame without running one, so no Update lines mix with the teardown.
  Engine::EndFrame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(HookOrderTest, DelayedDestructionUsesGameTime) {
  Ref<Object> ref = W().Create("o");
  W().Destroy(ref.Get(), 0.5f);
  // The delay of 0.5 s is 30 frames. The checks at 25 and 35 frames leave room for rounding on
  // both sides.
  Frames(25);
  EXPECT_TRUE(ref);
  Frames(10);
  EXPECT_FALSE(ref);
}

TEST_F(HookOrderTest, DestroyingAParentTakesItsChildren) {
  Object* p = W().Create("p");
  Ref<Object> c = W().Create("c", p);
  Ref<Object> gc = W().Create("gc", c.Get());
  W().Destroy(p);
  W().Destroy(gc.Get());  // twice over: the parent already takes it
  Engine::EndFrame();
  EXPECT_FALSE(c);
  EXPECT_FALSE(gc);
  EXPECT_EQ(W().ObjectCount(), 0u);
}

TEST_F(HookOrderTest, TransformsComposeThroughParents) {
  Object* p = W().Create("p");
  p->SetLocalPosition(Vec3(2, 1, 0));
  p->SetLocalScale(Vec3(2, 2, 1));
  p->SetLocalRotation(90);
  Object* c = W().Create("c", p);
  c->SetLocalPosition(Vec3(1, 0, 0));
  // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by (2,
  // 1) to (2, 3).
  EXPECT_NEAR(c->Position().x, 2, 1e-5);
  EXPECT_NEAR(c->Position().y, 3, 1e-5);
  EXPECT_NEAR(c->Rotation(), 90, 1e-5);
  c->SetPosition(Vec2(0, 0));
  EXPECT_NEAR(c->Position().x, 0, 1e-5);
  EXPECT_NEAR(c->Position().y, 0, 1e-5);
  // reparenting keeps the world position
  c->SetParent(nullptr);
  EXPECT_NEAR(c->Position().x, 0, 1e-5);
  // The parent's scale of 2 is carried over into the child, so its world size also survives the
  // move.
  EXPECT_NEAR(c->LossyScale().x, 2, 1e-5);
}

}  // namespace
