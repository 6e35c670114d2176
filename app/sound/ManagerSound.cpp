/*
 * Plays the app's sounds through child sources of one manager object. The static playing calls
 * reach the live manager through _instance, which Awake sets before it builds the three channels.
 * Gradual changes run as routines on the manager: Crossfade and FadeOut for the music, Ramp for
 * the volume or pitch of a given source. They hold sources by Ref and test them again after each
 * wait, since a source can be destroyed in mid-fade. Spoken clips are found by a path built from
 * the current profile's language.
 */
#include "app/sound/ManagerSound.h"

#include <algorithm>

#include "platform/asset/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "playerdata/BuildSettings.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(ManagerSound)

void ManagerSound::Fields(engine::FieldList& f) {
  f.Add("VolumeEffects", &ManagerSound::VolumeEffects)
      .Add("VolumeNarrations", &ManagerSound::VolumeNarrations)
      .Add("VolumeMusic", &ManagerSound::VolumeMusic);
}

// A second manager destroys its object and returns before creating channels, so _instance and the
// first manager's sources stay as they are.
void ManagerSound::Awake() {
  if (_instance && _instance.Get() != this) {
    engine::Destroy(object());
    return;
  }
  _instance = this;
  if (!obj().Parent()) engine::World::Get().KeepAlive(object());
  _effectsSource = NewSource("SourceEffects", VolumeEffects);
  _musicSource = NewSource("SourceMusic", VolumeMusic, true);
  _narrationSource = NewSource("SourceNarration", VolumeNarrations);
}

engine::AudioSource* ManagerSound::NewSource(const std::string& name, float volume, bool loop) {
  auto* s = engine::World::Get().Create(name, object())->AddComponent<engine::AudioSource>();
  s->volume = volume;
  s->loop = loop;
  return s;
}

engine::AudioSource* ManagerSound::EffectsSource() { return _instance ? _instance->_effectsSource.Get() : nullptr; }
engine::AudioSource* ManagerSound::MusicSource() { return _instance ? _instance->_musicSource.Get() : nullptr; }
engine::AudioSource* ManagerSound::NarrationSource() {
  return _instance ? _instance->_narrationSource.Get() : nullptr;
}

namespace {
float Clamp01(float t) { return std::min(std::max(t, 0.f), 1.f); }
}  // namespace

void ManagerSound::PlaySound(const ClipPtr& clip, bool randomize) {
  if (!_instance || !clip) return;
  if (!randomize) {
    if (auto* s = EffectsSource()) s->PlayOneShot(clip);
    return;
  }
  // Pitch belongs to the source, so a randomized sound gets one of its own and the shared effects
  // channel keeps its pitch.
  auto* s = _instance->NewSource("AudioSource", _instance->VolumeEffects);
  s->pitch = engine::Random::Range(0.9f, 1.1f);
  s->PlayOneShot(clip);
  engine::Destroy(s->object(), clip->Length());
}

void ManagerSound::PlayMusic(const ClipPtr& clip, bool crossfade) {
  if (!_instance) return;
  if (crossfade) {
    _instance->StartRoutine(_instance->Crossfade(clip));
    return;
  }
  auto* music = MusicSource();
  if (!music) return;
  if (music->clip.ptr != clip) music->clip = engine::Asset<engine::AudioClip>(clip, clip ? clip->Name() : "");
  music->Play();  // from the beginning; the volume stays as it is, so muted music stays silent
}

// _musicSource points at the new source before the first wait, so MusicSource already returns it
// while the fade runs. Halfway, at 0.71 s of 1.42 s, both sources stand at half of VolumeMusic.
engine::Routine ManagerSound::Crossfade(ClipPtr clip) {
  engine::Ref<engine::AudioSource> outgoing = _musicSource;
  if (outgoing) outgoing->obj().name = "SourceMusic_old";
  engine::Ref<engine::AudioSource> incoming = NewSource("SourceMusic", 0, true);
  _musicSource = incoming;
  incoming->Play(clip);
  float t = 0;
  while (t < 1) {
    t += engine::Time::DeltaTime() / kMusicFadeTime;
    // The last step can carry t past 1; clamping ends the pair at exactly 0 and VolumeMusic.
    if (outgoing) outgoing->volume = VolumeMusic * (1 - Clamp01(t));
    if (incoming) incoming->volume = VolumeMusic * Clamp01(t);
    co_await engine::Wait::NextFrame();
  }
  if (outgoing) engine::Destroy(outgoing->object());
}

void ManagerSound::StopMusic(bool fadeOut) {
  if (!_instance) return;
  if (fadeOut) {
    _instance->StartRoutine(_instance->FadeOut());
    return;
  }
  if (auto* music = MusicSource()) music->Stop();
}

engine::Routine ManagerSound::FadeOut() {
  // Held for the whole fade, so a channel that Crossfade swaps in meanwhile is not faded or
  // stopped here.
  engine::Ref<engine::AudioSource> music = _musicSource;
  float t = 0;
  while (t < 1) {
    t += engine::Time::DeltaTime() / kMusicFadeTime;
    if (music) music->volume = VolumeMusic * (1 - Clamp01(t));
    co_await engine::Wait::NextFrame();
  }
  if (!music) co_return;
  music->Stop();
  // Back at full volume whether or not the music is muted.
  music->volume = VolumeMusic;
}

