#pragma once
// One animation played on one track: set, queued behind another, or the empty
// animation. Game code keeps the shared pointer it got from AnimationState to
// change the entry (time scale, alpha, mix duration) or to wait for it:
//
//   auto e = state.SetAnimation(0, "angry", false);
//   e->timeScale = 0.75f;
//   co_await e->WaitComplete();
//
// The pointer stays valid after the entry has ended; it then only reports.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/skeleton/Animation.h"

namespace engine {

class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const Animation::Event&)>;

  // ---- what plays ----------------------------------------------------------
  const Animation* animation = nullptr;  // null: the empty animation
  int track = 0;
  bool loop = false;
  // Multiplies the skeleton's time scale for this entry.
  float timeScale = 1;
  // Scales the whole effect of the track while this entry is current.
  float alpha = 1;
  // Cross-fade from the entry it replaces; set from the mix table, may be changed before it starts.
  float mixDuration = 0;

  // ---- notices (delivered after the state's update, in order) ---------------
  Listener onStart;     // it became the track's current entry
  Listener onComplete;  // it reached the end of its animation (once per pass when looping)
  Listener onEnd;       // it will never play again (replaced and faded out, cleared, or dropped from the queue)
  EventListener onEvent;  // the playhead passed one of the animation's events (not while fading out)

  // ---- state -----------------------------------------------------------------
  const std::string& Name() const;       // "" for the empty animation
  float Duration() const;
  float TrackTime() const { return trackTime_; }  // seconds played (scaled), from its start
  // The animation's own time: wraps when looping, holds the end otherwise.
  float AnimationTime() const;
  bool HasStarted() const { return started_; }
  int CompleteCount() const { return completeCount_; }
  bool IsComplete() const { return completeCount_ > 0; }
  bool HasEnded() const { return ended_; }
  // Fraction 0..1 of the cross-fade from the entry it replaced (1 when not mixing).
  float MixWeight() const;
  // Awaiting an entry keeps it alive until the wait is over. The awaiter itself
  // holds only a plain pointer (it may be a temporary, which GCC 12 can destroy
  // twice); the owning copy is made in await_suspend and kept by the routine.
  struct Awaiter {
    TrackEntry* entry;
    bool untilEnd;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
  };
  // Resumes when the entry has completed a pass or has ended without completing.
  Awaiter WaitComplete() { return {this, false}; }
  // Resumes when the entry has ended.
  Awaiter WaitEnd() { return {this, true}; }

 private:
  friend class AnimationState;
  float delay_ = 0;       // as asked when queued
  float startAt_ = 0;     // start when the previous entry's track time reaches this
  float trackTime_ = 0;
  float mixTime_ = 0;
  int completeCount_ = 0;
  bool started_ = false;
  bool ended_ = false;
  std::shared_ptr<TrackEntry> mixingFrom_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace engine
