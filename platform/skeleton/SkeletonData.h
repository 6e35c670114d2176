#pragma once
// The shared, read-only description of a figure: bones, slots, attachments,
// animations and default mix durations, as read from a *.skel.json file
// (format in docs/skeleton-format.md). Many SkeletonAnimation components
// share one SkeletonData.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/Animation.h"

namespace engine {

class SkeletonData {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for the root
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    int attachment = -1;  // rest attachment index, -1 for none
    Color color{1, 1, 1, 1};
    int order = 0;
  };
  struct Attachment {
    std::string name;
    std::string sprite;  // asset path, "art/..."
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 1, height = 1;
  };

  std::string name;
  std::string file;  // asset path it came from, for messages
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<int> drawOrder;  // slot indices, back to front
  std::vector<Attachment> attachments;
  std::vector<Animation> animations;
  float defaultMix = 0;
  std::map<std::pair<std::string, std::string>, float> mixes;

  int FindBone(const std::string& n) const;
  int FindSlot(const std::string& n) const;
  int FindAttachment(const std::string& n) const;
  const Animation* FindAnimation(const std::string& n) const;
  // Builds the lookup tables; call after filling the lists in code.
  void Index();

 private:
  std::unordered_map<std::string, int> boneIndex_, slotIndex_, attachmentIndex_, animationIndex_;
};

}  // namespace engine
