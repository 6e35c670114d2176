#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/asset/Assets.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonFile.h"

namespace engine {
namespace {

// A figure with one bone and two animations of 1 s: "beat" with events at 0,
// 0.25 and at its very end, "quiet" with none.
std::shared_ptr<SkeletonData> EventFigure() {
  return SkeletonFile::ParseText(R"({"format":"pello-skeleton","version":1,"bones":[{"name":"root"}],
    "animations":{
      "beat":{"duration":1,"events":[{"name":"start","time":0},{"name":"step","time":0.25,"int":3,"float":0.5,"string":"left"},
                                      {"name":"end","time":1}]},
      "quiet":{"duration":1}}})",
                                 "skeletons/Events.skel.json");
}

struct Heard {
  std::string name;
  int pass;  // the entry's completed passes when it was heard
};

class AnimationEventTest : public ::testing::Test {
 protected:
  std::shared_ptr<SkeletonData> data = EventFigure();
  AnimationState state{data};
  std::vector<Heard> heard;

  void Listen() {
    state.onEvent = [this](TrackEntry& e, const Animation::Event& ev) { heard.push_back({ev.name, e.CompleteCount()}); };
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (const auto& h : heard) n.push_back(h.name);
    return n;
  }
  void Steps(float seconds, float step) {
    int n = static_cast<int>(seconds / step + 0.5f);
    for (int i = 0; i < n; ++i) state.Update(step);
  }
};

TEST_F(AnimationEventTest, TheFileReadsEventsAndRefusesBrokenOnes) {
  const Animation* beat = data->FindAnimation("beat");
  ASSERT_NE(beat, nullptr);
  ASSERT_EQ(beat->events.size(), 3u);
  EXPECT_EQ(beat->events[1].name, "step");
  EXPECT_FLOAT_EQ(beat->events[1].time, 0.25f);
  EXPECT_EQ(beat->events[1].intValue, 3);
  EXPECT_FLOAT_EQ(beat->events[1].floatValue, 0.5f);
  EXPECT_EQ(beat->events[1].stringValue, "left");

  // Without a duration the last event sets it.
  auto d = SkeletonFile::ParseText(
      R"({"format":"pello-skeleton","version":1,"bones":[{"name":"root"}],"animations":{"a":{"events":[{"name":"x","time":0.7}]}}})",
      "skeletons/E.skel.json");
  EXPECT_FLOAT_EQ(d->FindAnimation("a")->duration, 0.7f);

  struct Bad {
    const char* events;
    const char* message;
  };
  const Bad cases[] = {
      {R"([{"time":0.1}])", "animations.a.events[0]: missing \"name\""},
      {R"([{"name":"x"}])", "animations.a.events[0]: missing \"time\""},
      {R"([{"name":"x","time":-1}])", "animations.a.events[0].time: must not be negative"},
      {R"([{"name":"x","time":0.5},{"name":"y","time":0.2}])", "animations.a.events[1].time: events must be sorted by time"},
      {R"([{"name":"x","time":0.5,"colour":1}])", "animations.a.events[0]: unknown key 'colour'"},
      {R"([{"name":"x","time":0.5,"int":1.5}])", "animations.a.events[0].int: expected a whole number"},
      {R"([{"name":"x","time":2}])", "animations.a.events: an event lies after the animation's duration"},
  };
  for (const auto& c : cases) {
    std::string text = std::string(R"({"format":"pello-skeleton","version":1,"bones":[{"name":"root"}],"animations":{"a":{)") +
                       (std::string(c.message).find("duration") != std::string::npos ? R"("duration":1,)" : "") +
                       R"("events":)" + c.events + "}}}";
    try {
      SkeletonFile::ParseText(text, "skeletons/Bad.skel.json");
      ADD_FAILURE() << "accepted " << c.events;
    } catch (const LoadError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("skeletons/Bad.skel.json: ") + c.message) << c.events;
    }
  }
}

