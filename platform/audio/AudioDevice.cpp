#include "platform/audio/AudioDevice.h"

#include <SDL.h>

namespace engine {
namespace {
void SDLCALL Pull(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<Mixer*>(user);
  mixer->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * Mixer::kChannels));
}

std::string WantedDriver() {
  const char* d = SDL_getenv("SDL_AUDIODRIVER");
  return d ? d : "";
}
}  // namespace

bool AudioDevice::Open(Mixer& mixer, std::string& error) {
  if (device_) return true;
  const std::string wanted = WantedDriver();
  if (parked_) {
    if (mixer_ == &mixer && (wanted.empty() || wanted == parkedDriver_)) {
      device_ = parked_;
      driver_ = parkedDriver_;
      bufferFrames_ = parkedBuffer_;
      parked_ = 0;
      SDL_PauseAudioDevice(device_, 0);
      return true;
    }
    CloseAndWait();
  }
  // A different driver asked for since SDL's audio started here: start it again.
  const char* current = SDL_GetCurrentAudioDriver();
  if (ownsAudio_ && current && !wanted.empty() && wanted != current) CloseAndWait();
  if (!SDL_GetCurrentAudioDriver()) {
    // Started directly rather than through SDL_InitSubSystem, so that SDL_Quit
    // leaves a kept-aside device to the end of the process instead of joining
    // its thread.
    if (SDL_AudioInit(wanted.empty() ? nullptr : wanted.c_str()) != 0) {
      error = std::string("no audio driver: ") + SDL_GetError();
      return false;
    }
    ownsAudio_ = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = 1024;
  want.callback = Pull;
  want.userdata = &mixer;
  // No changes allowed: SDL converts to whatever the hardware wants, so the
  // mixer and every clip stay at one rate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    error = std::string("cannot open an audio device: ") + SDL_GetError();
    if (ownsAudio_) SDL_AudioQuit();
    ownsAudio_ = false;
    return false;
  }
  const char* d = SDL_GetCurrentAudioDriver();
  driver_ = d ? d : "";
  bufferFrames_ = have.samples;
  mixer_ = &mixer;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (!device_) return;
  if (driver_ == "disk") {
    CloseAndWait();
    return;
  }
  // Once the pause returns the callback has finished and is not called again.
  SDL_PauseAudioDevice(device_, 1);
  parked_ = device_;
  parkedDriver_ = driver_;
  parkedBuffer_ = bufferFrames_;
  device_ = 0;
  Release();
}

void AudioDevice::CloseAndWait() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (parked_) SDL_CloseAudioDevice(parked_);
  device_ = parked_ = 0;
  mixer_ = nullptr;
  if (ownsAudio_ && SDL_GetCurrentAudioDriver()) SDL_AudioQuit();
  ownsAudio_ = false;
  Release();
}

void AudioDevice::Release() {
  driver_.clear();
  bufferFrames_ = 0;
}

}  // namespace engine
