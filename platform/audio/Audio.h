#pragma once
// The audio module: the device, master volume and mute, the voices that
// sources play, and the list of what plays now.
//
// What is playing is decided by the frame clock, not by the device: a source's
// time advances with the unscaled frame time times its pitch, and a clip ends
// when its time reaches its length. The device (or, without one, the frame
// itself) renders the same voices, so a headless run with the dummy or disk
// driver, or with no device at all, reports the same playing sounds and times
// as a run that is heard.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Field.h"

namespace engine {

class AudioClip;
class AudioSource;
class EngineSystem;

// One sound that plays now, for tests, dumps and debugging.
struct PlayingSound {
  std::string source;  // path of the source's object
  std::string clip;
  float volume = 1;    // the source's volume (times the one-shot's scale)
  float pitch = 1;
  float time = 0;      // seconds into the clip
  float length = 0;    // the clip's length in seconds
  bool loop = false;
  bool oneShot = false;
  bool audible = false;  // volume above 0, not muted, master volume above 0
};

class Audio {
 public:
  // Opens the SDL audio device. Without one (no driver, no hardware) the
  // module keeps working silently; a warning line says why.
  static bool OpenDevice();
  static void CloseDevice();
  static bool HasDevice();
  static std::string Driver();  // "pulseaudio", "dummy", "disk"; empty without a device

  static void SetMasterVolume(float volume);  // 0..1
  static float MasterVolume();
  static void SetMuted(bool muted);           // silences everything, keeps time
  static bool Muted();

  // Every sound playing now (paused ones are left out), in source order.
  static std::vector<PlayingSound> Playing();
  // The "audio" section of the automation dump.
  static Json DumpSection();

  // Without a device the frame mixes its own share of the output (the frame
  // time at 48 kHz, stereo float) and hands it here. Tests listen with it.
  using Capture = std::function<void(const float* interleaved, int frames)>;
  static void SetCapture(Capture capture);

  // ---- used by AudioSource ----------------------------------------------
  struct Voice {
    int slot = -1;  // -1: no mixer slot was free; the sound keeps time unheard
    uint32_t generation = 0;
  };
  static Voice StartVoice(const std::shared_ptr<AudioClip>& clip, double startSeconds, float volume, float pitch,
                          bool loop);
  static void UpdateVoice(Voice v, float volume, float pitch, bool loop);
  static void PauseVoice(Voice v);
  static void ResumeVoice(Voice v);
  static void StopVoice(Voice v);  // the voice may not be used afterwards
  static void Register(AudioSource* s);
  static void Unregister(AudioSource* s);
  // Voices whose mixer slot is still in use (tests and benchmarks).
  static int BusyVoices();
  // How many frames have handed their commands to the mixer. A voice started
  // before the n-th hand-over is heard from then on, and its time runs from
  // the frame after it.
  static long FramesSent();

  // The frame side of the module (voices, queued commands, the device) for a
  // new runtime, which owns it and runs it among its systems.
  static std::unique_ptr<EngineSystem> MakeSystem();
};

}  // namespace engine
