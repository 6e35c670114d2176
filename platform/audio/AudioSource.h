#pragma once
// A sound player on an object: a clip with volume, pitch and loop, played
// from the start, paused, resumed and stopped, plus one-shots that overlap
// freely and end by themselves. Deactivating or destroying the object (or
// disabling the component) stops everything it plays.
//
// The fields may be changed at any time, every frame if need be; the mixer
// glides to the new volume and pitch so that ramps do not click.
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.1f, kMaxPitch = 3.f;

  Asset<AudioClip> clip;
  float volume = 1;   // 0..1
  float pitch = 1;    // 0.1..3; also speeds up or slows down the one-shots
  bool loop = false;
  bool playOnAwake = false;  // plays the clip whenever the source becomes active

  static void Fields(FieldList& f) {
    f.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("playOnAwake", &AudioSource::playOnAwake);
  }

  ~AudioSource() override;

  // The clip from its start, cutting off the clip that played before (not the one-shots).
  void Play();
  // Sets the clip first. Changing `clip` while it plays stops it.
  void Play(std::shared_ptr<AudioClip> c);
  // Everything this source plays holds its place; Resume goes on from there.
  void Pause();
  void Resume();
  // Ends the clip and every one-shot.
  void Stop();
  // Plays `c` once on top of whatever plays, at volume x volumeScale. It cannot
  // be stopped alone; Stop and Pause act on it with the rest.
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);

  // The clip plays (started and neither paused, stopped nor ended).
  bool IsPlaying() const { return main_ && !main_->paused; }
  bool IsPaused() const { return main_ && main_->paused; }
  // Seconds into the clip (0 when it is not playing or paused).
  float Time() const { return main_ ? static_cast<float>(main_->time) : 0.f; }
  // Jumps within the clip that plays (or is paused).
  void SetTime(float seconds);
  int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

  void OnEnable() override;
  void OnDisable() override;

  // Called by the audio module after the late hooks: advances the time of
  // every voice the mixer has been told about (see Audio::FramesSent) by `dt`
  // (unscaled) times the pitch, and ends the finished ones.
  void Step(double dt, long framesSent);
  void Describe(std::vector<PlayingSound>& out, bool audible) const;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    Audio::Voice mix;
    double time = 0;
    float scale = 1;
    long startFrame = 0;  // Audio::FramesSent() when it started
    float sentVolume = -1, sentPitch = -1;
    bool sentLoop = false;
    bool paused = false;
  };
  bool CanPlay(const char* what) const;
  float Volume() const;
  float Pitch() const;
  void Sync(Voice& v, bool isMain);
  void StopAll();

  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool registered_ = false;
};

}  // namespace engine
