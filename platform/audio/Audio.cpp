#include "platform/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/automation/Dump.h"
#include "platform/core/System.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// The frame side of the mixer: slot bookkeeping, queued commands, the device.
class AudioFrame : public EngineSystem {
 public:
  AudioFrame() {
    free_.reserve(Mixer::kSlots);
    for (int s = Mixer::kSlots - 1; s >= 0; --s) free_.push_back(s);
  }

  void LateUpdate(float) override {
    double dt = Time::UnscaledDeltaTime();
    // Steps can end voices but never add or remove sources.
    for (AudioSource* s : sources_) s->Step(dt, framesSent_);
  }

  void EndFrame() override {
    Flush();
    ++framesSent_;
    if (device_.IsOpen()) {
      Reclaim();
      Pace();
    } else {
      RenderHere();
      Reclaim();
    }
  }

  Audio::Voice Start(const std::shared_ptr<AudioClip>& clip, double seconds, float volume, float pitch, bool loop) {
    // A compressed clip is decoded here, the first time it plays. One whose
    // data is damaged has said so in the log and keeps its time unheard.
    const std::vector<int16_t>& samples = clip->Samples();
    if (samples.empty()) return {};
    Reclaim();
    if (free_.empty()) {
      if (!warnedFull_) Log::Warning("Too many sounds at once: some play unheard");
      warnedFull_ = true;
      return {};
    }
    int slot = free_.back();
    free_.pop_back();
    Slot& s = slots_[slot];
    s.generation = ++lastGeneration_;
    s.clip = clip;
    s.released = false;
    ++busy_;
    MixerCommand c;
    c.kind = MixerCommand::Kind::Start;
    c.slot = static_cast<uint16_t>(slot);
    c.generation = s.generation;
    c.samples = samples.data();
    c.frames = clip->Frames();
    c.channels = clip->Channels();
    c.position = seconds * Mixer::kRate;
    c.volume = volume;
    c.pitch = pitch;
    c.loop = loop;
    pending_.push_back(c);
    return {slot, s.generation};
  }

  void Send(Audio::Voice v, MixerCommand::Kind kind, float volume = 1, float pitch = 1, bool loop = false) {
    if (!Valid(v)) return;
    MixerCommand c;
    c.kind = kind;
    c.slot = static_cast<uint16_t>(v.slot);
    c.generation = v.generation;
    c.volume = volume;
    c.pitch = pitch;
    c.loop = loop;
    pending_.push_back(c);
    if (kind == MixerCommand::Kind::Stop) slots_[v.slot].released = true;
  }

  bool OpenDevice() {
    if (device_.IsOpen()) return true;
    std::string error;
    // Sounds that started before the device opened were rendered here; the
    // device takes over from the mixer's current state.
    if (!device_.Open(mixer_, error)) {
      Log::Warning("Sound is off: " + error);
      return false;
    }
    openedAt_ = Time::RealTime();
    renderedAtOpen_ = mixer_.RenderedFrames();
    Log::Info("Audio device open (" + device_.Driver() + ", " + std::to_string(Mixer::kRate) + " Hz, " +
              std::to_string(device_.BufferFrames()) + " frames a buffer)");
    return true;
  }
  void CloseDevice() {
    device_.Close();
    Reclaim();
  }

  Mixer mixer_;
  AudioDevice device_;
  std::vector<AudioSource*> sources_;
  Audio::Capture capture_;
  float master_ = 1;
  bool muted_ = false;
  int busy_ = 0;
  long framesSent_ = 0;

 private:
  struct Slot {
    uint32_t generation = 0;
    std::shared_ptr<AudioClip> clip;
    bool released = true;
  };

  bool Valid(Audio::Voice v) const {
    return v.slot >= 0 && v.slot < Mixer::kSlots && slots_[v.slot].generation == v.generation &&
           !slots_[v.slot].released;
  }

