/*
 * Builds name-to-index tables and a back-to-front slot order from the figure's lists, which the
 * Find methods then read. The tables hold positions in the vectors, so after a list changes Index
 * must run again before lookups see it.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {
int Lookup(const std::unordered_map<std::string, int>& m, const std::string& n) {
  auto it = m.find(n);
  return it == m.end() ? -1 : it->second;
}
}  // namespace

void SkeletonData::Index() {
  boneIndex_.clear();
  slotIndex_.clear();
  attachmentIndex_.clear();
  animationIndex_.clear();
  // emplace keeps the first entry for a name, so of two equal names the lower index is found.
  for (size_t i = 0; i < bones.size(); ++i) boneIndex_.emplace(bones[i].name, static_cast<int>(i));
  for (size_t i = 0; i < slots.size(); ++i) slotIndex_.emplace(slots[i].name, static_cast<int>(i));
  for (size_t i = 0; i < attachments.size(); ++i) attachmentIndex_.emplace(attachments[i].name, static_cast<int>(i));
  for (size_t i = 0; i < animations.size(); ++i) animationIndex_.emplace(animations[i].name, static_cast<int>(i));
  drawOrder.resize(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) drawOrder[i] = static_cast<int>(i);
  // Stable, so slots of equal order keep their list order: orders 1, 0, 1 draw as slots 1, 0, 2.
  std::stable_sort(drawOrder.begin(), drawOrder.end(),
                   [this](int a, int b) { return slots[a].order < slots[b].order; });
}

int SkeletonData::FindBone(const std::string& n) const { return Lookup(boneIndex_, n); }
int SkeletonData::FindSlot(const std::string& n) const { return Lookup(slotIndex_, n); }
int SkeletonData::FindAttachment(const std::string& n) const { return Lookup(attachmentIndex_, n); }
const Animation* SkeletonData::FindAnimation(const std::string& n) const {
  int i = Lookup(animationIndex_, n);
  return i < 0 ? nullptr : &animations[i];
}

}  // namespace engine
