// The cost of the mix: 32 voices (mono and stereo clips, looping, pitches
// from 0.9 to 1.1 with volume and pitch changing every buffer) rendered at
// 48 kHz stereo in device-sized buffers, as the audio callback does it. The
// "core %" counter is the share of one core the callback takes to keep up.
// The second benchmark is the frame side: 32 sources stepping and their
// changes sent to the mixer once a frame. Then what a generated clip costs
// when it first plays (decoding its Ogg file), and what closing the device
// costs at exit: kept aside (what the game does) against closed for real.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/runtime/Runtime.h"

namespace {
using namespace engine;

std::shared_ptr<AudioClip> Noise(int channels, float seconds, unsigned seed) {
  PcmBuffer pcm;
  pcm.channels = channels;
  pcm.rate = 44100;
  size_t n = static_cast<size_t>(seconds * pcm.rate) * static_cast<size_t>(channels);
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    pcm.samples.push_back(static_cast<float>(seed >> 8) / 16777216.f - 0.5f);
  }
  return AudioClip::FromPcm(std::move(pcm), "noise");
}

void BM_Mix32Voices(benchmark::State& state) {
  const int buffer = static_cast<int>(state.range(0));
  static Mixer mixer;  // the mixer is large; keep it off the stack
  std::vector<std::shared_ptr<AudioClip>> clips = {Noise(1, 2.f, 1), Noise(2, 3.f, 2)};
  for (int v = 0; v < 32; ++v) {
    MixerCommand c;
    c.kind = MixerCommand::Kind::Start;
    c.slot = static_cast<uint16_t>(v);
    c.generation = 1;
    const auto& clip = clips[v % 2];
    c.samples = clip->Samples().data();
    c.frames = clip->Frames();
    c.channels = clip->Channels();
    c.volume = 0.05f;
    c.pitch = 0.9f + 0.2f * v / 31.f;
    c.loop = true;
    mixer.Push(c);
  }
  std::vector<float> out(static_cast<size_t>(buffer) * Mixer::kChannels);
  int round = 0;
  auto began = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // A ramp on every voice, as the sound manager's fades do.
    for (int v = 0; v < 32; ++v) {
      MixerCommand c;
      c.kind = MixerCommand::Kind::Update;
      c.slot = static_cast<uint16_t>(v);
      c.generation = 1;
      c.volume = 0.03f + 0.02f * std::sin(round * 0.1f + v);
      c.pitch = 0.9f + 0.2f * ((v + round) % 32) / 31.f;
      c.loop = true;
      mixer.Push(c);
    }
    ++round;
    mixer.Render(out.data(), buffer);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * buffer);
  // Real time the rendered audio lasts against the time spent rendering it.
  double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  double heard = static_cast<double>(state.iterations()) * buffer / Mixer::kRate;
  state.counters["core %"] = 100.0 * spent / heard;
  for (int v = 0; v < 32; ++v) {
    MixerCommand c;
    c.kind = MixerCommand::Kind::Stop;
    c.slot = static_cast<uint16_t>(v);
    c.generation = 1;
    mixer.Push(c);
  }
  mixer.Render(out.data(), buffer);
}
BENCHMARK(BM_Mix32Voices)->Arg(512)->Arg(1024);

void BM_Frame32Sources(benchmark::State& state) {
  engine::Runtime::Restart();
  auto clip = Noise(1, 2.f, 3);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 32; ++i) {
    auto* s = World::Get().Create("s" + std::to_string(i))->AddComponent<AudioSource>();
    s->loop = true;
    s->volume = 0.05f;
    s->Play(clip);
    sources.push_back(s);
  }
  int frame = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < sources.size(); ++i) sources[i]->pitch = 0.9f + 0.2f * ((i + frame) % 32) / 31.f;
    ++frame;
    Engine::Frame(1.f / 60.f);
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_Frame32Sources);

// Loading checks the headers and keeps the file; the first play decodes it.
void BM_DecodeOnFirstPlay(benchmark::State& state, const char* path) {
  std::ifstream in(std::filesystem::path(PELLO_GENERATED_ASSETS_DIR) / path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  double seconds = 0;
  for (auto _ : state) {
    std::string error;
    auto clip = AudioClip::FromBytes(bytes.data(), bytes.size(), "clip", error);
    if (!clip || clip->Samples().empty()) {
      state.SkipWithError(("cannot decode " + std::string(path) + ": " + error).c_str());
      break;
    }
    seconds = clip->Length();
  }
  state.counters["clip_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_DecodeOnFirstPlay, narration, "Narrations/en/marbles_instruction.ogg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeOnFirstPlay, menu_music, "Music/menu.ogg")->Unit(benchmark::kMillisecond);

// The dummy driver's thread sleeps a buffer at a time, as a real device waits.
void BM_CloseDevice(benchmark::State& state) {
  const bool wait = state.range(0) != 0;
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  static Mixer mixer;
  AudioDevice device;
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    if (!device.Open(mixer, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    SDL_Delay(30);  // the device's thread is well into its loop, as at the end of a game
    state.ResumeTiming();
    if (wait) device.CloseAndWait();
    else device.Close();
  }
  device.CloseAndWait();
}
BENCHMARK(BM_CloseDevice)->ArgName("closed_for_real")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
