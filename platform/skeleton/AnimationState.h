#pragma once
// Plays animations of one skeleton on tracks. Each track has a current entry,
// possibly cross-fading from the entries it replaced, and a queue of entries
// that start one after the other. Update advances time, starts queued entries
// and sends notices; Apply poses a skeleton: rest pose, then track 0, 1, ...,
// a higher track overriding what it keys.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace engine {

class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Ends every entry, takes the new data and its mix table.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* Data() const { return data_.get(); }

  // Replaces what plays on the track (and drops its queue); cross-fades from
  // the current entry by the mix table. A missing name logs a warning and
  // returns null without changing anything.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  TrackEntryPtr SetAnimation(int track, const Animation* animation, bool loop);
  // Queues after the last entry of the track. delay > 0: seconds after that
  // entry starts; delay <= 0: seconds before it ends (for a looping entry that
  // is playing, the end of its current pass). An empty track starts it at once
  // (or after a positive delay).
  TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
  TrackEntryPtr AddAnimation(int track, const Animation* animation, bool loop, float delay);
  // The empty animation fades the track out to the pose below it over `mix` seconds (0: at once).
  TrackEntryPtr SetEmptyAnimation(int track, float mix);
  TrackEntryPtr AddEmptyAnimation(int track, float mix, float delay);
  void SetEmptyAnimations(float mix);
  // Stops the track at once: its entries end and it no longer affects the pose.
  void ClearTrack(int track);
  void ClearTracks();

  TrackEntryPtr Current(int track) const;
  // The running animation's name; "" for an empty or cleared track.
  const std::string& CurrentName(int track) const;
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  // Cross-fade seconds when `to` replaces `from` (one direction).
  void SetMix(const std::string& from, const std::string& to, float seconds);
  float Mix(const std::string& from, const std::string& to) const;
  float defaultMix = 0;
  // Back to the data's mix table.
  void ResetMixes();

  // Multiplies every entry's time.
  float timeScale = 1;

  void Update(float dt);
  // Poses `skeleton` (which must use the same data) and updates its bone transforms.
  void Apply(Skeleton& skeleton);

  // Called for every entry's notices, after the entry's own listener.
  TrackEntry::Listener onStart, onComplete, onEnd;
  // Called for every event the playhead of a current entry passes, after the entry's own listener.
  TrackEntry::EventListener onEvent;

 private:
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };
  struct Pose {
    std::vector<Skeleton::BonePose> bones;
    std::vector<Color> colors;
    std::vector<int> attachments;
  };
  enum class Notice { Start, Complete, End, Event };
  struct Pending {
    TrackEntryPtr entry;
    Notice notice;
    Animation::Event event;  // only for Notice::Event
  };

  Track* TrackAt(int track);
  TrackEntryPtr NewEntry(int track, const Animation* a, bool loop);
  void Begin(Track& t, TrackEntryPtr e, float mix);
  void AdvanceEntry(TrackEntry& e, float dt, bool events = true);
  void QueueEvents(TrackEntry& e, float before, float after);
  void AdvanceMixes(TrackEntry& e, float dt);
  void EndChain(const TrackEntryPtr& e);
  void EndEntry(TrackEntry& e);
  void Queue(TrackEntry& e, Notice n);
  void Deliver();

  void ApplyEntry(const TrackEntry& e, Skeleton& s, size_t depth);
  void ApplyTimelines(const TrackEntry& e, Skeleton& s, float weight);
  void Snapshot(const Skeleton& s, size_t depth);
  void FadeToward(Skeleton& s, const Pose& below, float weight, const std::vector<uint8_t>* keep);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  std::vector<Pending> notices_;
  bool delivering_ = false;
  int updating_ = 0;
  std::vector<Pose> scratch_;
  std::vector<std::vector<uint8_t>> keyed_;
};

}  // namespace engine
