/*
 * Checks the path from skeleton text to posed bones: SkeletonFile::ParseText builds SkeletonData
 * or throws a LoadError, Animation::Sample reads values from its timelines, and Skeleton turns its
 * bones into world transforms and slot quads. The tiny figure supplies known numbers for reading,
 * sampling and posing, while short inline texts cover defaults and errors. The last test sends the
 * skeletons found in the assets through the same parser and then through Assets::Load.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/asset/Assets.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonFile.h"
#include "tests/platform/skeleton/TinyFigure.h"

namespace engine {
namespace {

// Bones, slots and attachments refer to one another by index, so the checks go through the Find
// functions and don't depend on the order in which the file lists them.
TEST(SkeletonFileTest, ReadsTheTinyFigure) {
  auto d = test::TinyFigure();
  EXPECT_EQ(d->name, "TinyFigure");
  ASSERT_EQ(d->bones.size(), 4u);
  EXPECT_EQ(d->bones[d->FindBone("head")].parent, d->FindBone("body"));
  EXPECT_FLOAT_EQ(d->bones[d->FindBone("arm")].rotation, -90);
  EXPECT_FLOAT_EQ(d->bones[d->FindBone("body")].length, 1);
  // Drawn by order, not by listing: the arm is listed second but drawn first.
  std::vector<std::string> order;
  // drawOrder holds slot indices from back to front, which puts the eyes last, over the head.
  for (int s : d->drawOrder) order.push_back(d->slots[s].name);
  EXPECT_EQ(order, (std::vector<std::string>{"arm", "body", "head", "eyes"}));
  const auto& eyes = d->slots[d->FindSlot("eyes")];
  EXPECT_EQ(eyes.attachment, d->FindAttachment("eyes_open"));
  EXPECT_NEAR(eyes.color.a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(d->attachments[d->FindAttachment("arm")].sprite, "art/test/blue.png");
  // Durations: given, or the last key of any timeline.
  EXPECT_FLOAT_EQ(d->FindAnimation("idle")->duration, 2);
  EXPECT_FLOAT_EQ(d->FindAnimation("jump")->duration, 1);
  EXPECT_FLOAT_EQ(d->FindAnimation("wave")->duration, 0.5f);
  EXPECT_FLOAT_EQ(d->FindAnimation("blink")->duration, 0.5f);
  EXPECT_EQ(d->FindAnimation("nope"), nullptr);
  EXPECT_FLOAT_EQ(d->defaultMix, 0.2f);
  // Pairs are keyed by from and to in that order; at() throws when the pair is absent, which fails
  // the test as well.
  EXPECT_FLOAT_EQ((d->mixes.at({"idle", "jump"})), 0.4f);
}

TEST(SkeletonFileTest, NameDefaultsToTheFileName) {
  // One bone is enough for a valid file: slots, attachments, animations and mixes may be left out.
  // The name loses both the folder and the whole .skel.json ending, not just .json.
  auto d = SkeletonFile::ParseText(R"({"format":"pello-skeleton","version":1,"bones":[{"name":"root"}]})",
                                   "skeletons/Wolf.skel.json");
  EXPECT_EQ(d->name, "Wolf");
  EXPECT_TRUE(d->animations.empty());
}

TEST(SkeletonFileTest, BrokenFilesNameTheFileAndThePlace) {
  // A valid beginning left open after its last comma: each case that uses it adds the final key
  // and the closing brace. It provides the bones root and arm, the attachment a and the slot s, so
  // an error can only come from what the case adds.
  const std::string head = R"({"format":"pello-skeleton","version":1,"bones":[{"name":"root"},{"name":"arm","parent":"root"}],)"
                           R"("attachments":[{"name":"a","sprite":"art/a.svg","width":1,"height":1}],"slots":[{"name":"s","bone":"arm"}],)";
  struct Case {
    std::string text, message;
  };
  // Each text breaks one rule, so that the message can be tied to it. Messages give the path to
  // the fault with indices for lists and names for maps, as in bones[1].parent or
  // animations.a.bones.arm; a second key at time 0 is reported at rotate[1], the key that fails to
  // increase.
  const Case cases[] = {
      {R"({"format":"other","version":1,"bones":[{"name":"r"}]})", "format: expected \"pello-skeleton\""},
      {R"({"format":"pello-skeleton","version":2,"bones":[{"name":"r"}]})", "version: expected 1"},
      {R"({"format":"pello-skeleton","version":1,"bones":[]})", "bones: a skeleton needs at least one bone"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r"}],"colour":1})", "unknown key 'colour'"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r"},{"name":"b","parent":"c"}]})",
       "bones[1].parent: no earlier bone named 'c'"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r"},{"name":"r","parent":"r"}]})",
       "bones[1]: a second bone named 'r'"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r","x":"1"}]})", "bones[0].x: expected a number"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r"}],"attachments":[{"name":"a","sprite":"../x.svg","width":1,"height":1}]})",
       "attachments[0].sprite: the path must stay inside the assets folder"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r"}],"attachments":[{"name":"a","sprite":"art/a.svg","width":0,"height":1}]})",
       "attachments[0]: width and height must be positive"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r","attachment":"x"}]})",
       "slots[0].attachment: no attachment named 'x'"},
      {R"({"format":"pello-skeleton","version":1,"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r","color":"#12345"}]})",
       "slots[0].color: expected a colour"},
      {head + R"("animations":{"a":{"bones":{"arm":{"rotate":[{"time":0,"value":1},{"time":0,"value":2}]}}}}})",
       "animations.a.bones.arm.rotate[1].time: key times must increase"},
      {head + R"("animations":{"a":{"bones":{"arm":{"rotate":[{"time":0,"value":"x"}]}}}}})",
       "animations.a.bones.arm.rotate[0].value: expected a number"},
      {head + R"("animations":{"a":{"bones":{"leg":{"rotate":[{"time":0,"value":1}]}}}}})",
       "animations.a.bones.leg: no bone named 'leg'"},
      {head + R"("animations":{"a":{"bones":{"arm":{"turn":[{"time":0,"value":1}]}}}}})",
       "animations.a.bones.arm: unknown key 'turn'"},
      {head + R"("animations":{"a":{"bones":{"arm":{"rotate":[{"time":0,"value":1,"curve":[2,0,0.5,1]}]}}}}})",
       "rotate[0].curve: cx1 and cx2 must lie in 0..1"},
      {head + R"("animations":{"a":{"bones":{"arm":{"rotate":[{"time":0,"value":1,"curve":"smooth"}]}}}}})",
       "rotate[0].curve: expected \"linear\", \"stepped\""},
      {head + R"("animations":{"a":{"slots":{"s":{"attachment":[{"time":0,"name":"b"}]}}}}})",
       "animations.a.slots.s.attachment[0].name: no attachment named 'b'"},
      {head + R"("animations":{"a":{"slots":{"s":{"attachment":[{"time":0,"name":"a","curve":"linear"}]}}}}})",
       "attachment[0].curve: attachment keys are always stepped"},
      {head + R"("animations":{"a":{"duration":-1}}})", "animations.a.duration: must not be negative"},
      {head + R"("mix":{"pairs":[{"from":"a","to":"b","duration":1}]},"animations":{"a":{}}})",
       "mix.pairs: no animation named 'b'"},
      {"{ not json", "not valid JSON"},
  };
  for (const auto& c : cases) {
    try {
      SkeletonFile::ParseText(c.text, "skeletons/Bad.skel.json");
      // Records the failure without leaving the loop, so one text accepted by mistake doesn't hide
      // the results of the rest.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LoadError& e) {
      std::string m = e.what();
      // rfind with position 0 can match only at the start, so the message must begin with the
      // file's path; the wanted text may stand anywhere after it.
      EXPECT_EQ(m.rfind("skeletons/Bad.skel.json: ", 0), 0u) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << "got: " << m << "\nwanted: " << c.message;
    }
  }
}

// Sampling with the three interpolations, before the first and after the last key.
TEST(SkeletonFileTest, TimelinesSampleLinearSteppedAndBezier) {
  auto d = test::TinyFigure();
  struct Case {
    const char* animation;
    float time;
    int component;  // of the first timeline's values
    float want;
  };
  // Times outside the keys hold the nearest key and don't wrap: idle at 3 s gives its last value,
  // 0, where looping over 2 s would give the 10 found at 1 s. In jump the eased stretch lasts 0.5
  // s, so the time fraction 0.6875 falls at 0.34375 s.
  const Case cases[] = {
      {"idle", 0.5f, 0, 5},      {"idle", 1.5f, 0, 5},      {"idle", 1, 0, 10},
      {"idle", -1, 0, 0},        {"idle", 3, 0, 0},
      {"wave", 0.49f, 0, 0},     {"wave", 0.5f, 0, 90},  // stepped: holds, then the last key
      // Bézier (0.5, 0, 1, 1): at u = 1/2 the time fraction is 0.6875 and the value fraction 0.5.
      {"jump", 0.34375f, 1, 0.5f}, {"jump", 0.75f, 1, 0.5f},
      {"grow", 0.5f, 0, 1.5f},   {"grow", 0.5f, 1, 2},
      {"fade", 0.25f, 1, 0.75f}, {"fade", 0.25f, 3, 0.75f},
  };
  for (const auto& c : cases) {
    const auto& tl = d->FindAnimation(c.animation)->timelines.at(0);
    // Four floats hold the widest value, a colour, whose green and alpha are components 1 and 3. A
    // move or scale uses the first two and a rotation only the first.
    float v[4] = {};
    Animation::Sample(tl, c.time, v);
    EXPECT_NEAR(v[c.component], c.want, 1e-4f) << c.animation << " at " << c.time;
  }
  // A Bézier that is not the straight line differs from linear in the middle.
  float lin[4], bz[4];
  const float straight[4] = {0.25f, 0.25f, 0.75f, 0.75f}, easeIn[4] = {0.5f, 0, 1, 1};
  // Control points on the diagonal make time and value equal, so 0.3 must come back as 0.3. For
  // the ease-in curve u = 0.2 gives a time of 0.296 and a value of 0.104, well under the limit of
  // 0.2.
  lin[0] = Animation::BezierEase(0.3f, straight);
  bz[0] = Animation::BezierEase(0.3f, easeIn);
  EXPECT_NEAR(lin[0], 0.3f, 1e-4f);
  EXPECT_LT(bz[0], 0.2f);
}

TEST(SkeletonFileTest, BoneTransformsFollowTheirParents) {
  auto d = test::TinyFigure();
  Skeleton s(d);
  int body = d->FindBone("body"), arm = d->FindBone("arm"), head = d->FindBone("head");
  // Rest: the arm hangs from the body at (0.7, 1.5), its x axis pointing down.
  Vec2 armAt = s.BoneWorld()[arm].Apply({0, 0}), armTip = s.BoneWorld()[arm].Apply({0.6f, 0});
  EXPECT_NEAR(armAt.x, 0.7f, 1e-5f);
  EXPECT_NEAR(armAt.y, 1.5f, 1e-5f);
  EXPECT_NEAR(armTip.x, 0.7f, 1e-5f);
  EXPECT_NEAR(armTip.y, 0.9f, 1e-5f);
  // Turning the body a quarter anticlockwise carries head and arm with it.
  s.bones[body].rotation = 90;
  s.bones[body].scaleX = 2;
  // Carries the edited body values into the world transforms read below. Scale applies before
  // rotation: the arm sits at (0.7, 0.5) from the body, stretches to (1.4, 0.5), turns to (-0.5,
  // 1.4) and, with the body at (0, 1), lands on (-0.5, 2.4).
  s.UpdateWorld();
  Vec2 headAt = s.BoneWorld()[head].Apply({0, 0});
  EXPECT_NEAR(headAt.x, -1, 1e-5f);
  EXPECT_NEAR(headAt.y, 1, 1e-5f);
  armAt = s.BoneWorld()[arm].Apply({0, 0});
  EXPECT_NEAR(armAt.x, -0.5f, 1e-5f);
  EXPECT_NEAR(armAt.y, 2.4f, 1e-5f);
  // The slot quad is the attachment's rectangle on its bone.
  Affine q;
  ASSERT_TRUE(s.SlotQuad(d->FindSlot("head"), q));
  // The image's centre lies 0.5 above the head bone in the bone's own axes. After the quarter turn
  // that offset points left, from (-1, 1) to (-1.5, 1).
  Vec2 centre = q.Apply({0, 0});
  EXPECT_NEAR(centre.x, -1.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 1, 1e-5f);
  // An index of -1 means the slot shows nothing; SlotQuad then returns false, and callers must not
  // use the quad.
  s.slotAttachments[d->FindSlot("head")] = -1;
  EXPECT_FALSE(s.SlotQuad(d->FindSlot("head"), q));
}

// Every figure shipped under assets/skeletons reads, and its sprites exist.
TEST(SkeletonFileTest, EveryShippedSkeletonLoads) {
  for (const std::string& path : Assets::List("skeletons", {SkeletonFile::kExtension})) {
    auto text = Assets::ReadText(path);
    ASSERT_TRUE(text) << path;
    // Stays null when parsing throws. EXPECT_NO_THROW records the failure and carries on, and the
    // check below skips to the next file instead of using a null pointer.
    std::shared_ptr<SkeletonData> d;
    EXPECT_NO_THROW(d = SkeletonFile::ParseText(*text, path)) << path;
    if (!d) continue;
    for (const auto& a : d->attachments) EXPECT_TRUE(Assets::Exists(a.sprite)) << path << ": " << a.sprite;
    // Assets are loaded by name without the ending, and .skel.json is ten characters long; a
    // change of extension must change this number too.
    EXPECT_NE(Assets::Load<SkeletonData>(path.substr(0, path.size() - 10)), nullptr) << path;
  }
}

}  // namespace
}  // namespace engine
