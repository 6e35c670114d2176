/*
 * Fixes when routines resume, what ends them and how they wait on each other. The tests start
 * coroutines on a host component, step the engine by frames and read the log or counter the
 * coroutines wrote to. A routine runs to its first wait inside StartRoutine, so counts include one
 * step before any frame. Logs and counters are passed by reference and must outlive the routine
 * that uses them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

struct RoutineTest : testing_support::EngineFixture {
  Host* host = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    host = W().Create("host")->AddComponent<Host>();
  }
};

// The awaiter and the name are taken by value so they live in the coroutine's own frame;
// references to a caller's temporaries would dangle after the first suspension.
Routine Record(std::vector<std::string>& log, Wait::Awaiter w, std::string name) {
  log.push_back(name + ":start");
  co_await std::move(w);
  log.push_back(name + ":end@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, EachWaitResumesAtTheRightFrame) {
  struct Case {
    const char* name;
    Wait::Awaiter wait;
    long expectedFrame;  // frames run from 1; a wait started before frame 1
  };
  bool flag = false;
  // At 1/60 s a frame, 0.5 s is 30 frames. The condition reads flag by reference, which the loop
  // below sets just before frame 10.
  std::vector<Case> cases = {
      {"next frame", Wait::NextFrame(), 1},
      {"0.5 s game time", Wait::Seconds(0.5), 30},
      {"0.5 s real time", Wait::RealSeconds(0.5), 30},
      {"condition", Wait::Until([&] { return flag; }), 10},
  };
  for (auto& c : cases) {
    // Each case needs a frame count that starts over, since expectedFrame is absolute, and a host
    // made in the restarted world.
    engine::Runtime::Restart();
    host = W().Create("host")->AddComponent<Host>();
    flag = false;
    std::vector<std::string> log;
    host->StartRoutine(Record(log, std::move(c.wait), "r"));
    ASSERT_EQ(log, std::vector<std::string>{"r:start"}) << c.name << ": runs to its first wait at once";
    // The limit of 40 leaves room past frame 30 yet ends the loop if a wait never resumes.
    for (int f = 1; f <= 40 && log.size() < 2; ++f) {
      if (f == 10) flag = true;
      Engine::Frame(1.f / 60.f);
    }
    // Must stop the test on failure, because log[1] is read next. An entry such as "r:end@30"
    // yields 30.
    ASSERT_EQ(log.size(), 2u) << c.name;
    // 30 frames of 1/60 s reach 0.5 s up to rounding: accept one frame late
    long got = std::stol(log[1].substr(log[1].find('@') + 1));
    EXPECT_GE(got, c.expectedFrame) << c.name;
    EXPECT_LE(got, c.expectedFrame + 1) << c.name;
  }
}

TEST_F(RoutineTest, GameTimeStopsAtTimeScaleZeroButRealTimeGoesOn) {
  std::vector<std::string> log;
  host->StartRoutine(Record(log, Wait::Seconds(0.2), "game"));
  host->StartRoutine(Record(log, Wait::RealSeconds(0.2), "real"));
  Time::SetTimeScale(0);
  Frames(30);
  // Two starts and one end: the game-time wait has not moved while the scale is zero.
  ASSERT_EQ(log.size(), 3u);
  // Searching from position 0 makes this a test for the prefix, whatever the frame number after
  // it.
  EXPECT_EQ(log[2].rfind("real:end", 0), 0u);
  Time::SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(log.size(), 4u);
}

Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await Wait::NextFrame();
  }
}

TEST_F(RoutineTest, StopByHandleOwnerDestroyedOrDeactivated) {
  enum How { Handle, Destroyed, Deactivated, ComponentDisabled };
  for (How how : {Handle, Destroyed, Deactivated, ComponentDisabled}) {
    engine::Runtime::Restart();
    host = W().Create("host")->AddComponent<Host>();
    int ticks = 0;
    RoutineHandle h = host->StartRoutine(Forever(ticks));
    Frames(3);
    // One tick at the start plus one for each of three frames.
    EXPECT_EQ(ticks, 4);
    switch (how) {
      case Handle: h.Stop(); break;
      case Destroyed: W().Destroy(host->object()); break;
      case Deactivated: host->obj().SetActive(false); break;
      case ComponentDisabled: host->SetEnabled(false); break;
    }
    Frames(3);
    // Four ticks plus three more frames make 7.
    if (how == ComponentDisabled) {
      // a disabled component keeps its routines; only its object's state ends them
      EXPECT_EQ(ticks, 7);
      EXPECT_TRUE(h.IsRunning());
    } else {
      // Allows one tick beyond the four, as a destroyed object may last until the end of the
      // current frame.
      EXPECT_LE(ticks, 5) << how;
      EXPECT_FALSE(h.IsRunning()) << how;
    }
  }
}

Routine Throws(int& before) {
  ++before;
  // Waiting first makes the exception surface while a frame is being stepped, not inside
  // StartRoutine.
  co_await Wait::NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  Log::Capture cap;
  int before = 0, ticks = 0;
  RoutineHandle bad = host->StartRoutine(Throws(before));
  RoutineHandle good = host->StartRoutine(Forever(ticks));
  Frames(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "boom"));
  // 1 + 3 ticks: the neighbour's exception cost this routine no frame.
  EXPECT_EQ(ticks, 4);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child");
  co_await Wait::Seconds(0.1);
  log.push_back("child done");
}
Routine Parent(std::vector<std::string>& log) {
  co_await Child(log);
  log.push_back("parent after child");
}
Routine WaitOn(RoutineHandle other, std::vector<std::string>& log) {
  co_await other;
  log.push_back("waiter");
}

TEST_F(RoutineTest, AwaitingARoutineOrAHandle) {
  std::vector<std::string> log;
  RoutineHandle parent = host->StartRoutine(Parent(log));
  host->StartRoutine(WaitOn(parent, log));
  Frames(10);
  // "child" is logged while Parent is being started. The waiter comes last because the parent's
  // handle finishes only after its child and its own last line.
  EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent after child", "waiter"}));
}

TEST_F(RoutineTest, StoppingAParentStopsTheRoutineItAwaits) {
  std::vector<std::string> log;
  RoutineHandle parent = host->StartRoutine(Parent(log));
  parent.Stop();
  Frames(10);
  // The child had already run to its wait when Stop was called, so its first line stays but "child
  // done" must not follow.
  EXPECT_EQ(log, std::vector<std::string>{"child"});
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  Log::Capture cap;
  host->obj().SetActive(false);
  int ticks = 0;
  RoutineHandle h = host->StartRoutine(Forever(ticks));
  EXPECT_FALSE(h.IsRunning());
  // Not even the part before the first wait has run.
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "inactive"));
}

}  // namespace
