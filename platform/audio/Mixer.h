#pragma once
// Sums the playing voices into the output: interleaved stereo float at 48 kHz.
// The frame thread sends commands through a fixed queue; Render runs in the
// SDL audio callback (or on the frame thread when there is no device), takes
// no lock and allocates nothing. Volume, pitch, pause, stop and master volume
// changes glide over a few milliseconds, so none of them clicks.
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/CommandQueue.h"

namespace engine {

struct MixerCommand {
  enum class Kind : uint8_t { Start, Update, Pause, Resume, Stop };
  Kind kind = Kind::Start;
  uint16_t slot = 0;
  uint32_t generation = 0;  // which occupant of the slot the command is for
  // The output frame (counted from the mixer's first) from which the command
  // acts; one that is already past acts at once.
  int64_t at = 0;
  // Start only: the clip's 16-bit samples at the mixer rate; they stay alive
  // until FinishedGeneration(slot) reports this generation.
  const int16_t* samples = nullptr;
  int64_t frames = 0;
  int channels = 1;
  double position = 0;  // Start only: where to begin, in clip frames
  float volume = 1;     // Start and Update
  float pitch = 1;      // Start and Update
  bool loop = false;    // Start and Update
};

class Mixer {
 public:
  static constexpr int kRate = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kSlots = 256;
  // A full-scale gain change takes this long (5 ms): stop, pause, mute, volume steps.
  static constexpr int kGlideFrames = 240;
  // Output above this level is bent softly toward 1 instead of clipping.
  static constexpr float kKnee = 0.8f;

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Frame thread. False when the queue is full: keep the command and try next frame.
  bool Push(const MixerCommand& c) { return queue_.Push(c); }
  // Frame thread: the last generation of each slot that has gone silent for good.
  uint32_t FinishedGeneration(int slot) const { return finished_[slot].load(std::memory_order_acquire); }
  void SetMasterVolume(float v) { master_.store(v, std::memory_order_relaxed); }
  void SetMuted(bool m) { muted_.store(m, std::memory_order_relaxed); }
  int64_t RenderedFrames() const { return rendered_.load(std::memory_order_acquire); }

  // Audio thread: writes `frames` stereo frames, applying each queued command
  // at its frame. With no frames it applies every queued command.
  void Render(float* out, int frames);

  // The soft limit applied to every output sample; |result| < 1.
  static float Limit(float x);

 private:
  enum class State : uint8_t { Off, Playing, Pausing, Paused, Stopping };
  struct Voice {
    State state = State::Off;
    uint32_t generation = 0;
    const int16_t* samples = nullptr;
    int64_t frames = 0;
    int channels = 1;
    bool loop = false;
    double position = 0;
    float volume = 1;  // target gain
    float gain = 0;    // gain reached so far
    float pitch = 1;   // target step per output frame
    float pitchNow = 1;
  };
  static constexpr int kBlock = 256;

  void Apply(const MixerCommand& c);
  void Finish(int slot, Voice& v);
  template <int Channels>
  void MixVoice(int slot, Voice& v, float* acc, int n);

  std::array<Voice, kSlots> voices_{};
  std::array<std::atomic<uint32_t>, kSlots> finished_{};
  CommandQueue<MixerCommand, 4096> queue_;
  std::atomic<float> master_{1};
  std::atomic<bool> muted_{false};
  float masterGain_ = 1;
  std::atomic<int64_t> rendered_{0};
  float acc_[kBlock * kChannels] = {};
};

}  // namespace engine