  void Flush() {
    // Paced by the frame clock, commands act at the output frame of the frame
    // that sent them, one device buffer later, so the output keeps the frame
    // clock's timing to the sample. Otherwise they act at once.
    int64_t at = 0;
    if (Paced()) {
      double since = Time::RealTime() - Time::UnscaledDeltaTime() - openedAt_;
      at = renderedAtOpen_ + device_.BufferFrames() + static_cast<int64_t>(std::llround(since * Mixer::kRate));
    }
    for (MixerCommand& c : pending_)
      if (c.at == 0) c.at = at;
    size_t sent = 0;
    while (sent < pending_.size() && mixer_.Push(pending_[sent])) ++sent;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(sent));
  }

  // Slots whose sound the frame has let go and the mixer has finished.
  void Reclaim() {
    for (int slot = 0; slot < Mixer::kSlots; ++slot) {
      Slot& s = slots_[slot];
      if (!s.clip || !s.released || mixer_.FinishedGeneration(slot) != s.generation) continue;
      s.clip.reset();
      free_.push_back(slot);
      --busy_;
      warnedFull_ = false;
    }
  }

  // Without a device the frame mixes its own time's worth, so voices end and
  // slots come free exactly as they would with a device.
  void RenderHere() {
    double want = Time::UnscaledDeltaTime() * Mixer::kRate + carry_;
    int frames = static_cast<int>(want);
    carry_ = want - frames;
    if (busy_ == 0 && !capture_) {
      mixer_.Render(nullptr, 0);
      return;
    }
    if (frames <= 0) return;
    scratch_.resize(static_cast<size_t>(frames) * Mixer::kChannels);
    mixer_.Render(scratch_.data(), frames);
    if (capture_) capture_(scratch_.data(), frames);
  }

  // The disk driver writes as fast as a real device plays; a headless run
  // would race ahead of it and its sounds would end in the file before they
  // began. Hold the frame until the device has caught up with the frame clock.
  bool Paced() const { return device_.IsOpen() && device_.Driver() == "disk"; }

  void Pace() {
    if (!Paced()) return;
    double lead = device_.BufferFrames();
    double target = (Time::RealTime() - openedAt_) * Mixer::kRate - lead;
    Uint64 start = SDL_GetTicks64();
    while (static_cast<double>(mixer_.RenderedFrames() - renderedAtOpen_) < target &&
           SDL_GetTicks64() - start < 1000)
      SDL_Delay(1);
  }

  Slot slots_[Mixer::kSlots];
  std::vector<int> free_;
  std::vector<MixerCommand> pending_;
  std::vector<float> scratch_;
  uint32_t lastGeneration_ = 0;
  double carry_ = 0;
  double openedAt_ = 0;
  int64_t renderedAtOpen_ = 0;
  bool warnedFull_ = false;
};

// The current runtime's mixer frame (the runtime makes it with MakeSystem).
AudioFrame& Frame() { return static_cast<AudioFrame&>(Runtime::Current().Audio()); }

}  // namespace

std::unique_ptr<EngineSystem> Audio::MakeSystem() {
  static const bool dumped = (Dump::AddSection("audio", [] { return Audio::DumpSection(); }), true);
  (void)dumped;
  return std::make_unique<AudioFrame>();
}

bool Audio::OpenDevice() { return Frame().OpenDevice(); }
void Audio::CloseDevice() { Frame().CloseDevice(); }
bool Audio::HasDevice() { return Frame().device_.IsOpen(); }
std::string Audio::Driver() { return Frame().device_.Driver(); }

void Audio::SetMasterVolume(float volume) {
  Frame().master_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
  Frame().mixer_.SetMasterVolume(Frame().master_);
}
float Audio::MasterVolume() { return Frame().master_; }
void Audio::SetMuted(bool muted) {
  Frame().muted_ = muted;
  Frame().mixer_.SetMuted(muted);
}
bool Audio::Muted() { return Frame().muted_; }

std::vector<PlayingSound> Audio::Playing() {
  std::vector<PlayingSound> out;
  bool audible = !Frame().muted_ && Frame().master_ > 0;
  for (AudioSource* s : Frame().sources_) s->Describe(out, audible);
  return out;
}

Json Audio::DumpSection() {
  Json j;
  j["device"] = HasDevice();
  j["driver"] = Driver();
  j["muted"] = Muted();
  j["masterVolume"] = MasterVolume();
  Json list = Json::array();
  for (auto& p : Playing())
    list.push_back({{"source", p.source},
                    {"clip", p.clip},
                    {"volume", p.volume},
                    {"pitch", p.pitch},
                    {"time", p.time},
                    {"length", p.length},
                    {"loop", p.loop},
                    {"oneShot", p.oneShot},
                    {"audible", p.audible}});
  j["playing"] = list;
  return j;
}

void Audio::SetCapture(Capture capture) { Frame().capture_ = std::move(capture); }

Audio::Voice Audio::StartVoice(const std::shared_ptr<AudioClip>& clip, double startSeconds, float volume, float pitch,
                               bool loop) {
  if (!clip) return {};
  return Frame().Start(clip, startSeconds, volume, pitch, loop);
}
void Audio::UpdateVoice(Voice v, float volume, float pitch, bool loop) {
  Frame().Send(v, MixerCommand::Kind::Update, volume, pitch, loop);
}
void Audio::PauseVoice(Voice v) { Frame().Send(v, MixerCommand::Kind::Pause); }
void Audio::ResumeVoice(Voice v) { Frame().Send(v, MixerCommand::Kind::Resume); }
void Audio::StopVoice(Voice v) { Frame().Send(v, MixerCommand::Kind::Stop); }

void Audio::Register(AudioSource* s) {
  auto& v = Frame().sources_;
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}
void Audio::Unregister(AudioSource* s) {
  auto& v = Frame().sources_;
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
}
int Audio::BusyVoices() { return Frame().busy_; }
long Audio::FramesSent() { return Frame().framesSent_; }

}  // namespace engine