TEST_F(AnimationEventTest, EventsComeWhenThePlayheadPassesThem) {
  Listen();
  struct Case {
    const char* what;
    bool loop;
    float seconds, step;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"small steps, once through", false, 1.5f, 0.01f, {"start", "step", "end"}},
      {"not looping: nothing more once the end holds", false, 3.f, 0.1f, {"start", "step", "end"}},
      {"the first update brings the event at 0", false, 0.01f, 0.01f, {"start"}},
      {"not yet at 0.25", false, 0.2f, 0.1f, {"start"}},
      {"one update skips over all of them", false, 0.f, 0.f, {}},  // filled below
      {"looping: every pass again", true, 2.5f, 0.05f, {"start", "step", "end", "start", "step", "end", "start", "step"}},
      {"looping, one frame over two passes", true, 0.f, 0.f, {}},  // filled below
  };
  for (const auto& c : cases) {
    heard.clear();
    state.ClearTracks();
    state.SetAnimation(0, "beat", c.loop);
    if (std::string(c.what) == "one update skips over all of them") {
      state.Update(5);
      EXPECT_EQ(Names(), (std::vector<std::string>{"start", "step", "end"})) << c.what;
      continue;
    }
    if (std::string(c.what) == "looping, one frame over two passes") {
      state.Update(0.1f);  // start
      state.Update(2.2f);  // 0.1 -> 2.3: step, end, start, step, end, start, step
      EXPECT_EQ(Names(), (std::vector<std::string>{"start", "step", "end", "start", "step", "end", "start", "step"})) << c.what;
      continue;
    }
    Steps(c.seconds, c.step);
    EXPECT_EQ(Names(), c.expected) << c.what;
  }
}

TEST_F(AnimationEventTest, EachEventOnceAtPassBoundariesInOrderWithCompletion) {
  // Steps that land exactly on the pass boundary: the end event comes once, before the
  // next pass's start, and belongs to the pass it ends.
  Listen();
  state.SetAnimation(0, "beat", true);
  Steps(3.0f, 0.25f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"start", "step", "end", "start", "step", "end", "start", "step", "end"}));
  // The pass counter the listener saw rises with the completions.
  ASSERT_EQ(heard.size(), 9u);
  EXPECT_EQ(heard[2].pass, 1);
  EXPECT_EQ(heard[5].pass, 2);
}

TEST_F(AnimationEventTest, EntryListenersTimeScaleQueuesAndFadingEntries) {
  std::vector<std::string> own;
  Listen();
  // A queued entry's events start with it; time carried over from the previous entry counts.
  auto q = state.SetAnimation(0, "quiet", false);
  auto b = state.AddAnimation(0, "beat", false, 0);
  b->onEvent = [&](TrackEntry&, const Animation::Event& ev) { own.push_back(ev.name); };
  state.Update(0.9f);
  EXPECT_TRUE(Names().empty());
  state.Update(0.4f);  // beat runs 0.3 s: start, step
  EXPECT_EQ(own, (std::vector<std::string>{"start", "step"}));
  EXPECT_EQ(Names(), own);  // the state's listener after the entry's own

  // The entry's time scale: half speed reaches 0.25 after 0.5 s.
  heard.clear();
  auto e = state.SetAnimation(0, "beat", false);
  e->timeScale = 0.5f;
  state.Update(0.4f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"start"}));
  state.Update(0.2f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"start", "step"}));

  // An entry fading out under a replacement sends nothing more.
  heard.clear();
  state.SetMix("beat", "quiet", 2.f);
  state.SetAnimation(0, "quiet", false);
  state.Update(1.f);  // beat would have passed its end during the fade
  EXPECT_TRUE(Names().empty());

  // A listener that clears the track stops the rest of that update's events.
  heard.clear();
  state.onEvent = [this](TrackEntry&, const Animation::Event& ev) {
    heard.push_back({ev.name, 0});
    state.ClearTrack(0);
  };
  state.SetAnimation(0, "beat", false);
  state.Update(2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"start"}));
}

}  // namespace
}  // namespace engine
