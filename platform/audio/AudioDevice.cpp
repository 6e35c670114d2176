/*
 * Connects a Mixer to the sound hardware: once the device is open, SDL calls Pull on its audio
 * thread and Pull has the mixer fill each buffer. Open starts SDL's audio subsystem if it is not
 * yet running, then the device; Close undoes both in reverse order. The callback keeps a raw
 * pointer, so the mixer must outlive the open device.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

namespace engine {
namespace {
void SDLCALL Pull(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<Mixer*>(user);
  mixer->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * Mixer::kChannels));
}
}  // namespace

bool AudioDevice::Open(Mixer& mixer, std::string& error) {
  // A second call while the device is open keeps the first mixer and ignores the new one.
  if (device_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = std::string("no audio driver: ") + SDL_GetError();
      return false;
    }
    ownsSubsystem_ = true;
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
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  const char* d = SDL_GetCurrentAudioDriver();
  driver_ = d ? d : "";
  bufferFrames_ = have.samples;
  // SDL opens a device paused; the callback runs only from here on.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (device_) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  // Only a subsystem that Open started is shut down, so other users of SDL audio keep theirs.
  if (ownsSubsystem_ && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
  driver_.clear();
  bufferFrames_ = 0;
}

}  // namespace engine
