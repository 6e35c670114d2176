/*
 * Plays a timed step list on a figure by walking it with a cursor. Start sorts the list and runs
 * the steps due at zero; Update moves the clock on and runs what has come due. Both hand each step
 * to Run, which calls the figure.
 */
#include "platform/skeleton/SkeletonSequence.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

namespace engine {

void SkeletonSequence::Step::Fields(FieldList& f) {
  f.Add("at", &Step::at)
      .Add("action", &Step::action)
      .Add("track", &Step::track)
      .Add("animation", &Step::animation)
      .Add("loop", &Step::loop)
      .Add("delay", &Step::delay)
      .Add("mix", &Step::mix);
}

void SkeletonSequence::Fields(FieldList& f) {
  f.Add("target", &SkeletonSequence::target).Add("steps", &SkeletonSequence::steps).Add("repeatAfter", &SkeletonSequence::repeatAfter);
}

void SkeletonSequence::Start() {
  if (!target) target = GetComponent<SkeletonAnimation>();
  // The cursor stops at the first step not yet due, so the list must be in time order. Stable, so
  // a Set and an Add at the same time keep their written order.
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  time_ = 0;
  next_ = 0;
  // Steps at 0 s shape the very first drawn frame.
  while (next_ < steps.size() && steps[next_].at <= 0) Run(steps[next_++]);
}

void SkeletonSequence::Update() {
  time_ += Time::DeltaTime();
  while (next_ < steps.size() && steps[next_].at <= time_) Run(steps[next_++]);
  if (repeatAfter > 0 && time_ >= repeatAfter) {
    // Subtracting keeps the overshoot: 6.1 s with a repeat of 6 leaves 0.1, so the rhythm doesn't
    // drift.
    time_ -= repeatAfter;
    next_ = 0;
    while (next_ < steps.size() && steps[next_].at <= time_) Run(steps[next_++]);
  }
}

void SkeletonSequence::Run(const Step& s) {
  SkeletonAnimation* f = target.Get();
  // With no figure the step is dropped, not tried again.
  if (!f) return;
  switch (s.action) {
    case SkeletonAction::Set: f->SetAnimation(s.track, s.animation, s.loop); break;
    case SkeletonAction::Add: f->AddAnimation(s.track, s.animation, s.loop, s.delay); break;
    case SkeletonAction::SetEmpty: f->SetEmptyAnimation(s.track, s.mix); break;
    case SkeletonAction::AddEmpty: f->AddEmptyAnimation(s.track, s.mix, s.delay); break;
    case SkeletonAction::Clear: f->ClearTrack(s.track); break;
  }
}

ENGINE_REGISTER_COMPONENT(engine::SkeletonSequence)

}  // namespace engine
