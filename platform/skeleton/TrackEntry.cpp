/*
 * Derives playback time and fade weight from an entry's stored counters, and lets coroutines wait
 * on its completion and end flags.
 */
#include "platform/skeleton/TrackEntry.h"

#include <cmath>

#include "platform/skeleton/Animation.h"

namespace engine {

namespace {
// Name() returns a reference, so the empty name needs storage that outlives the call.
const std::string kEmptyName;
}

const std::string& TrackEntry::Name() const { return animation ? animation->name : kEmptyName; }

float TrackEntry::Duration() const { return animation ? animation->duration : 0.f; }

float TrackEntry::AnimationTime() const {
  float d = Duration();
  if (d <= 0) return 0;
  if (!loop) return std::min(trackTime_, d);
  float t = std::fmod(trackTime_, d);
  // fmod keeps the sign of its input: with a duration of 2, a track time of -0.5 stays -0.5 and
  // wraps to 1.5.
  return t < 0 ? t + d : t;
}

float TrackEntry::MixWeight() const {
  if (!mixingFrom_ || mixDuration <= 0) return 1;
  return std::min(1.f, mixTime_ / mixDuration);
}

void TrackEntry::Awaiter::await_suspend(std::coroutine_handle<> h) {
  std::shared_ptr<TrackEntry> self = entry->shared_from_this();
  if (untilEnd) Wait::Suspend(h, [self] { return self->ended_; });
  else Wait::Suspend(h, [self] { return self->completeCount_ > 0 || self->ended_; });
}

}  // namespace engine
