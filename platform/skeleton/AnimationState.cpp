#include "platform/skeleton/AnimationState.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/skeleton/Animation.h"

namespace engine {

namespace {
// A replaced entry that is still fading keeps fading; beyond this many the oldest is dropped.
constexpr size_t kMaxMixDepth = 4;
// CurrentName returns a reference, so the case without an entry needs a string that outlives the
// call.
const std::string kEmptyName;

// The turn from a to b the short way, in degrees.
float ShortTurn(float a, float b) {
  // fmod leaves a value between -360 and 360, and one correction brings it into -180..180. From
  // 350 to 10 it gives -340, then 20, so a blend passes through 360 and not back through 180.
  float d = std::fmod(b - a, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Index of a keyable property: three per bone, then two per slot.
int PropertyIndex(const Animation::Timeline& tl, size_t boneCount) {
  // FadeToward reads its mask in this same layout, so the two must change together. With 10 bones,
  // slot 2 has its colour at 30 + 4 = 34 and its attachment at 35.
  switch (tl.property) {
    case Animation::Property::Rotate: return tl.target * 3;
    case Animation::Property::Translate: return tl.target * 3 + 1;
    case Animation::Property::Scale: return tl.target * 3 + 2;
    case Animation::Property::Color: return static_cast<int>(boneCount) * 3 + tl.target * 2;
    case Animation::Property::Attachment: return static_cast<int>(boneCount) * 3 + tl.target * 2 + 1;
  }
  return 0;
}
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) { SetData(std::move(data)); }

AnimationState::~AnimationState() {
  // Entries held by game code learn that they will not play again; no listener runs any more.
  onStart = onComplete = onEnd = nullptr;
  onEvent = nullptr;
  for (auto& t : tracks_) {
    for (TrackEntryPtr e = t.current; e; e = e->mixingFrom_) e->ended_ = true;
    for (auto& q : t.queue) q->ended_ = true;
  }
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  // Comes first so that End listeners run while data_ still holds the old data, where the entries'
  // raw animation pointers were looked up.
  ClearTracks();
  data_ = std::move(data);
  tracks_.clear();
  ResetMixes();
}

void AnimationState::ResetMixes() {
  mixes_.clear();
  defaultMix = 0;
  if (!data_) return;
  mixes_ = data_->mixes;
  defaultMix = data_->defaultMix;
}

void AnimationState::SetMix(const std::string& from, const std::string& to, float seconds) {
  mixes_[{from, to}] = std::max(0.f, seconds);
}

float AnimationState::Mix(const std::string& from, const std::string& to) const {
  auto it = mixes_.find({from, to});
  // A stored 0 is a hit and means a hard cut; a pair that is not in the table gets defaultMix.
  return it == mixes_.end() ? defaultMix : it->second;
}

AnimationState::Track* AnimationState::TrackAt(int track) {
  if (track < 0 || track >= kMaxTracks) {
    Log::Warning("Skeleton track " + std::to_string(track) + " is out of range 0.." + std::to_string(kMaxTracks - 1));
    return nullptr;
  }
  // Growing the vector can move the tracks, so a pointer from an earlier call may be stale after a
  // call with a higher index. Indices skipped over become empty tracks, which Update and Apply
  // pass by.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
  return &tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::Current(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

const std::string& AnimationState::CurrentName(int track) const {
  TrackEntryPtr e = Current(track);
  return e ? e->Name() : kEmptyName;
}

TrackEntryPtr AnimationState::NewEntry(int track, const Animation* a, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->animation = a;
  e->track = track;
  e->loop = loop;
  return e;
}

// ---- setting and queueing ------------------------------------------------------

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const Animation* a = data_ ? data_->FindAnimation(name) : nullptr;
  if (!a) {
    Log::Warning(name + " doesn't exists for " + (data_ ? data_->name : std::string("a skeleton without data")));
    return nullptr;
  }
  return SetAnimation(track, a, loop);
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const Animation* a = data_ ? data_->FindAnimation(name) : nullptr;
  if (!a) {
    Log::Warning(name + " doesn't exists for " + (data_ ? data_->name : std::string("a skeleton without data")));
    return nullptr;
  }
  return AddAnimation(track, a, loop, delay);
}

// The order matters: the queue ends, the mix is looked up while the old entry is still current,
// Begin swaps the entries, and Deliver comes last because a listener may change the track again.
// The returned entry may therefore already have been replaced.
TrackEntryPtr AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  for (auto& q : t->queue) EndEntry(*q);
  t->queue.clear();
  TrackEntryPtr e = NewEntry(track, animation, loop);
  float mix = t->current ? Mix(t->current->Name(), e->Name()) : 0.f;
  Begin(*t, e, mix);
  Deliver();
  return e;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mix) {
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  for (auto& q : t->queue) EndEntry(*q);
  t->queue.clear();
  // An entry with a null animation keys nothing, so ApplyEntry fades what the replaced entries
  // wrote back to the pose below the track.
  TrackEntryPtr e = NewEntry(track, nullptr, false);
  Begin(*t, e, std::max(0.f, mix));
  Deliver();
  return e;
}

void AnimationState::SetEmptyAnimations(float mix) {
  // Goes by index, since each call delivers notices and a listener may grow tracks_, which would
  // invalidate iterators.
  for (size_t i = 0; i < tracks_.size(); ++i)
    if (tracks_[i].current) SetEmptyAnimation(static_cast<int>(i), mix);
}

TrackEntryPtr AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  if (!t->current && t->queue.empty()) {
    // Nothing to follow: start now, or hold the track empty for the delay.
    if (delay <= 0) return SetAnimation(track, animation, loop);
    // The empty entry supplies a running trackTime_ for the delay to be measured against.
    SetEmptyAnimation(track, 0);
  }
  const TrackEntry& last = t->queue.empty() ? *t->current : *t->queue.back();
  TrackEntryPtr e = NewEntry(track, animation, loop);
  e->delay_ = delay;
  if (delay > 0) {
    e->startAt_ = delay;
  } else {
    // startAt_ is a point on the previous entry's own trackTime_. A 2-second loop at time 5 is in
    // its third pass, so end becomes 2 * (2 + 1) = 6, and a delay of -0.5 gives 5.5. A loop that
    // has not started yet counts as a single pass.
    float end = last.Duration();
    if (last.loop && end > 0 && last.started_) end *= std::floor(last.trackTime_ / end) + 1;
    e->startAt_ = end + delay;
  }
  e->mixDuration = Mix(last.Name(), e->Name());
  t->queue.push_back(e);
  return e;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mix, float delay) {
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  if (!t->current && t->queue.empty()) return SetEmptyAnimation(track, mix);
  TrackEntryPtr e = AddAnimation(track, static_cast<const Animation*>(nullptr), false, delay);
  // Overrides the mix table value that AddAnimation has just stored.
  if (e) e->mixDuration = std::max(0.f, mix);
  return e;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[static_cast<size_t>(track)];
  for (auto& q : t.queue) EndEntry(*q);
  t.queue.clear();
  EndChain(t.current);
  t.current = nullptr;
  Deliver();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

// Makes `e` the track's current entry, fading from the one it replaces over `mix` seconds.
void AnimationState::Begin(Track& t, TrackEntryPtr e, float mix) {
  TrackEntryPtr from = t.current;
  e->mixDuration = mix;
  // With a fade, the old entry lives on in mixingFrom_ and ends once AdvanceMixes finishes the
  // fade. Without one it ends here, so its End notice is queued before the new entry's Start.
  if (from && mix > 0) {
    e->mixingFrom_ = from;
    // Keep the fading chain short.
    size_t depth = 1;
    for (TrackEntry* f = from.get(); f->mixingFrom_; f = f->mixingFrom_.get()) {
      // `from` counts as 1, so the fourth fading entry is cut together with anything below it.
      // Three fading entries stay under `e`, which makes four on the track.
      if (++depth >= kMaxMixDepth) {
        EndChain(f->mixingFrom_);
        f->mixingFrom_ = nullptr;
        break;
      }
    }
  } else {
    EndChain(from);
  }
  t.current = e;
  e->started_ = true;
  Queue(*e, Notice::Start);
}

// ---- time ------------------------------------------------------------------------

void AnimationState::Update(float dt) {
  if (dt < 0) dt = 0;
  const float d = dt * timeScale;
  ++updating_;
  for (auto& t : tracks_) {
    if (!t.current) continue;
    AdvanceEntry(*t.current, d);
    AdvanceMixes(*t.current, d);
    // Start what is due; time past the start carries over into the next entry.
    while (!t.queue.empty() && t.current->trackTime_ >= t.queue.front()->startAt_) {
      TrackEntryPtr prev = t.current, next = t.queue.front();
      t.queue.pop_front();
      // The overshoot is in the previous entry's scaled time. At timeScale 2, trackTime_ 3.4 and
      // startAt_ 3 leave 0.4, which is 0.2 of the state's seconds. If that also passes the start
      // of the following entry, the loop starts that one in the same update.
      float over = prev->trackTime_ - next->startAt_;
      if (prev->timeScale > 0) over /= prev->timeScale;  // back to the state's seconds
      Begin(t, next, next->mixDuration);
      next->mixTime_ = over;
      AdvanceEntry(*next, over);
      // The replaced entry has already advanced in this update, so the step is 0. The call still
      // ends the fade if the carried-over time covers it.
      AdvanceMixes(*next, 0);
    }
  }
  --updating_;
  // Listeners run only after the loop, because one that adds a track could move tracks_ while `t`
  // refers into it.
  Deliver();
}

void AnimationState::AdvanceEntry(TrackEntry& e, float d, bool events) {
  float before = e.trackTime_;
  float after = before + d * e.timeScale;
  e.trackTime_ = after;
  float dur = e.Duration();
  if (events && e.animation && !e.animation->events.empty()) QueueEvents(e, before, after);
  if (dur <= 0) {
    // Nothing to play: complete once, as soon as it has been current for an update.
    if (e.completeCount_ == 0) {
      e.completeCount_ = 1;
      Queue(e, Notice::Complete);
    }
    return;
  }
  if (e.loop) {
    auto passes = static_cast<long long>(std::floor(after / dur)) - static_cast<long long>(std::floor(before / dur));
    for (long long i = 0; i < passes && i < 1000; ++i) {
      ++e.completeCount_;
      Queue(e, Notice::Complete);
    }
  } else if (before < dur && after >= dur) {
    ++e.completeCount_;
    Queue(e, Notice::Complete);
  }
}

void AnimationState::AdvanceMixes(TrackEntry& e, float d) {
  if (!e.mixingFrom_) return;
  TrackEntry& from = *e.mixingFrom_;
  AdvanceEntry(from, d, false);  // an entry fading out sends no more events
  AdvanceMixes(from, d);
  e.mixTime_ += d;
  if (e.mixTime_ >= e.mixDuration) {
    EndChain(e.mixingFrom_);
    e.mixingFrom_ = nullptr;
  }
}

// ---- notices ---------------------------------------------------------------------

void AnimationState::EndChain(const TrackEntryPtr& e) {
  for (TrackEntryPtr f = e; f;) {
    EndEntry(*f);
    // Unlinks each entry as it ends, so that one still held by game code does not keep the older
    // ones alive.
    TrackEntryPtr older = std::move(f->mixingFrom_);
    f = std::move(older);
  }
}

void AnimationState::EndEntry(TrackEntry& e) {
  // Gives an entry at most one End notice, whichever path reaches it first.
  if (e.ended_) return;
  e.ended_ = true;
  Queue(e, Notice::End);
}

void AnimationState::Queue(TrackEntry& e, Notice n) { notices_.push_back({e.shared_from_this(), n, {}}); }

// Every event whose time the playhead passed going from track time `before` to
// `after`: [before, after), so an event at 0 comes with the first update; one
// at the very end of a pass comes with the update that completes the pass. A looping entry sends each pass's
// events in order, also when one frame skips over several passes; one that
// does not loop sends an event at its end when it reaches the end.
void AnimationState::QueueEvents(TrackEntry& e, float before, float after) {
  if (after <= before) return;
  const auto& evs = e.animation->events;
  const float dur = e.Duration();
  if (!e.loop || dur <= 0) {
    for (const auto& ev : evs) {
      bool passed = ev.time >= before && ev.time < after;
      bool atEnd = ev.time >= dur && before < dur && after >= dur;  // the end holds: it is reached once
      if (passed || atEnd) notices_.push_back({e.shared_from_this(), Notice::Event, ev});
    }
    return;
  }
  // Pass k covers track time [k·dur, (k+1)·dur]; an event at the very end of a
  // pass belongs to that pass, so the pass before `before`'s is looked at too.
  long long first = static_cast<long long>(std::floor(before / dur)) - 1;
  long long last = static_cast<long long>(std::floor(after / dur));
  if (last - first > 1000) first = last - 1000;  // a frame that long is a stall; keep the newest passes
  for (long long pass = std::max(0LL, first); pass <= last; ++pass) {
    const double base = static_cast<double>(pass) * dur;
    for (const auto& ev : evs) {
      double at = base + ev.time;
      // An event at the very end comes with the update that completes the pass, like the completion.
      bool in = ev.time >= dur ? (at > before && at <= after) : (at >= before && at < after);
      if (in) notices_.push_back({e.shared_from_this(), Notice::Event, ev});
    }
  }
}

void AnimationState::Deliver() {
  if (delivering_ || updating_ > 0) return;
  delivering_ = true;
  // A listener may set or queue animations; their notices join the list.
  for (size_t i = 0; i < notices_.size(); ++i) {
    TrackEntryPtr e = notices_[i].entry;
    Notice n = notices_[i].notice;
    if (n == Notice::Event) {
      // Copies: the list may grow (and move) while listeners run.
      Animation::Event ev = notices_[i].event;
      TrackEntry::EventListener own = e->onEvent, all = onEvent;
      if (e->ended_) continue;  // cleared by an earlier listener of this delivery
      if (own) own(*e, ev);
      if (all) all(*e, ev);
      continue;
    }
    // Copies: a listener may replace itself.
    TrackEntry::Listener own = n == Notice::Start ? e->onStart : n == Notice::Complete ? e->onComplete : e->onEnd;
    TrackEntry::Listener all = n == Notice::Start ? onStart : n == Notice::Complete ? onComplete : onEnd;
    if (own) own(*e);
    if (all) all(*e);
  }
  notices_.clear();
  delivering_ = false;
}

// ---- posing ----------------------------------------------------------------------

void AnimationState::Apply(Skeleton& s) {
  // Timeline targets index bones and slots directly, so a skeleton built on other data gets just
  // its rest pose.
  if (!data_ || s.Data() != data_.get()) {
    s.SetToRestPose();
    s.UpdateWorld();
    return;
  }
  s.SetToRestPose();
  for (auto& t : tracks_) {
    if (!t.current) continue;
    const TrackEntry& e = *t.current;
    if (e.alpha >= 1) {
      ApplyEntry(e, s, 0);
      continue;
    }
    // A partial track: pose it fully, then fade back toward the pose below by the alpha.
    Snapshot(s, 0);
    // Starts at depth 1 because scratch_[0] holds the snapshot needed by the fade below.
    ApplyEntry(e, s, 1);
    // With alpha 0.25, a bone at 0 below the track and at 40 in its full pose ends at 10.
    FadeToward(s, scratch_[0], std::max(0.f, e.alpha), nullptr);
  }
  s.UpdateWorld();
}

void AnimationState::ApplyEntry(const TrackEntry& e, Skeleton& s, size_t depth) {
  if (!e.mixingFrom_) {
    ApplyTimelines(e, s, 1);
    return;
  }
  // Pose the entries being replaced, then move what this one does not key back
  // toward the pose below the track, then blend this one in over the result.
  Snapshot(s, depth);
  ApplyEntry(*e.mixingFrom_, s, depth + 1);
  // Say a bone is at 0 below the track, the replaced entry puts it at 40 and w is 0.25. If this
  // entry keys it to 80, it becomes 40 + 40 * 0.25 = 50; if not, it fades to 40 * 0.75 = 30. Keyed
  // properties skip that fade, or a change between two entries that both hold 40 would dip to
  // 32.5.
  float w = e.MixWeight();
  if (keyed_.size() <= depth) keyed_.resize(depth + 1);
  // Taken after the recursive call, which may resize keyed_ and would leave an earlier reference
  // dangling.
  std::vector<uint8_t>& keyed = keyed_[depth];
  keyed.assign(data_->bones.size() * 3 + data_->slots.size() * 2, 0);
  if (e.animation)
    for (const auto& tl : e.animation->timelines) keyed[static_cast<size_t>(PropertyIndex(tl, data_->bones.size()))] = 1;
  FadeToward(s, scratch_[depth], 1 - w, &keyed);
  ApplyTimelines(e, s, w);
}

// Each depth has its own pose, so a nested fade cannot overwrite the one an outer fade still
// needs. The poses persist between calls, which lets the copies reuse their memory.
void AnimationState::Snapshot(const Skeleton& s, size_t depth) {
  if (scratch_.size() <= depth) scratch_.resize(depth + 1);
  Pose& p = scratch_[depth];
  p.bones = s.bones;
  p.colors = s.slotColors;
  p.attachments = s.slotAttachments;
}

// Moves every property not marked in `keep` from the current pose toward `below`,
// leaving `weight` of the current pose's difference.
void AnimationState::FadeToward(Skeleton& s, const Pose& below, float weight, const std::vector<uint8_t>* keep) {
  if (weight >= 1) return;
  const size_t nb = s.bones.size();
  for (size_t i = 0; i < nb; ++i) {
    Skeleton::BonePose& b = s.bones[i];
    const Skeleton::BonePose& o = below.bones[i];
    if (!keep || !(*keep)[i * 3]) b.rotation = o.rotation + ShortTurn(o.rotation, b.rotation) * weight;
    if (!keep || !(*keep)[i * 3 + 1]) b.x = Lerp(o.x, b.x, weight), b.y = Lerp(o.y, b.y, weight);
    if (!keep || !(*keep)[i * 3 + 2]) b.scaleX = Lerp(o.scaleX, b.scaleX, weight), b.scaleY = Lerp(o.scaleY, b.scaleY, weight);
  }
  for (size_t i = 0; i < s.slotColors.size(); ++i) {
    if (!keep || !(*keep)[nb * 3 + i * 2]) s.slotColors[i] = Color::Lerp(below.colors[i], s.slotColors[i], weight);
    // An attachment cannot be blended, so it switches to the one below once less than half of the
    // current pose is left.
    if ((!keep || !(*keep)[nb * 3 + i * 2 + 1]) && weight < 0.5f) s.slotAttachments[i] = below.attachments[i];
  }
}

void AnimationState::ApplyTimelines(const TrackEntry& e, Skeleton& s, float w) {
  if (!e.animation || w <= 0) return;
  const float time = e.AnimationTime();
  // Four floats hold the widest key, a colour.
  float v[4];
  for (const auto& tl : e.animation->timelines) {
    Animation::Sample(tl, time, v);
    switch (tl.property) {
      case Animation::Property::Rotate: {
        Skeleton::BonePose& b = s.bones[static_cast<size_t>(tl.target)];
        // Keys are relative to the rest pose: rotation and translation are added to it, scale
        // multiplies it. A rest rotation of 30 with a key of 15 gives 45.
        float target = data_->bones[static_cast<size_t>(tl.target)].rotation + v[0];
        // Full weight writes the target itself, since the short turn would drop whole turns: from
        // 0 to 720 it is 0.
        b.rotation = w >= 1 ? target : b.rotation + ShortTurn(b.rotation, target) * w;
        break;
      }
      case Animation::Property::Translate: {
        Skeleton::BonePose& b = s.bones[static_cast<size_t>(tl.target)];
        const auto& rest = data_->bones[static_cast<size_t>(tl.target)];
        b.x = Lerp(b.x, rest.x + v[0], w);
        b.y = Lerp(b.y, rest.y + v[1], w);
        break;
      }
      case Animation::Property::Scale: {
        Skeleton::BonePose& b = s.bones[static_cast<size_t>(tl.target)];
        const auto& rest = data_->bones[static_cast<size_t>(tl.target)];
        b.scaleX = Lerp(b.scaleX, rest.scaleX * v[0], w);
        b.scaleY = Lerp(b.scaleY, rest.scaleY * v[1], w);
        break;
      }
      case Animation::Property::Color:
        s.slotColors[static_cast<size_t>(tl.target)] =
            Color::Lerp(s.slotColors[static_cast<size_t>(tl.target)], Color(v[0], v[1], v[2], v[3]), w);
        break;
      case Animation::Property::Attachment:
        // Takes over from half weight on, the counterpart of the switch in FadeToward.
        if (w >= 0.5f) s.slotAttachments[static_cast<size_t>(tl.target)] = static_cast<int>(v[0]);
        break;
    }
  }
}

}  // namespace engine
