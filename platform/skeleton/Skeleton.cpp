/*
 * Holds a figure's local pose and derives transforms from it. Animations start from SetToRestPose
 * and write the local values; UpdateWorld must run afterwards, or SlotQuad still answers from the
 * earlier pose.
 */
#include "platform/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) return;
  bones.resize(data_->bones.size());
  slotColors.resize(data_->slots.size());
  slotAttachments.resize(data_->slots.size());
  world_.resize(data_->bones.size());
  SetToRestPose();
  UpdateWorld();
}

void Skeleton::SetToRestPose() {
  if (!data_) return;
  for (size_t i = 0; i < bones.size(); ++i) {
    const auto& b = data_->bones[i];
    bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  for (size_t i = 0; i < slotColors.size(); ++i) {
    slotColors[i] = data_->slots[i].color;
    slotAttachments[i] = data_->slots[i].attachment;
  }
}

void Skeleton::UpdateWorld() {
  if (!data_) return;
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose& p = bones[i];
    Affine local = Affine::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
    int parent = data_->bones[i].parent;
    // One forward pass is enough because a parent's transform is already updated when its child
    // reads it.
    world_[i] = parent < 0 ? local : world_[parent] * local;
  }
}

bool Skeleton::SlotQuad(int slot, Affine& out) const {
  int a = slotAttachments[slot];
  if (a < 0) return false;
  const auto& att = data_->attachments[a];
  // The attachment's size goes into the scale, so a unit square comes out full size: width 50 at
  // scaleX 2 spans 100.
  Affine local = Affine::TRS({att.x, att.y}, att.rotation, {att.scaleX * att.width, att.scaleY * att.height});
  out = world_[data_->slots[slot].bone] * local;
  return true;
}

}  // namespace engine
