/*
 * Steps an AnimationState through time and compares its track names, its notices and the Skeleton
 * it poses with numbers worked out by hand. The fixture shares one figure's data between a state
 * and a pose: Update moves time on, and Apply writes the blended result into the pose. The first
 * test is a table of timed actions and checks that reads track names alone, so it poses nothing.
 * The later tests cover mixes, layered tracks, notices, unknown names and replaced data. The pose
 * shows a change only after Apply, so tests that look without letting time pass call it
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "tests/platform/skeleton/TinyFigure.h"

namespace engine {
namespace {

// Small beside the margins in the tests, such as the 0.05 s between a check and the switch it
// looks for, so it doesn't matter in which single step a switch lands.
constexpr float kStep = 0.01f;

class AnimationStateTest : public ::testing::Test {
 protected:
  // Must stay above state, pose and the indices: members are initialised in the order they are
  // declared, and all of those read data.
  std::shared_ptr<SkeletonData> data = test::TinyFigure();
  AnimationState state{data};
  Skeleton pose{data};
  int body = data->FindBone("body"), head = data->FindBone("head"), root = data->FindBone("root");
  int eyes = data->FindSlot("eyes");

  // Runs `seconds` in small steps, then poses.
  void Run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest count. A quotient that lands just under 30
    // for 0.3 s would otherwise be cut to 29 steps.
    int n = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < n; ++i) state.Update(kStep);
    state.Apply(pose);
  }
  // The body's own rotation in degrees as the last Apply left it; after a Set or Clear it is stale
  // until the state is applied again.
  float BodyRotation() const { return pose.bones[body].rotation; }
};

// ---- which animation runs on which track, over time ------------------------------

struct Action {
  float at;
  std::function<void(AnimationState&)> run;
};
struct Check {
  float at;
  int track;
  std::string name;
};
struct TrackCase {
  const char* what;
  // List these by ascending time: the loop looks only at the next action, so an early one placed
  // after a late one would be held back. Checks may come in any order.
  std::vector<Action> actions;
  std::vector<Check> checks;
};

// A positive delay counts from the start of the entry before, while zero or less counts from its
// end: -0.25 after the 1 s jump starts idle at 0.75 s, between the checks at 0.7 and 0.8. For a
// looping entry the end is that of the pass running when the call is made, so a jump queued 2.5 s
// into the 2 s idle starts at 4 s.
TEST_F(AnimationStateTest, TracksSetQueueAndEmpty) {
  // jump lasts 1 s, wave 0.5 s, blink 0.5 s, idle 2 s (looping where asked).
  const TrackCase cases[] = {
      {"set plays and holds the last pose when not looping",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "jump", false); }}},
       {{0.5f, 0, "jump"}, {1.5f, 0, "jump"}, {0.5f, 1, ""}}},
      {"set replaces what plays",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "idle", true); }},
        {0.3f, [](AnimationState& s) { s.SetAnimation(0, "wave", false); }}},
       {{0.2f, 0, "idle"}, {0.4f, 0, "wave"}}},
      {"queue with zero delay starts at the end",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "jump", false); s.AddAnimation(0, "idle", true, 0); }}},
       {{0.95f, 0, "jump"}, {1.05f, 0, "idle"}, {5, 0, "idle"}}},
      {"queue with a negative delay starts that long before the end",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "jump", false); s.AddAnimation(0, "idle", false, -0.25f); }}},
       {{0.7f, 0, "jump"}, {0.8f, 0, "idle"}}},
      {"queue with a positive delay counts from the previous start",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "jump", false); s.AddAnimation(0, "wave", false, 0.3f); }}},
       {{0.25f, 0, "jump"}, {0.35f, 0, "wave"}}},
      {"queue after a looping entry waits for the end of the running pass",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "idle", true); }},
        {2.5f, [](AnimationState& s) { s.AddAnimation(0, "jump", false, 0); }}},
       {{3.9f, 0, "idle"}, {4.1f, 0, "jump"}}},
      {"a chain of queued entries plays in order",
       {{0, [](AnimationState& s) {
          // Each zero delay refers to the entry queued just before, not to the one playing: wave
          // fills 0 to 0.5 s, jump 0.5 to 1.5 s, and blink follows from there.
          s.SetAnimation(0, "wave", false);
          s.AddAnimation(0, "jump", false, 0);
          s.AddAnimation(0, "blink", false, 0);
        }}},
       {{0.45f, 0, "wave"}, {0.55f, 0, "jump"}, {1.45f, 0, "jump"}, {1.55f, 0, "blink"}}},
      {"queue on an empty track waits its positive delay",
       {{0, [](AnimationState& s) { s.AddAnimation(1, "blink", false, 0.5f); }}},
       {{0.45f, 1, ""}, {0.55f, 1, "blink"}}},
      {"queue on an empty track with no delay starts at once",
       {{0, [](AnimationState& s) { s.AddAnimation(2, "blink", false, -1); }}},
       {{0.01f, 2, "blink"}}},
      {"set drops the queue",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "wave", false); s.AddAnimation(0, "jump", false, 0); }},
        {0.2f, [](AnimationState& s) { s.SetAnimation(0, "idle", true); }}},
       {{1, 0, "idle"}, {3, 0, "idle"}}},
      {"the empty animation has no name, with or without a mix",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "idle", true); s.SetAnimation(1, "blink", true); }},
        {1, [](AnimationState& s) { s.SetEmptyAnimation(0, 0.5f); s.SetEmptyAnimation(1, 0); }}},
       {{0.9f, 0, "idle"}, {0.9f, 1, "blink"}, {1.1f, 0, ""}, {1.1f, 1, ""}}},
      {"queued empty animation, then an animation after it",
       {{0, [](AnimationState& s) {
          // The empty entry starts when wave ends at 0.5 s, and blink's 0.3 s counts from that
          // start, not from the end of the 0.2 s mix. Blink therefore begins at 0.8 s, and the
          // track has no name in between.
          s.SetAnimation(1, "wave", false);
          s.AddEmptyAnimation(1, 0.2f, 0);
          s.AddAnimation(1, "blink", false, 0.3f);
        }}},
       {{0.45f, 1, "wave"}, {0.6f, 1, ""}, {0.85f, 1, "blink"}}},
      {"two tracks run at once",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "idle", true); s.SetAnimation(1, "blink", true); }}},
       {{3, 0, "idle"}, {3, 1, "blink"}}},
      {"clearing a track drops its queue",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "wave", false); s.AddAnimation(0, "jump", false, 0); }},
        {0.2f, [](AnimationState& s) { s.ClearTrack(0); }}},
       {{0.3f, 0, ""}, {2, 0, ""}}},
      {"an entry's time scale stretches it and what follows it",
       {{0, [](AnimationState& s) { s.SetAnimation(0, "jump", false)->timeScale = 0.5f; s.AddAnimation(0, "idle", true, 0); }}},
       {{1.9f, 0, "jump"}, {2.1f, 0, "idle"}}},
      {"the state's time scale speeds up every track",
       {{0, [](AnimationState& s) { s.timeScale = 2; s.SetAnimation(0, "jump", false); s.AddAnimation(0, "idle", true, 0); }}},
       {{0.45f, 0, "jump"}, {0.55f, 0, "idle"}}},
  };
  for (const auto& c : cases) {
    // A new state for each case, so queues and time scales can't carry over; only the figure data
    // is shared.
    AnimationState s(data);
    float t = 0;
    size_t nextAction = 0;
    std::vector<Check> checks = c.checks;
    // The cases group some checks by track, as in 0.5, 1.5, 0.5. Sorting a copy lets one index
    // walk through them as time moves on.
    std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.at < b.at; });
    size_t nextCheck = 0;
    // Time stops at the last check, so an action timed after it would not run.
    while (nextCheck < checks.size()) {
      while (nextAction < c.actions.size() && c.actions[nextAction].at <= t + 1e-4f) c.actions[nextAction++].run(s);
      // Checks come after the actions due at the same moment and see their effect. The small
      // tolerance takes up the rounding that gathers in t, which could otherwise push a check one
      // step late.
      while (nextCheck < checks.size() && checks[nextCheck].at <= t + 1e-4f) {
        const Check& k = checks[nextCheck++];
        EXPECT_EQ(s.CurrentName(k.track), k.name) << c.what << ", track " << k.track << " at " << k.at << " s";
      }
      // Advancing last means actions at 0 run before any time has passed, and the check at 0.01 s
      // sees exactly one step.
      s.Update(kStep);
      t += kStep;
    }
  }
}

// ---- poses ----------------------------------------------------------------------------

TEST_F(AnimationStateTest, MixBlendsBothAnimationsAtTheMiddleOfTheMix) {
  state.SetAnimation(0, "lean", true);  // body +30, constant
  Run(0.5f);
  EXPECT_NEAR(BodyRotation(), 30, 1e-4f);
  state.SetAnimation(0, "idle", true);  // default mix 0.2 s
  Run(0.1f);
  // Both key the body: half of lean (30) and half of idle at 0.1 s (1).
  EXPECT_NEAR(state.Current(0)->MixWeight(), 0.5f, 1e-3f);
  // 0.5 * 30 + 0.5 * 1 = 15.5. By the next check idle has run 0.25 s and gives 2.5 on its own,
  // with nothing left of lean.
  EXPECT_NEAR(BodyRotation(), 15.5f, 0.05f);
  Run(0.15f);
  EXPECT_NEAR(BodyRotation(), 2.5f, 1e-3f);  // mix over: idle alone
}

TEST_F(AnimationStateTest, ValuesKeyedByOnlyOneSideBlendWithTheRestPose) {
  // Lean has no key for the head and grow none for the body, so each value blends with rest. The
  // head gets 1 + 0.5 * 0.6 = 1.3, and the body gets half of 30.
  state.SetAnimation(0, "grow", true);  // head scale 1 -> 2 (x) over 1 s
  Run(0.5f);
  state.SetAnimation(0, "lean", true);  // mix 0.2 s
  Run(0.1f);
  // The fading grow (1.6 at 0.6 s) keeps half its effect; lean comes in by half.
  EXPECT_NEAR(pose.bones[head].scaleX, 1.3f, 0.01f);
  EXPECT_NEAR(BodyRotation(), 15, 0.05f);
  Run(0.2f);
  EXPECT_NEAR(pose.bones[head].scaleX, 1, 1e-5f);
  EXPECT_NEAR(BodyRotation(), 30, 1e-4f);
}

TEST_F(AnimationStateTest, PairMixesDefaultMixAndOverrides) {
  // The figure's data lists only idle to jump; the reverse direction falls back to the default of
  // 0.2 s.
  EXPECT_FLOAT_EQ(state.Mix("idle", "jump"), 0.4f);
  EXPECT_FLOAT_EQ(state.Mix("jump", "idle"), 0.2f);  // one direction only
  state.SetMix("jump", "idle", 0);
  EXPECT_FLOAT_EQ(state.Mix("jump", "idle"), 0);
  state.SetAnimation(0, "jump", false);
  Run(0.5f);
  state.SetAnimation(0, "idle", true);
  // No Update comes between the change and this Apply, so the root can be at rest only if the jump
  // stopped contributing at once.
  state.Apply(pose);
  EXPECT_NEAR(pose.bones[root].y, 0, 1e-5f);  // no mix: jump gone at once
  // Drops the 0 set above, which brings the default back for this pair.
  state.ResetMixes();
  EXPECT_FLOAT_EQ(state.Mix("jump", "idle"), 0.2f);
}

TEST_F(AnimationStateTest, EmptyAnimationFadesTheTrackOutOrStopsItAtOnce) {
  state.SetAnimation(0, "lean", true);
  Run(0.2f);
  // Half of the 0.5 s mix leaves half of 30. The next 0.3 s goes past its end, so the body must be
  // exactly at rest and not merely close to it.
  state.SetEmptyAnimation(0, 0.5f);
  Run(0.25f);
  EXPECT_NEAR(BodyRotation(), 15, 0.05f);
  Run(0.3f);
  EXPECT_NEAR(BodyRotation(), 0, 1e-5f);
  // From empty, a new animation fades in over the default mix.
  state.SetAnimation(0, "lean", true);
  Run(0.1f);
  EXPECT_NEAR(BodyRotation(), 15, 0.05f);
  state.SetEmptyAnimation(0, 0);
  state.Apply(pose);
  EXPECT_NEAR(BodyRotation(), 0, 1e-5f);
}

TEST_F(AnimationStateTest, HigherTracksOverrideOnlyWhatTheyKey) {
  state.SetAnimation(0, "lean", true);
  state.SetAnimation(1, "blink", true);  // eyes only
  Run(0.1f);
  EXPECT_NEAR(BodyRotation(), 30, 1e-4f);
  EXPECT_EQ(pose.slotAttachments[eyes], data->FindAttachment("eyes_closed"));
  Run(0.2f);  // 0.3 s into blink
  EXPECT_EQ(pose.slotAttachments[eyes], data->FindAttachment("eyes_open"));
  // Alpha blends this track over the result of the tracks below it, not over the rest pose: 30 +
  // 0.5 * (10 - 30) = 20. From rest it would give 5.
  state.SetAnimation(2, "idle", true)->alpha = 0.5f;  // body too, at half strength
  Run(1);
  // Idle at 1 s is 10: half-way from lean's 30.
  EXPECT_NEAR(BodyRotation(), 20, 0.05f);
  state.ClearTrack(2);
  state.Apply(pose);
  EXPECT_NEAR(BodyRotation(), 30, 1e-4f);
}

TEST_F(AnimationStateTest, SlotColourAndRestPoseComeBackWhenNothingKeysThem) {
  state.SetAnimation(0, "fade", false);
  Run(0.5f);
  Color c = pose.slotColors[data->FindSlot("head")];
  EXPECT_NEAR(c.g, 0.5f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
  state.ClearTracks();
  state.Apply(pose);
  // The extra parentheses keep the macro from splitting the braces at their commas. The eyes are
  // checked too because their rest colour is half transparent: a reset to plain white would pass
  // for the head and fail for them.
  EXPECT_EQ(pose.slotColors[data->FindSlot("head")], (Color{1, 1, 1, 1}));
  EXPECT_NEAR(pose.slotColors[eyes].a, 128 / 255.f, 1e-6f);
}

// ---- notices -----------------------------------------------------------------------

TEST_F(AnimationStateTest, NoticesStartCompleteEachLoopAndEnd) {
  std::vector<std::string> log;
  state.onStart = [&](TrackEntry& e) { log.push_back("start " + e.Name()); };
  state.onComplete = [&](TrackEntry& e) { log.push_back("complete " + e.Name()); };
  state.onEnd = [&](TrackEntry& e) { log.push_back("end " + e.Name()); };
  auto wave = state.SetAnimation(0, "wave", true);  // 0.5 s a pass
  // Passes end at 0.5, 1.0 and 1.5 s. The mix that follows takes wave to 1.8 s at most, short of a
  // fourth pass, so the log holds three completes.
  Run(1.6f);
  EXPECT_EQ(wave->CompleteCount(), 3);
  auto jump = state.SetAnimation(0, "jump", false);  // mixes 0.2 s: wave ends when the mix is over
  EXPECT_FALSE(wave->HasEnded());
  Run(0.3f);
  EXPECT_TRUE(wave->HasEnded());
  Run(3);
  EXPECT_EQ(jump->CompleteCount(), 1);  // once, however long it holds its end
  EXPECT_FALSE(jump->HasEnded());
  // With a delay of 5 s idle is still waiting when the track is cleared. It gets an end notice
  // without a start, and it gets it before the jump that was playing.
  auto queued = state.AddAnimation(0, "idle", true, 5);
  state.ClearTrack(0);
  EXPECT_TRUE(queued->HasEnded());
  EXPECT_FALSE(queued->HasStarted());
  EXPECT_EQ(log, (std::vector<std::string>{"start wave", "complete wave", "complete wave", "complete wave", "start jump",
                                           "end wave", "complete jump", "end idle", "end jump"}));
}

TEST_F(AnimationStateTest, ListenersMaySetAnimationsWhileNoticesAreDelivered) {
  auto wave = state.SetAnimation(0, "wave", false);
  int completes = 0;
  // Replaces the very entry whose notice is being delivered, from inside Update. The count shows
  // that wave, though still mixing out afterwards, doesn't complete a second time.
  wave->onComplete = [&](TrackEntry&) {
    ++completes;
    state.SetAnimation(0, "lean", true);
  };
  Run(0.6f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(state.CurrentName(0), "lean");
}

TEST_F(AnimationStateTest, MissingNameIsAWarningAndChangesNothing) {
  auto idle = state.SetAnimation(0, "idle", true);
  Log::Capture capture;
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "dance", true, 0), nullptr);
  EXPECT_EQ(capture.Count("dance doesn't exists for TinyFigure"), 2);
  EXPECT_EQ(state.Current(0), idle);
  EXPECT_FALSE(idle->HasEnded());
  // Runs past the end of idle's 2 s pass, where an entry queued with zero delay would have taken
  // over.
  Run(2.5f);
  EXPECT_EQ(state.CurrentName(0), "idle");  // nothing was queued either
  EXPECT_EQ(state.SetAnimation(-1, "idle", true), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "track -1"));
}

TEST_F(AnimationStateTest, ReplacingDataEndsEveryEntryAndTakesItsMixes) {
  auto idle = state.SetAnimation(0, "idle", true);
  state.SetMix("idle", "jump", 0);
  Run(0.5f);
  auto other = test::TinyFigure();
  // The old data gives 0.4 for idle to jump and the call above sets 0. With an empty table and a
  // default of 0.7, the last check fails if either of them survives.
  other->mixes.clear();
  other->defaultMix = 0.7f;
  state.SetData(other);
  EXPECT_TRUE(idle->HasEnded());
  EXPECT_EQ(state.CurrentName(0), "");
  EXPECT_FLOAT_EQ(state.Mix("idle", "jump"), 0.7f);
}

}  // namespace
}  // namespace engine
