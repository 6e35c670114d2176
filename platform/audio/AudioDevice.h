#pragma once
// The SDL audio device that pulls the mix: 48 kHz stereo float, whatever
// driver SDL_AUDIODRIVER names (the dummy and disk drivers included).
#include <string>

#include "platform/audio/Mixer.h"

namespace engine {

class AudioDevice {
 public:
  ~AudioDevice() { Close(); }
  // False with the reason in `error` when no device can be opened.
  bool Open(Mixer& mixer, std::string& error);
  void Close();
  bool IsOpen() const { return device_ != 0; }
  const std::string& Driver() const { return driver_; }
  int BufferFrames() const { return bufferFrames_; }

 private:
  unsigned device_ = 0;
  bool ownsSubsystem_ = false;
  std::string driver_;
  int bufferFrames_ = 0;
};

}  // namespace engine
