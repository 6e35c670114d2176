#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr float kGlideStep = 1.f / Mixer::kGlideFrames;

inline float Glide(float now, float target) { return now + std::clamp(target - now, -kGlideStep, kGlideStep); }
}  // namespace

Mixer::Mixer() {
  for (auto& f : finished_) f.store(0, std::memory_order_relaxed);
}

float Mixer::Limit(float x) {
  float a = std::fabs(x);
  if (a <= kKnee) return x;
  // tanh keeps both the level and the slope continuous at the knee.
  float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
  bent = std::min(bent, 0.99999f);
  return x < 0 ? -bent : bent;
}

void Mixer::Finish(int slot, Voice& v) {
  v.state = State::Off;
  v.samples = nullptr;
  finished_[slot].store(v.generation, std::memory_order_release);
}

void Mixer::Apply(const MixerCommand& c) {
  if (c.slot >= kSlots) return;
  Voice& v = voices_[c.slot];
  if (c.kind == MixerCommand::Kind::Start) {
    if (v.state != State::Off) finished_[c.slot].store(v.generation, std::memory_order_release);
    v = {};
    v.generation = c.generation;
    v.samples = c.samples;
    v.frames = c.frames;
    v.channels = c.channels == 2 ? 2 : 1;
    v.loop = c.loop;
    v.position = std::clamp(c.position, 0.0, static_cast<double>(std::max<int64_t>(c.frames - 1, 0)));
    v.volume = std::clamp(c.volume, 0.f, 1.f);
    // Sounds start at their level, since a glide-in would soften every attack;
    // one that starts in its middle glides in so that the cut does not click.
    v.gain = v.position > 0 ? 0.f : v.volume;
    v.pitch = v.pitchNow = c.pitch;
    if (!v.samples || v.frames <= 0) {
      Finish(c.slot, v);
      return;
    }
    v.state = State::Playing;
    return;
  }
  if (v.state == State::Off || v.generation != c.generation) return;
  switch (c.kind) {
    case MixerCommand::Kind::Update:
      v.volume = std::clamp(c.volume, 0.f, 1.f);
      v.pitch = c.pitch;
      v.loop = c.loop;
      break;
    case MixerCommand::Kind::Pause:
      if (v.state == State::Playing) v.state = State::Pausing;
      break;
    case MixerCommand::Kind::Resume:
      if (v.state == State::Paused || v.state == State::Pausing) v.state = State::Playing;
      break;
    case MixerCommand::Kind::Stop:
      v.state = State::Stopping;
      break;
    case MixerCommand::Kind::Start: break;
  }
}

template <int Channels>
void Mixer::MixVoice(int slot, Voice& v, float* acc, int n) {
  const float* s = v.samples;
  const int64_t frames = v.frames;
  const double length = static_cast<double>(frames);
  const float target = v.state == State::Playing ? v.volume : 0.f;
  const float pitchFrom = v.pitchNow, pitchStep = (v.pitch - v.pitchNow) / static_cast<float>(n);
  double pos = v.position;
  float gain = v.gain;
  for (int i = 0; i < n; ++i) {
    int64_t a = static_cast<int64_t>(pos);
    float t = static_cast<float>(pos - static_cast<double>(a));
    int64_t b = a + 1;
    if (b >= frames) b = v.loop ? 0 : a;
    gain = Glide(gain, target);
    if constexpr (Channels == 1) {
      float x = s[a] + (s[b] - s[a]) * t;
      acc[2 * i] += x * gain;
      acc[2 * i + 1] += x * gain;
    } else {
      float l = s[2 * a] + (s[2 * b] - s[2 * a]) * t;
      float r = s[2 * a + 1] + (s[2 * b + 1] - s[2 * a + 1]) * t;
      acc[2 * i] += l * gain;
      acc[2 * i + 1] += r * gain;
    }
    pos += static_cast<double>(pitchFrom + pitchStep * static_cast<float>(i + 1));
    if (pos >= length) {
      if (!v.loop) {
        Finish(slot, v);
        return;
      }
      pos = std::fmod(pos, length);
    }
    if (gain <= 0.f && target <= 0.f && v.state != State::Playing) {
      if (v.state == State::Stopping) {
        Finish(slot, v);
        return;
      }
      v.state = State::Paused;
      break;
    }
  }
  v.position = pos;
  v.gain = gain;
  v.pitchNow = v.pitch;
}

void Mixer::Render(float* out, int frames) {
  MixerCommand c;
  while (queue_.Pop(c)) Apply(c);
  const float masterTarget = muted_.load(std::memory_order_relaxed)
                                 ? 0.f
                                 : std::clamp(master_.load(std::memory_order_relaxed), 0.f, 1.f);
  for (int done = 0; done < frames;) {
    int n = std::min(kBlock, frames - done);
    std::memset(acc_, 0, sizeof(float) * static_cast<size_t>(n) * kChannels);
    for (int slot = 0; slot < kSlots; ++slot) {
      Voice& v = voices_[slot];
      if (v.state == State::Off || v.state == State::Paused) continue;
      if (v.channels == 2) MixVoice<2>(slot, v, acc_, n);
      else MixVoice<1>(slot, v, acc_, n);
    }
    float* o = out + static_cast<size_t>(done) * kChannels;
    for (int i = 0; i < n; ++i) {
      masterGain_ = Glide(masterGain_, masterTarget);
      o[2 * i] = Limit(acc_[2 * i] * masterGain_);
      o[2 * i + 1] = Limit(acc_[2 * i + 1] * masterGain_);
    }
    done += n;
  }
  rendered_.fetch_add(frames, std::memory_order_release);
}

}  // namespace engine
