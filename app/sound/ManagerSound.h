#pragma once
// All audio of the app through three long-lived channels on one persistent
// object: effects (one-shots that overlap), music (one looping track, replaced,
// faded out or crossfaded) and narration (one spoken clip at a time, looked up
// as "Narrations/" + the current profile's language + "/" + the clip's name).
// It also hands out sources that a game controls itself, and keeps the
// app-wide music mute flag. Every operation is static and acts on the live
// manager; without one they do nothing.
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

class ManagerSound : public engine::Component {
 public:
  using ClipPtr = std::shared_ptr<engine::AudioClip>;
  // A ramp of a volume or a pitch; the default goes from 0 to 1 in a second.
  struct SoundParams {
    float InitialValue = 0;
    float FinalValue = 1;
    float Time = 1;
  };
  static constexpr float kMusicFadeTime = 1.42f;

  static inline engine::Ref<ManagerSound> _instance;
  static inline bool MusicMuted = false;

  float VolumeEffects = 1;
  float VolumeNarrations = 1;
  float VolumeMusic = 1;
  static void Fields(engine::FieldList& f);

  void Awake() override;

  static void PlaySound(const ClipPtr& clip, bool randomize = false);
  static void PlayMusic(const ClipPtr& clip, bool crossfade = false);
  static void StopMusic(bool fadeOut = false);
  // Replaces the narration that plays. With `translate` the clip of the same
  // name in the current language plays ("Narration not found!" when there is none).
  static void PlayNarration(const ClipPtr& clip, bool translate = true);
  static void PlayNarration(const std::string& clipName);
  static void StopNarration();
  // A new source playing `clip`, owned by the caller, who stops and destroys it.
  static engine::AudioSource* PlaySoundCustom(const ClipPtr& clip, bool loop = false,
                                              std::optional<SoundParams> fadeIn = {},
                                              std::optional<SoundParams> pitchIn = {});
  static void MuteMusic();
  static void UnmuteMusic();
  static void ChangePitch(engine::AudioSource* source, float time = 1, float initValue = 0.5f, float finalValue = 1);
  static void FadeSound(engine::AudioSource* source, float time = 1, float initValue = 0.5f, float finalValue = 1);

  // The channels (null without a manager).
  static engine::AudioSource* EffectsSource();
  static engine::AudioSource* MusicSource();
  static engine::AudioSource* NarrationSource();
  // "Narrations/fr/intro"
  static std::string NarrationPath(const std::string& language, const std::string& clipName);
  // A character's exclamation in the current profile's language. Scenes name
  // the default language's clip ("Voices/Mina/hey_1"); the same clip of another
  // language lives under its code ("Voices/fr/Mina/hey_1"). The clip as given
  // when the language has none.
  static ClipPtr VoiceClip(const engine::Asset<engine::AudioClip>& clip);
  // "Voices/fr/Mina/hey_1" for "Voices/Mina/hey_1"; the path itself in the
  // default language or when it is not a voice.
  static std::string VoicePath(const std::string& language, const std::string& defaultPath);

 private:
  enum class Ramped { Volume, Pitch };
  engine::AudioSource* NewSource(const std::string& name, float volume, bool loop = false);
  engine::Routine Crossfade(ClipPtr clip);
  engine::Routine FadeOut();
  engine::Routine Ramp(engine::AudioSource* source, Ramped what, SoundParams p);

  engine::Ref<engine::AudioSource> _effectsSource;
  engine::Ref<engine::AudioSource> _musicSource;
  engine::Ref<engine::AudioSource> _narrationSource;
};
