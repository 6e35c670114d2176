/*
 * Plays one main clip and a list of overlapping one-shots by starting voices through Audio and
 * keeping a record of each. The public fields are plain values: Step passes changes on through
 * Sync, so an assignment reaches the mixer only at the next Step. Play time is reckoned here from
 * frame time and pitch, not read back from the mixer, and this clock decides when a voice is over.
 * Each record shares ownership of its clip, which therefore outlives a change of the clip field
 * for as long as the record exists.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"

namespace engine {

AudioSource::~AudioSource() {
  StopAll();
  if (registered_) Audio::Unregister(this);
}

// NaN would pass through clamp unchanged, so a value that is not finite becomes silence here and
// normal pitch below.
float AudioSource::Volume() const { return std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f; }
float AudioSource::Pitch() const { return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.f; }

bool AudioSource::CanPlay(const char* what) const {
  if (!IsActiveAndEnabled()) {
    Log::Warning(std::string("Cannot ") + what + " on an inactive audio source" +
                 (object() ? " (" + object()->Path() + ")" : std::string()));
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  // The old voice ends before the clip is checked, so on an active source a Play without a clip
  // still cuts off the earlier sound.
  if (main_) {
    Audio::StopVoice(main_->mix);
    main_.reset();
  }
  if (!clip) {
    Log::Warning("Audio source " + object()->Path() + " has no clip to play");
    return;
  }
  Voice v;
  v.clip = clip.ptr;
  v.startFrame = Audio::FramesSent();
  // The sent values mirror what the mixer was given; Sync compares against them and stays quiet
  // until something differs.
  v.sentVolume = Volume();
  v.sentPitch = Pitch();
  v.sentLoop = loop;
  v.mix = Audio::StartVoice(v.clip, 0, v.sentVolume, v.sentPitch, loop);
  main_ = std::move(v);
}

void AudioSource::Play(std::shared_ptr<AudioClip> c) {
  // The name has to be read before the pointer is moved away on the next line.
  std::string path = c ? c->Name() : std::string();
  clip = Asset<AudioClip>(std::move(c), std::move(path));
  Play();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!CanPlay("play a one-shot")) return;
  if (!c) {
    Log::Warning("Audio source " + object()->Path() + " was given no clip to play once");
    return;
  }
  Voice v;
  v.clip = c;
  v.scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.f, 1.f) : 0.f;
  v.startFrame = Audio::FramesSent();
  v.sentVolume = Volume() * v.scale;
  v.sentPitch = Pitch();
  v.mix = Audio::StartVoice(c, 0, v.sentVolume, v.sentPitch, false);
  oneShots_.push_back(std::move(v));
}

void AudioSource::Pause() {
  auto pause = [](Voice& v) {
    if (!v.paused) Audio::PauseVoice(v.mix);
    v.paused = true;
  };
  if (main_) pause(*main_);
  for (auto& v : oneShots_) pause(v);
}

void AudioSource::Resume() {
  auto resume = [](Voice& v) {
    if (v.paused) Audio::ResumeVoice(v.mix);
    v.paused = false;
  };
  if (main_) resume(*main_);
  for (auto& v : oneShots_) resume(v);
}

void AudioSource::Stop() { StopAll(); }

void AudioSource::StopAll() {
  if (main_) Audio::StopVoice(main_->mix);
  main_.reset();
  for (auto& v : oneShots_) Audio::StopVoice(v.mix);
  oneShots_.clear();
}

void AudioSource::SetTime(float seconds) {
  if (!main_) return;
  double length = main_->clip->Length();
  double t = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
  if (t >= length) {
    // At or past the end: a looping clip starts over, any other ends.
    if (!loop) {
      Audio::StopVoice(main_->mix);
      main_.reset();
      return;
    }
    t = 0;
  }
  // A new voice at the new place; the old one glides out, so the jump does not click.
  Audio::StopVoice(main_->mix);
  // The last sent settings are reused; a field changed since then goes out with the next Sync.
  main_->time = t;
  main_->mix = Audio::StartVoice(main_->clip, t, main_->sentVolume, main_->sentPitch, main_->sentLoop);
  // The replacement voice starts out playing, so the pause has to be repeated on it.
  if (main_->paused) Audio::PauseVoice(main_->mix);
}

void AudioSource::OnEnable() {
  if (!registered_) Audio::Register(this);
  registered_ = true;
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  StopAll();
  if (registered_) Audio::Unregister(this);
  registered_ = false;
}

// Sends volume, pitch and loop only when one of them changed. One-shots never loop, whatever the
// loop field says.
void AudioSource::Sync(Voice& v, bool isMain) {
  float vol = Volume() * v.scale, p = Pitch();
  bool l = isMain && loop;
  if (vol != v.sentVolume || p != v.sentPitch || l != v.sentLoop) {
    v.sentVolume = vol;
    v.sentPitch = p;
    v.sentLoop = l;
    Audio::UpdateVoice(v.mix, vol, p, l);
  }
}

void AudioSource::Step(double dt, long framesSent) {
  // A new clip in the field ends the one that plays.
  if (main_ && main_->clip != clip.ptr) {
    Audio::StopVoice(main_->mix);
    main_.reset();
  }
  // Returns false when the voice has ended.
  auto advance = [&](Voice& v, bool isMain) {
    Sync(v, isMain);
    // A voice whose start count has not been passed yet gets no time, so its clock does not run
    // ahead of the sound.
    if (v.paused || v.startFrame >= framesSent) return true;
    // At pitch 1.5 a frame of 0.02 s moves the clip on by 0.03 s.
    v.time += dt * v.sentPitch;
    double length = v.clip->Length();
    if (v.time < length) return true;
    if (isMain && loop && length > 0) {
      // The overshoot is kept so that loops do not drift: 2.05 s in a 2 s clip becomes 0.05 s.
      v.time = std::fmod(v.time, length);
      return true;
    }
    Audio::StopVoice(v.mix);
    return false;
  };
  if (main_ && !advance(*main_, true)) main_.reset();
  // Erasing slides the next voice into place i, so the index moves on only when a voice stays.
  for (size_t i = 0; i < oneShots_.size();) {
    if (advance(oneShots_[i], false)) ++i;
    else oneShots_.erase(oneShots_.begin() + static_cast<long>(i));
  }
}

// Lists the voices that are not paused, with volume and pitch taken from the current fields, which
// may be newer than what the mixer was last sent.
void AudioSource::Describe(std::vector<PlayingSound>& out, bool audible) const {
  auto add = [&](const Voice& v, bool oneShot) {
    if (v.paused) return;
    PlayingSound s;
    s.source = object() ? object()->Path() : std::string();
    s.clip = v.clip->Name();
    s.volume = Volume() * v.scale;
    s.pitch = Pitch();
    s.time = static_cast<float>(v.time);
    s.length = v.clip->Length();
    s.loop = !oneShot && loop;
    s.oneShot = oneShot;
    s.audible = audible && s.volume > 0;
    out.push_back(std::move(s));
  };
  if (main_) add(*main_, false);
  for (auto& v : oneShots_) add(v, true);
}

ENGINE_REGISTER_COMPONENT(engine::AudioSource)

}  // namespace engine
