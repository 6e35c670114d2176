/*
 * Plays a scripted sequence of animation steps on the test figure and checks which animation each
 * track shows as time passes. The scene text puts a figure and a sequence on one object, and the
 * test then only advances whole engine frames and reads the track names. Nothing else touches the
 * figure, so each change of name comes from the sequence or from an animation it queued.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonSequence.h"
#include "tests/platform/skeleton/TinyFigure.h"

namespace engine {
namespace {

class SkeletonSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Runtime::Restart();
    test::PutTinyFigure();
  }
  void TearDown() override { engine::Runtime::Restart(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1 / 60.f);
  }
};

// Steps fire at their times, in time order whatever the listing, and start over after repeatAfter.
TEST_F(SkeletonSequenceTest, StepsRunAtTheirTimesAndRepeat) {
  // The figure must already be stored, since the scene names it by path. The two steps at 0.5
  // share a time: jump is expected after wave, so Set has to run before Add.
  auto t = SceneFile::Parse(R"({"objects":[{"name":"F","components":[
      {"type":"engine::SkeletonAnimation","skeletonData":"skeletons/Tiny"},
      {"type":"engine::SkeletonSequence","repeatAfter":2,"steps":[
        {"at":1,"action":"SetEmpty","track":1,"mix":0},
        {"at":0,"action":"Set","animation":"idle","loop":true},
        {"at":0,"action":"Set","track":1,"animation":"blink","loop":true},
        {"at":0.5,"action":"Set","animation":"wave"},
        {"at":0.5,"action":"Add","animation":"jump","delay":0.2},
        {"at":1.5,"action":"Clear","track":0}]}]}]})",
                            "scenes/Seq.json");
  auto* f = t->Instantiate()->GetComponent<SkeletonAnimation>();
  struct Check {
    int frames;  // to run before the check
    std::string track0, track1;
  };
  // Frame counts add up: 1, 31, 46, 66, 96 and 126 frames, or about 0.02, 0.52, 0.77, 1.1, 1.6 and
  // 2.1 s. By 0.77 s the 0.2 s delay after 0.5 has passed, so jump has replaced wave.
  const Check checks[] = {
      {1, "idle", "blink"}, {30, "wave", "blink"}, {15, "jump", "blink"},
      {20, "jump", ""},     {30, "", ""},          {30, "idle", "blink"},  // 2.1 s: started over
  };
  for (const auto& c : checks) {
    Frames(c.frames);
    EXPECT_EQ(f->CurrentName(0), c.track0) << "after " << c.frames;
    EXPECT_EQ(f->CurrentName(1), c.track1) << "after " << c.frames;
  }
}

}  // namespace
}  // namespace engine
