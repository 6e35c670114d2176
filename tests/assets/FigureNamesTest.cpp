// The figures the game shows (the four children, the wolf, the tutorial hand)
// carry every animation that the game code and the scenes ask them for, as
// listed in skeletons/animation-names.json, and every picture they hang on
// their bones exists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/asset/Assets.h"
#include "platform/core/Field.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonFile.h"

namespace engine {
namespace {

struct Wanted {
  std::string name;
  int track = 0;
};

struct Group {
  std::string group;
  std::vector<std::string> figures;
  std::vector<Wanted> animations;
};

std::vector<Group> Groups() {
  std::vector<Group> out;
  auto text = Assets::ReadText("skeletons/animation-names.json");
  if (!text) return out;
  Json j = Json::parse(*text);
  for (const auto& g : j.at("groups")) {
    Group group;
    group.group = g.at("group").get<std::string>();
    for (const auto& f : g.at("figures")) group.figures.push_back(f.get<std::string>());
    for (const auto& a : g.at("animations"))
      group.animations.push_back({a.at("name").get<std::string>(), a.at("track").get<int>()});
    out.push_back(std::move(group));
  }
  return out;
}

std::shared_ptr<SkeletonData> Figure(const std::string& name) {
  return Assets::Load<SkeletonData>("skeletons/" + name);
}

// The bones a name's animation keys (any timeline).
std::set<std::string> KeyedBones(const SkeletonData& d, const Animation& a) {
  std::set<std::string> out;
  for (const auto& t : a.timelines) {
    const bool boneTimeline = t.property == Animation::Property::Rotate ||
                              t.property == Animation::Property::Translate || t.property == Animation::Property::Scale;
    if (boneTimeline) out.insert(d.bones[t.target].name);
  }
  return out;
}

TEST(FigureNames, TheListNamesEveryFigureOnce) {
  const auto groups = Groups();
  ASSERT_FALSE(groups.empty()) << "skeletons/animation-names.json is missing or empty";
  std::set<std::string> seen;
  for (const auto& g : groups) {
    EXPECT_FALSE(g.animations.empty()) << g.group;
    for (const auto& f : g.figures) EXPECT_TRUE(seen.insert(f).second) << f << " is listed twice";
  }
  for (const char* f : {"Pello", "Odrin", "Mina", "Bastel", "Wolf", "Hand"}) EXPECT_TRUE(seen.count(f)) << f;
}

TEST(FigureNames, EveryFigureHasEveryAnimationItIsAskedFor) {
  for (const auto& g : Groups()) {
    for (const auto& f : g.figures) {
      auto d = Figure(f);
      ASSERT_NE(d, nullptr) << "skeletons/" << f << " does not load";
      EXPECT_EQ(d->name, f);
      for (const auto& w : g.animations) {
        const Animation* a = d->FindAnimation(w.name);
        EXPECT_NE(a, nullptr) << f << " has no animation \"" << w.name << "\"";
        if (a) {
          EXPECT_GT(a->duration, 0.0f) << f << ": " << w.name;
        }
      }
    }
  }
}

TEST(FigureNames, EveryAttachmentPictureExists) {
  for (const auto& g : Groups()) {
    for (const auto& f : g.figures) {
      auto d = Figure(f);
      if (!d) continue;  // reported above
      for (const auto& a : d->attachments)
        EXPECT_TRUE(Assets::Exists(a.sprite)) << f << ": attachment " << a.name << " shows missing " << a.sprite;
    }
  }
}

// Faces and other upper-track animations play over a body animation: keying
// the body, the legs or the root would freeze the body track under them.
TEST(FigureNames, UpperTrackAnimationsLeaveTheBodyAlone) {
  const std::set<std::string> bodyBones = {"root", "body", "leg_l", "leg_r", "ankle_l", "ankle_r"};
  for (const auto& g : Groups()) {
    for (const auto& f : g.figures) {
      auto d = Figure(f);
      if (!d) continue;
      for (const auto& w : g.animations) {
        const Animation* a = d->FindAnimation(w.name);
        if (!a || w.track == 0) continue;
        for (const auto& b : KeyedBones(*d, *a))
          EXPECT_FALSE(bodyBones.count(b)) << f << ": \"" << w.name << "\" (track " << w.track << ") keys " << b;
      }
    }
  }
}

// Every figure with eyes blinks in its resting loop.
TEST(FigureNames, IdlesBlink) {
  for (const char* f : {"Pello", "Odrin", "Mina", "Bastel", "Wolf"}) {
    auto d = Figure(f);
    ASSERT_NE(d, nullptr) << f;
    const Animation* idle = d->FindAnimation("idle");
    ASSERT_NE(idle, nullptr) << f;
    const int eyes = d->FindSlot("eyes");
    const int closed = d->FindAttachment("eyes_closed");
    ASSERT_GE(eyes, 0) << f;
    ASSERT_GE(closed, 0) << f;
    bool blinks = false;
    for (const auto& t : idle->timelines)
      if (t.property == Animation::Property::Attachment && t.target == eyes)
        for (float v : t.values) blinks = blinks || static_cast<int>(v) == closed;
    EXPECT_TRUE(blinks) << f << "'s idle never closes the eyes";
  }
}

// A face played on track 1 over a body animation on track 0 shows its mouth
// and brows while the body keeps moving exactly as it would alone.
TEST(FigureNames, FacesShowOverABodyThatKeepsMoving) {
  struct Case {
    const char* face;
    const char* mouth;
    const char* brows;
  };
  const Case cases[] = {{"face_happy", "mouth_happy", "brows_normal"},
                        {"face_normal", "mouth_normal", "brows_normal"},
                        {"face_bad", "mouth_sad", "brows_sad"},
                        {"face_surprise", "mouth_surprise", "brows_surprise"},
                        {"face_angry", "mouth_angry", "brows_angry"}};
  for (const char* f : {"Pello", "Odrin", "Mina", "Bastel", "Wolf"}) {
    auto d = Figure(f);
    ASSERT_NE(d, nullptr) << f;
    const int mouth = d->FindSlot("mouth"), browsSlot = d->FindSlot("brows"), body = d->FindBone("body");
    ASSERT_GE(mouth, 0) << f;
    ASSERT_GE(browsSlot, 0) << f;
    ASSERT_GE(body, 0) << f;
    for (const Case& c : cases) {
      // "sad" keys a sad mouth of its own: the face on top must win.
      AnimationState alone(d), layered(d);
      alone.SetAnimation(0, "sad", true);
      layered.SetAnimation(0, "sad", true);
      ASSERT_NE(layered.SetAnimation(1, c.face, false), nullptr) << f << ": " << c.face;
      alone.Update(0.7f);
      layered.Update(0.7f);
      Skeleton a(d), b(d);
      alone.Apply(a);
      layered.Apply(b);
      EXPECT_EQ(b.slotAttachments[mouth], d->FindAttachment(c.mouth)) << f << ": " << c.face;
      EXPECT_EQ(b.slotAttachments[browsSlot], d->FindAttachment(c.brows)) << f << ": " << c.face;
      EXPECT_FLOAT_EQ(b.bones[body].rotation, a.bones[body].rotation) << f << ": " << c.face;
      EXPECT_FLOAT_EQ(b.bones[body].scaleY, a.bones[body].scaleY) << f << ": " << c.face;
    }
  }
}

}  // namespace
}  // namespace engine
