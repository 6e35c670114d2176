#pragma once
// A skeletal figure on an object: its data, its pose and the animations that
// play on it, drawn through the renderer with the object's sorting layer and
// order. Scene files set the data, a starting animation, time scale, scale
// (a negative x scale mirrors the figure) and tint:
//
//   { "type": "engine::SkeletonAnimation", "skeletonData": "skeletons/Pello",
//     "animationName": "idle", "loop": true, "sortingOrder": 3 }
//
// Time advances in the late per-frame step with the game's time; an inactive
// object's figure does not advance.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldRefs.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

class Sprite;

class SkeletonAnimation : public Renderer {
 public:
  Asset<SkeletonData> skeletonData;
  std::string animationName;  // set on track 0 when the figure is initialised
  bool loop = true;
  float timeScale = 1;        // multiplies every track's time
  float scaleX = 1, scaleY = 1;
  Color color{1, 1, 1, 1};    // tints every slot
  static void Fields(FieldList& f);

  // ---- data -------------------------------------------------------------------
  // Replaces the data and re-initialises: the pose goes back to rest, every
  // track is cleared and the mix table is the new data's. Position, scale and
  // mirroring stay. Null clears the figure (it draws nothing).
  void SetSkeletonData(std::shared_ptr<SkeletonData> data, const std::string& path = {});
  void ClearSkeletonData() { SetSkeletonData(nullptr); }
  // Builds the pose and the animation state from the fields again.
  void Initialize();
  bool HasData() const { return skeletonData.ptr != nullptr; }
  const SkeletonData* Data() const { return skeletonData.ptr.get(); }
  bool HasAnimation(const std::string& name) const;

  // ---- playing (see AnimationState) ---------------------------------------------
  AnimationState& State() { return state_; }
  const Skeleton& Pose() const { return skeleton_; }
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  TrackEntryPtr SetEmptyAnimation(int track, float mix);
  TrackEntryPtr AddEmptyAnimation(int track, float mix, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntryPtr Current(int track) const { return state_.Current(track); }
  const std::string& CurrentName(int track) const { return state_.CurrentName(track); }
  void SetMix(const std::string& from, const std::string& to, float seconds) { state_.SetMix(from, to, seconds); }
  // Sets or queues on track 0; false (with a warning naming the data) when there is no such animation.
  bool Animate(const std::string& name, bool addToQueue, bool loop);

  // ---- look -----------------------------------------------------------------------
  bool FlipX() const { return scaleX < 0; }
  void SetFlipX(bool mirrored) { scaleX = mirrored ? -std::abs(scaleX) : std::abs(scaleX); }
  // Poses the figure at its current times (done every frame; call after changes
  // when the pose is needed before the next frame).
  void Refresh();
  // The drawn attachments' bounding box in the object's space; false when nothing is shown.
  bool LocalBounds(Rect& out) const;
  // Figure space (bones) to world.
  Affine FigureToWorld() const;
  Vec2 BoneWorldPosition(const std::string& bone) const;

  void Awake() override;
  void LateUpdate() override;
  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;
  bool DrawsOnlyQuads() const override { return true; }

 private:
  void EnsureInitialised();
  bool QuadBounds(const Affine& m, Rect& out) const;
  Skeleton skeleton_;
  AnimationState state_;
  std::vector<std::shared_ptr<Sprite>> sprites_;  // per attachment
  bool initialised_ = false;
  bool dirty_ = true;
};

}  // namespace engine
