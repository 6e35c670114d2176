/*
 * Plays hand commands frame by frame and checks which animations begin on track 0, when they
 * begin, and where the hand ends up. Commands are queued on a HandInvoker or run on their own, and
 * the routines they give are started on a plain component. Run is the shared clock: it steps
 * frames and fills started, which the timing test compares with its table, while the other tests
 * read the position, the queue or the log. The invoker is a local of each test, so a loop still
 * running is stopped with ClearQueue before the invoker goes out of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/HandInvoker.h"
#include "platform/asset/Assets.h"
#include "platform/log/Log.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/gameframe/FrameFixture.h"

using A = Hand::HandAnimation;
using engine::Vec3;

namespace {

// Runs routines on a plain component, as a game runs them on its controller.
class Owner : public engine::Component {};

struct HandTest : gameframe_test::FrameFixture {
  Hand* hand = nullptr;
  Owner* owner = nullptr;
  std::vector<std::pair<std::string, double>> started;  // track-0 animations as they begin

  void SetUp() override {
    FrameFixture::SetUp();
    auto tmpl = engine::Assets::Load<engine::Template>("templates/Hand.json");
    // ASSERT_TRUE returns from SetUp on failure, so a template that did not load is not
    // dereferenced on the next line.
    ASSERT_TRUE(tmpl);
    hand = Hand::Spawn(*tmpl, Vec3(0, 0, 0));
    // Whatever the spawn put on track 0 is removed, so that Run does not note it as a start.
    hand->Skeleton()->ClearTracks();
    owner = W().Create("Controller")->AddComponent<Owner>();
  }
  // Steps frames, noting every new entry on track 0.
  void Run(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) {
      Frames(1);
      auto e = hand->Skeleton()->Current(0);
      // Entries are told apart by address, not by name, so the same animation set twice counts
      // twice. The empty check makes the first entry after started.clear() count even if its
      // address equals the one kept from the case before.
      if (e && (started.empty() || seen_ != e.get())) {
        started.emplace_back(e->Name(), Now());
        seen_ = e.get();
      }
    }
  }
  engine::Vec2 At() const { return hand->obj().Position2(); }

 private:
  // Only compared and never dereferenced, so it may outlive the entry it points to.
  const void* seen_ = nullptr;
};

TEST_F(HandTest, EachPressPatternStartsItsAnimationsAtTheirTimes) {
  // With a teleport (one frame) and the loop's pause of 0.5 s.
  struct Case {
    A animation;
    std::vector<std::pair<std::string, double>> expected;  // animation, start time after the call
  };
  const double f = 1.0 / 60;
  // Each time is the sum of the steps before it. HoldAndRelease begins "in" at 0.5 s, teleports
  // for one frame and waits twice 0.5 s more, so "out" begins at about 1.517 s.
  const std::vector<Case> cases = {
      {A::Click, {{"click", f + 0.5 + 0.5}}},
      {A::ClickAndRelease, {{"click", f + 1.0}, {"out", f + 1.5}}},
      {A::Hold, {{"in", 0.5}}},
      {A::Idle, {{"out", 0.5}}},
      {A::HoldAndRelease, {{"in", 0.5}, {"out", 0.5 + f + 0.5 + 0.5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::EnumNames<A>::Names()[static_cast<size_t>(c.animation)]);
    hand->Skeleton()->ClearTracks();
    started.clear();
    HandInvoker invoker(hand);
    const double t0 = Now();
    // The command goes straight to AnimationSwitch and not through the queue, so the test gives it
    // its hand itself; commands passed to AddCommand elsewhere come without that call.
    auto h = owner->StartRoutine(invoker.AnimationSwitch(0.5f, [&] {
      auto cmd = std::make_shared<CommandTeleport>(Vec3(2, 1, 0), c.animation);
      cmd->AddHandReference(hand);
      return cmd;
    }()));
    Run(2.5);
    EXPECT_FALSE(h.IsRunning());
    // Must hold before the loop below, which indexes the expected list by the position in started.
    ASSERT_EQ(started.size(), c.expected.size());
    for (size_t i = 0; i < started.size(); ++i) {
      EXPECT_EQ(started[i].first, c.expected[i].first);
      // A start is only seen once a frame has ended, hence a tolerance of 2.5 frames, about 0.042
      // s.
      EXPECT_NEAR(started[i].second - t0, c.expected[i].second, 2.5 / 60);
    }
    EXPECT_FLOAT_EQ(At().x, 2);
  }
}

// A travel starts from wherever the hand is, so alone in a loop it has nothing left to cover after
// the first pass. A teleport ahead of it puts the hand back at -1, and the drag to 4 is made
// again.
TEST_F(HandTest, ALoneTravelMovesOnceAndATeleportAheadReplaysTheWholeDrag) {
  {
    HandInvoker invoker(hand);
    invoker.AddCommand(std::make_shared<CommandTravel>(Vec3(4, 0, 0), 1.f, A::HoldAndRelease));
    owner->StartRoutine(invoker.ExecuteLoop());
    Run(1.0);  // 0.5 s before "in", then halfway through the travel
    EXPECT_GT(At().x, 0.5f);
    EXPECT_LT(At().x, 4.f);
    Run(2.5);  // the first pass is over, the second pressed again at the destination
    Run(1.0);
    EXPECT_NEAR(At().x, 4.f, 1e-4);  // later passes do not move
    invoker.ClearQueue();
    Run(3);
  }
  hand->obj().SetPosition(Vec3(0, 0, 0));
  HandInvoker invoker(hand);
  invoker.AddCommand(std::make_shared<CommandTeleport>(Vec3(-1, 0, 0)));
  invoker.AddCommand(std::make_shared<CommandTravel>(Vec3(4, 0, 0), 1.f, A::HoldAndRelease));
  owner->StartRoutine(invoker.ExecuteLoop());
  // One pass: out (0.5) + teleport + 0.5; in (0.5) + travel (1) + 0.5 + out (0.5).
  double minX = 10;
  for (int i = 0; i < 60 * 8; ++i) {
    Frames(1);
    if (Now() > 4.2) minX = std::min(minX, static_cast<double>(At().x));
  }
  EXPECT_NEAR(minX, -1, 1e-4);  // the second pass started from the start point again
  invoker.ClearQueue();
}

TEST_F(HandTest, ClearQueueDuringATravelStopsTheHandWhereItIsAndEndsTheLoop) {
  HandInvoker invoker(hand);
  invoker.AddCommand(std::make_shared<CommandTravel>(Vec3(6, 0, 0), 2.f, A::Hold));
  auto loop = owner->StartRoutine(invoker.ExecuteLoop());
  Run(1.5);  // 0.5 s to "in", then 1 s into the travel
  const engine::Vec2 stopped = At();
  // The hand must be under way here, between 0 and 6; otherwise the comparison after ClearQueue
  // would hold for a hand that had not moved or had already arrived.
  ASSERT_GT(stopped.x, 0.5f);
  ASSERT_LT(stopped.x, 6.f);
  invoker.ClearQueue();
  EXPECT_TRUE(invoker.Commands().empty());
  EXPECT_FALSE(invoker.Looping());
  // About 1 s of the travel was left, so a travel that went on would show within these 2 s.
  Run(2);
  EXPECT_FLOAT_EQ(At().x, stopped.x);
  EXPECT_FALSE(loop.IsRunning());
}

TEST_F(HandTest, TheTwoLoopCallbacksFrameEveryPassOfAThreeCommandScript) {
  HandInvoker invoker(hand);
  for (float x : {1.f, 2.f, 3.f}) invoker.AddCommand(std::make_shared<CommandTeleport>(Vec3(x, 0, 0), A::Hold));
  std::string trace;
  // The trace starts with S1, not S0, though the hand is spawned at x 0: the start callback sees
  // the hand after the first command has placed it, and the end callback after the third.
  owner->StartRoutine(invoker.ExecuteLoop([&] { trace += "S" + std::to_string(static_cast<int>(At().x)); },
                                          [&] { trace += "E" + std::to_string(static_cast<int>(At().x)); }));
  // Six steps of about 1.017 s take 6.1 s. The 0.7 s left over is too short for a third pass to
  // finish its first step, so the trace holds two passes.
  Run(1.05 * 3 * 2 + 0.5);  // each Hold step: 0.5 s, one frame, 0.5 s
  EXPECT_EQ(trace, "S1E3S1E3");
  invoker.ClearQueue();
}

TEST_F(HandTest, NullCommandsEmptyScriptsUndoAndAMissingHandAreHandled) {
  HandInvoker invoker(hand);
  invoker.AddCommand(nullptr);
  EXPECT_TRUE(invoker.Commands().empty());

  engine::Log::Capture log;
  auto loop = owner->StartRoutine(invoker.ExecuteLoop());
  Frames(1);
  EXPECT_FALSE(loop.IsRunning());
  EXPECT_TRUE(log.Contains("the loop has no command to play"));

  invoker.AddCommand(std::make_shared<CommandTeleport>(Vec3(1, 1, 0)));
  auto undo = owner->StartRoutine(invoker.Undo());
  Frames(1);
  EXPECT_FALSE(undo.IsRunning());
  EXPECT_TRUE(log.Contains("undo is not implemented"));
  EXPECT_EQ(invoker.Commands().size(), 1u);

  // A command whose hand is gone skips its move and ends at once.
  auto travel = std::make_shared<CommandTravel>(Vec3(5, 5, 0), 1.f);
  travel->AddHandReference(hand);
  engine::Destroy(&hand->obj());
  Frames(1);  // the reference reads as null now
  // No frame is stepped after this call, so the command has to finish inside StartRoutine.
  auto run = owner->StartRoutine(travel->Execute());
  EXPECT_FALSE(run.IsRunning());
}

TEST_F(HandTest, AHandTemplateWithoutAFigureIsRefusedNamingTheObject) {
  engine::Template bare;
  bare.path = "templates/Bare.json";
  auto node = std::make_unique<engine::Object>("BareHand");
  node->MakePrototype();
  node->AddComponent<Hand>();
  // roots keeps a plain pointer while nodes takes ownership, so the root is recorded before the
  // move leaves node empty.
  bare.roots.push_back(node.get());
  bare.nodes.push_back(std::move(node));
  engine::Log::Capture log;
  // A try block is used because the text of the exception is checked as well as its type.
  try {
    Hand::Spawn(bare, Vec3(0, 0, 0));
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("BareHand"), std::string::npos);
  }
}

}  // namespace
