/*
 * Renders the mix in blocks of at most 256 frames. For each block Render applies the commands that
 * are due, lets MixVoice add every sounding voice to a shared accumulator, then applies the master
 * gain and the soft limit. The voices belong to the rendering thread alone: the frame thread
 * reaches them through the command queue, and learns through `finished_` when a voice has let go
 * of its samples.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr float kGlideStep = 1.f / Mixer::kGlideFrames;
// Clips hold 16-bit samples, full scale 32767.
constexpr float kFromInt16 = 1.f / 32767.f;
// The lower bound must stay above zero: MixVoice divides by the pitch.
constexpr float kLowestPitch = 0.01f, kHighestPitch = 8.f;
}  // namespace

Mixer::Mixer() {
  for (auto& f : finished_) f.store(0, std::memory_order_relaxed);
}

// 0.5 passes unchanged; 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.952.
float Mixer::Limit(float x) {
  float a = std::fabs(x);
  if (a <= kKnee) return x;
  // tanh keeps both the level and the slope continuous at the knee.
  float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
  // For loud input tanh rounds to exactly 1, which would break the promise of staying below 1.
  bent = std::min(bent, 0.99999f);
  return x < 0 ? -bent : bent;
}

// The store comes last: once the other thread sees this generation it may free the samples, so the
// voice must have dropped them.
void Mixer::Finish(int slot, Voice& v) {
  v.state = State::Off;
  v.samples = nullptr;
  finished_[slot].store(v.generation, std::memory_order_release);
}

void Mixer::Apply(const MixerCommand& c) {
  if (c.slot >= kSlots) return;
  Voice& v = voices_[c.slot];
  if (c.kind == MixerCommand::Kind::Start) {
    // The voice being replaced will not reach Finish, so its generation is reported here.
    if (v.state != State::Off) finished_[c.slot].store(v.generation, std::memory_order_release);
    v = {};
    v.generation = c.generation;
    v.samples = c.samples;
    v.frames = c.frames;
    v.channels = c.channels == 2 ? 2 : 1;
    v.loop = c.loop;
    // A start past the end lands on the last frame: 250 in a clip of 100 becomes 99. The inner max
    // keeps the upper bound from falling below the lower one.
    v.position = std::clamp(c.position, 0.0, static_cast<double>(std::max<int64_t>(c.frames - 1, 0)));
    v.volume = std::clamp(c.volume, 0.f, 1.f);
    // Sounds start at their level, since a glide-in would soften every attack;
    // one that starts in its middle glides in so that the cut does not click.
    v.gain = v.position > 0 ? 0.f : v.volume;
    v.pitch = v.pitchNow = std::clamp(c.pitch, kLowestPitch, kHighestPitch);
    // Reported as finished at once, so the sender does not wait for a voice that cannot sound.
    if (!v.samples || v.frames <= 0) {
      Finish(c.slot, v);
      return;
    }
    v.state = State::Playing;
    return;
  }
  // Drops commands meant for an earlier occupant of the slot.
  if (v.state == State::Off || v.generation != c.generation) return;
  switch (c.kind) {
    case MixerCommand::Kind::Update:
      v.volume = std::clamp(c.volume, 0.f, 1.f);
      v.pitch = std::clamp(c.pitch, kLowestPitch, kHighestPitch);
      v.loop = c.loop;
      break;
    case MixerCommand::Kind::Pause:
      if (v.state == State::Playing) v.state = State::Pausing;
      break;
    case MixerCommand::Kind::Resume:
      // A stopping voice is not revived. One still fading out for a pause glides back up from its
      // present gain.
      if (v.state == State::Paused || v.state == State::Pausing) v.state = State::Playing;
      break;
    case MixerCommand::Kind::Stop:
      // This works on a paused voice too: its gain is already 0, so the next block finishes it.
      v.state = State::Stopping;
      break;
    case MixerCommand::Kind::Start: break;
  }
}

template <int Channels>
void Mixer::MixVoice(int slot, Voice& v, float* acc, int n) {
  const int16_t* s = v.samples;
  const int64_t frames = v.frames;
  const double length = static_cast<double>(frames), last = length - 1;
  // Gain and pitch move in straight lines across the block; the gain never
  // faster than a full-scale change per glide time.
  const float target = v.state == State::Playing ? v.volume : 0.f;
  // With 120 frames the gain can move by 0.5 at most; a full block of 256 covers any change.
  const float reach = kGlideStep * static_cast<float>(n);
  const float gainEnd = v.gain + std::clamp(target - v.gain, -reach, reach);
  const float gainStep = (gainEnd - v.gain) / static_cast<float>(n);
  const float pitchStep = (v.pitch - v.pitchNow) / static_cast<float>(n);
  const float pitchMax = std::max(v.pitchNow, v.pitch);
  double pos = v.position;
  float gain = v.gain, pitch = v.pitchNow;
  auto mixAt = [&](int i, int64_t a, int64_t b, float t) {
    gain += gainStep;
    const float g = gain * kFromInt16;
    if constexpr (Channels == 1) {
      const float sa = s[a], sb = s[b];
      float x = (sa + (sb - sa) * t) * g;
      acc[2 * i] += x;
      acc[2 * i + 1] += x;
    } else {
      const float la = s[2 * a], lb = s[2 * b], ra = s[2 * a + 1], rb = s[2 * b + 1];
      acc[2 * i] += (la + (lb - la) * t) * g;
      acc[2 * i + 1] += (ra + (rb - ra) * t) * g;
    }
    pitch += pitchStep;
    pos += static_cast<double>(pitch);
  };
  for (int i = 0; i < n;) {
    // Samples that can be read before the next one would pass the last frame:
    // no end or loop checks for these.
    int safe = pos < last ? static_cast<int>(std::min<double>(n - i, std::floor((last - pos) / pitchMax))) : 0;
    // With the last frame at 99, the position at 90 and a pitch of 2, four steps are safe: 90, 92,
    // 94 and 96.
    for (int end = i + safe; i < end; ++i) {
      int64_t a = static_cast<int64_t>(pos);
      mixAt(i, a, a + 1, static_cast<float>(pos - static_cast<double>(a)));
    }
    if (i >= n) break;
    int64_t a = std::min(static_cast<int64_t>(pos), frames - 1);
    // The neighbour of the last frame is the first one in a loop, otherwise the last frame itself.
    int64_t b = a + 1 < frames ? a + 1 : (v.loop ? 0 : a);
    mixAt(i, a, b, static_cast<float>(pos - static_cast<double>(a)));
    ++i;
    if (pos >= length) {
      if (!v.loop) {
        Finish(slot, v);
        return;
      }
      // A remainder rather than one subtraction, as a step can exceed a very short clip: position
      // 7.5 in 3 frames becomes 1.5.
      pos = std::fmod(pos, length);
    }
  }
  v.position = pos;
  // Stores the computed end, not the running sum, so rounding cannot keep a fade from reaching
  // exactly 0.
  v.gain = gainEnd;
  v.pitchNow = v.pitch;
  if (gainEnd <= 0.f && v.state == State::Stopping) Finish(slot, v);
  else if (gainEnd <= 0.f && v.state == State::Pausing) v.state = State::Paused;
}

void Mixer::Render(float* out, int frames) {
  const int64_t base = rendered_.load(std::memory_order_relaxed);
  MixerCommand c;
  // Returns the frame of the next waiting command. Only the head of the queue is examined, so a
  // command holds back those pushed after it, even if they are due earlier.
  auto applyDue = [&](int64_t now) {
    while (const MixerCommand* next = queue_.Peek()) {
      if (next->at > now) return next->at;
      queue_.Pop(c);
      Apply(c);
    }
    return INT64_MAX;
  };
  if (frames == 0) applyDue(INT64_MAX);
  const float masterTarget = muted_.load(std::memory_order_relaxed)
                                 ? 0.f
                                 : std::clamp(master_.load(std::memory_order_relaxed), 0.f, 1.f);
  for (int done = 0; done < frames;) {
    // A block ends where the next command is due.
    int64_t due = applyDue(base + done);
    // With 512 frames to write and a command due in 100, the block is 100 long. Everything due has
    // been applied, so n is at least 1.
    int n = static_cast<int>(std::min<int64_t>({kBlock, frames - done, due - (base + done)}));
    std::memset(acc_, 0, sizeof(float) * static_cast<size_t>(n) * kChannels);
    for (int slot = 0; slot < kSlots; ++slot) {
      Voice& v = voices_[slot];
      if (v.state == State::Off || v.state == State::Paused) continue;
      if (v.channels == 2) MixVoice<2>(slot, v, acc_, n);
      else MixVoice<1>(slot, v, acc_, n);
    }
    float* o = out + static_cast<size_t>(done) * kChannels;
    const float reach = kGlideStep * static_cast<float>(n);
    const float masterEnd = masterGain_ + std::clamp(masterTarget - masterGain_, -reach, reach);
    const float masterStep = (masterEnd - masterGain_) / static_cast<float>(n);
    float g = masterGain_;
    for (int i = 0; i < n; ++i) {
      g += masterStep;
      o[2 * i] = Limit(acc_[2 * i] * g);
      o[2 * i + 1] = Limit(acc_[2 * i + 1] * g);
    }
    masterGain_ = masterEnd;
    done += n;
  }
  rendered_.fetch_add(frames, std::memory_order_release);
}

}  // namespace engine
