#pragma once
// The pose of one figure: local bone values and slot state that animations
// write, and the bone transforms in skeleton space computed from them.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

class Skeleton {
 public:
  struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);
  const SkeletonData* Data() const { return data_.get(); }
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

  void SetToRestPose();
  // Bone transforms from the local values, parents first (parents are listed before children).
  void UpdateWorld();

  std::vector<BonePose> bones;
  std::vector<Color> slotColors;
  std::vector<int> slotAttachments;  // attachment index, -1 for none
  // Bone to skeleton space.
  const std::vector<Affine>& BoneWorld() const { return world_; }
  // Attachment quad (unit square centred on 0) to skeleton space; false when the slot shows nothing.
  bool SlotQuad(int slot, Affine& out) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Affine> world_;
};

}  // namespace engine
