// Routines that outlive what they use: a parent whose child ends after the
// parent's owner is gone, and a condition wait over an object whose other owner
// lets go of it while the routine waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string label;
  // Runs on this component: writes through `this`, so a resume after the
  // owner was freed is a use after free under the sanitizers.
  Routine ParentOf(RoutineHandle child) {
    co_await child;
    log->push_back(label + " resumed");
  }
  Routine ParentAwaitingOwnChild() {
    co_await ChildForever();
    log->push_back(label + " resumed");
  }
  Routine ParentAwaitingChildFor(int frames) {
    co_await ChildFor(frames);
    log->push_back(label + " resumed");
  }
  Routine ChildForever() {
    for (;;) co_await Wait::NextFrame();
  }
  Routine ChildFor(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
  }
};

struct RoutineLifetimeTest : testing_support::EngineFixture {};

TEST_F(RoutineLifetimeTest, AParentIsNeverResumedAfterItsOwnerIsGone) {
  // The parent (on A) waits for a child running on B. Both owners go, in each
  // order, in one frame or a frame apart; or the child ends by itself in the
  // frame its parent's owner is destroyed.
  enum class Order { ParentOwnerFirst, ChildOwnerFirst, SameFrameParentFirst, SameFrameChildFirst, ChildEndsAsOwnerGoes,
                     ChildEndsAfterSelfGone };
  struct Case {
    const char* name;
    Order order;
    bool childIsOwn;     // the parent awaits a routine started on its own owner
    bool startedOnB = false;  // A's member routine runs on B (a persistent object running a scene's routine)
  };
  const Case cases[] = {
      {"parent owner, then child owner", Order::ParentOwnerFirst, false},
      {"child owner, then parent owner", Order::ChildOwnerFirst, false},
      {"one frame, parent first", Order::SameFrameParentFirst, false},
      {"one frame, child first", Order::SameFrameChildFirst, false},
      {"child ends in the frame its parent's owner goes", Order::ChildEndsAsOwnerGoes, false},
      {"own child, owner destroyed", Order::ParentOwnerFirst, true},
      {"A's routine on B, its child ends after A is gone", Order::ChildEndsAfterSelfGone, false, true},
      {"A's routine on B awaiting its own child, A destroyed", Order::ChildEndsAfterSelfGone, true, true},
  };
  for (const auto& c : cases) {
    engine::Runtime::Restart();
    std::vector<std::string> log;
    // Separate roots: the world frees one root's objects before it stops the next.
    Host* a = W().Create("A")->AddComponent<Host>();
    Host* b = W().Create("B")->AddComponent<Host>();
    a->log = b->log = &log;
    a->label = "parent";
    RoutineHandle parent;
    Host* starter = c.startedOnB ? b : a;
    bool childEnds = c.order == Order::ChildEndsAsOwnerGoes || c.order == Order::ChildEndsAfterSelfGone;
    if (c.childIsOwn) {
      parent = starter->StartRoutine(childEnds ? a->ParentAwaitingChildFor(6) : a->ParentAwaitingOwnChild());
    } else {
      RoutineHandle child = b->StartRoutine(childEnds ? b->ChildFor(c.order == Order::ChildEndsAsOwnerGoes ? 3 : 6) : b->ChildForever());
      parent = starter->StartRoutine(a->ParentOf(child));
    }
    Frames(2);
    switch (c.order) {
      case Order::ParentOwnerFirst:
        W().Destroy(a->object());
        Frames(1);
        if (!c.childIsOwn) W().Destroy(b->object());
        break;
      case Order::ChildOwnerFirst:
        W().Destroy(b->object());
        W().Destroy(a->object());  // the parent is resumed by its child's end within this frame's destruction
        break;
      case Order::SameFrameParentFirst:
        W().Destroy(a->object());
        W().Destroy(b->object());
        break;
      case Order::SameFrameChildFirst:
        W().Destroy(b->object());
        Frames(1);
        W().Destroy(a->object());
        break;
      case Order::ChildEndsAsOwnerGoes:
        W().Destroy(a->object());
        break;
      case Order::ChildEndsAfterSelfGone:
        W().Destroy(a->object());
        Frames(1);  // A is freed; B and the child go on, and the child ends a few frames later
        break;
    }
    Frames(8);
    EXPECT_FALSE(parent.IsRunning()) << c.name;
    EXPECT_EQ(Routines::Count(), 0u) << c.name;
    if (c.order == Order::SameFrameChildFirst) {
      // the child's owner went a frame earlier: the parent's owner was alive then
      EXPECT_EQ(log, std::vector<std::string>{"parent resumed"}) << c.name;
    } else {
      EXPECT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log[0]);
    }
  }
}

// What a track entry is to a skeleton: something another owner replaces.
struct Clip {
  bool ended = false;
  int value = 42;
};
struct Track {
  std::shared_ptr<Clip> current = std::make_shared<Clip>();
};

struct Seen {
  long useCount = -1;
  int value = 0;
  bool done = false;
};

// The pattern GCC 12 miscompiles: a lambda that owns a shared_ptr, as a
// temporary inside `co_await`, is destroyed twice and gives up two counts.
// The wait refuses such a lambda; where it is refused, the routine borrows the
// local it keeps in its own frame.
template <class Ptr>
auto OwningPredicate(Ptr p) {
  return [p] { return p->ended; };
}
template <class Ptr>
constexpr bool kOwningWaitCompiles = requires(decltype(OwningPredicate(std::declval<Ptr>())) f) { Wait::Until(f); };

template <class Ptr>
Routine WaitOnCurrent(Track* track, Seen* seen) {
  Ptr entry = track->current;
  if constexpr (kOwningWaitCompiles<Ptr>) {
    co_await Wait::Until([entry] { return entry->ended; });
  } else {
    co_await Wait::Until([&entry] { return entry->ended; });
  }
  seen->useCount = entry.use_count();
  seen->value = entry->value;
  seen->done = true;
}

TEST_F(RoutineLifetimeTest, AConditionWaitOverAnObjectReplacedWhileWaiting) {
  EXPECT_FALSE(kOwningWaitCompiles<std::shared_ptr<Clip>>) << "a condition wait must not own its captures";
  Host* host = W().Create("host")->AddComponent<Host>();
  Track track;
  Seen seen;
  std::weak_ptr<Clip> watch = track.current;
  host->StartRoutine(WaitOnCurrent<std::shared_ptr<Clip>>(&track, &seen));
  Frames(3);
  track.current = std::make_shared<Clip>();  // the other owner lets go while the routine waits
  Frames(3);
  ASSERT_FALSE(watch.expired()) << "the waiting routine still holds the old entry";
  watch.lock()->ended = true;
  Frames(2);
  ASSERT_TRUE(seen.done);
  EXPECT_EQ(seen.useCount, 1) << "only the routine's own local holds the entry after the wait";
  EXPECT_EQ(seen.value, 42);
  EXPECT_TRUE(watch.expired()) << "the entry goes with the routine";
}

}  // namespace