std::string ManagerSound::NarrationPath(const std::string& language, const std::string& clipName) {
  return "Narrations/" + language + "/" + clipName;
}

std::string ManagerSound::VoicePath(const std::string& language, const std::string& defaultPath) {
  constexpr std::string_view kVoices = "Voices/";
  // A search backwards from position 0 can only match at the start, so a path with "Voices/"
  // further in comes back unchanged.
  if (defaultPath.rfind(kVoices, 0) != 0 || language == BuildSettings::DefaultLanguage) return defaultPath;
  return std::string(kVoices) + language + "/" + defaultPath.substr(kVoices.size());
}

// Falls back to the clip as given at each step: no profile, no path to translate, a path that
// needs no change, or nothing found at the translated path.
ManagerSound::ClipPtr ManagerSound::VoiceClip(const engine::Asset<engine::AudioClip>& clip) {
  const auto& profile = ManagerUser::CurrentProfile;
  if (!profile || clip.path.empty()) return clip.ptr;
  const std::string path = VoicePath(profile->Language(), clip.path);
  if (path == clip.path) return clip.ptr;
  // The store refuses a path that would leave the assets folder, so a bad code finds nothing.
  auto found = engine::Assets::Load<engine::AudioClip>(path, false);
  return found ? found : clip.ptr;
}

// With `translate` the clip serves only for its name, and the audio comes from the lookup in the
// other overload. Without it, a null clip leaves the current narration playing.
void ManagerSound::PlayNarration(const ClipPtr& clip, bool translate) {
  if (!_instance) return;
  ClipPtr play = clip;
  if (translate) {
    if (!clip) {
      engine::Log::Warning("Narration not found!");
      return;
    }
    PlayNarration(clip->Name());
    return;
  }
  if (auto* n = NarrationSource(); n && play) n->Play(play);
}

void ManagerSound::PlayNarration(const std::string& clipName) {
  if (!_instance) return;
  const auto& profile = ManagerUser::CurrentProfile;
  const std::string language = profile ? profile->Language() : std::string(BuildSettings::DefaultLanguage);
  // The store refuses a path that would leave the assets folder, so a bad code finds nothing.
  auto found = engine::Assets::Load<engine::AudioClip>(NarrationPath(language, clipName), false);
  // Returning before the channel is touched means a missing clip does not cut off the narration
  // already playing.
  if (!found) {
    engine::Log::Warning("Narration not found!");
    return;
  }
  if (auto* n = NarrationSource()) n->Play(found);
}

void ManagerSound::StopNarration() {
  if (auto* n = NarrationSource()) n->Stop();
}

// The values of `fadeIn` are used as they are, not multiplied by VolumeEffects, which sets the
// volume only when there is no fade. A null clip still yields a source, with nothing playing on
// it.
engine::AudioSource* ManagerSound::PlaySoundCustom(const ClipPtr& clip, bool loop, std::optional<SoundParams> fadeIn,
                                                   std::optional<SoundParams> pitchIn) {
  if (!_instance) return nullptr;
  auto* s = _instance->NewSource("CustomAudioSource", _instance->VolumeEffects);
  if (fadeIn) {
    // Set before Play below, so the sound does not begin at the plain effects volume.
    s->volume = fadeIn->InitialValue;
    _instance->StartRoutine(_instance->Ramp(s, Ramped::Volume, *fadeIn));
  }
  if (pitchIn) {
    s->pitch = pitchIn->InitialValue;
    _instance->StartRoutine(_instance->Ramp(s, Ramped::Pitch, *pitchIn));
  } else {
    s->pitch = 1;
  }
  s->loop = loop;
  if (clip) s->Play(clip);
  return s;
}

engine::Routine ManagerSound::Ramp(engine::AudioSource* source, Ramped what, SoundParams p) {
  engine::Ref<engine::AudioSource> s(source);
  auto apply = [&](float v) {
    if (!s) return;
    if (what == Ramped::Volume) s->volume = v;
    else s->pitch = v;
  };
  float t = 0;
  while (t < 1) {
    // A Time of zero or less reaches the end in one step instead of dividing by it. Otherwise a
    // ramp from 0.5 to 1 over 2 s stands at 0.75 after 1 s.
    t += p.Time > 0 ? engine::Time::DeltaTime() / p.Time : 1.f;
    apply(p.InitialValue + Clamp01(t) * (p.FinalValue - p.InitialValue));
    co_await engine::Wait::NextFrame();
  }
  apply(p.FinalValue);
  co_await engine::Wait::NextFrame();
}

void ManagerSound::MuteMusic() {
  MusicMuted = true;
  if (auto* m = MusicSource()) m->volume = 0;
}

void ManagerSound::UnmuteMusic() {
  MusicMuted = false;
  // A non-null music source implies a live manager, so _instance needs no check of its own.
  if (auto* m = MusicSource()) m->volume = _instance->VolumeMusic;
}

void ManagerSound::ChangePitch(engine::AudioSource* source, float time, float initValue, float finalValue) {
  if (_instance && source) _instance->StartRoutine(_instance->Ramp(source, Ramped::Pitch, {initValue, finalValue, time}));
}

void ManagerSound::FadeSound(engine::AudioSource* source, float time, float initValue, float finalValue) {
  if (_instance && source) _instance->StartRoutine(_instance->Ramp(source, Ramped::Volume, {initValue, finalValue, time}));
}
