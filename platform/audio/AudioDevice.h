#pragma once
// The SDL audio device that pulls the mix: 48 kHz stereo float, whatever
// driver SDL_AUDIODRIVER names (the dummy and disk drivers included).
//
// Closing an SDL device joins its thread, which first sleeps out the buffer it
// is in and then twice more to let the hardware drain: about 50 ms at every
// exit. So Close() only pauses the device (silent at once, the mixer is not
// called again) and keeps it aside; the next Open() takes it back, and at the
// end of the process it goes with the process. The disk driver is closed for
// real, so its file is complete once Close() returns.
#include <string>

#include "platform/audio/Mixer.h"

namespace engine {

class AudioDevice {
 public:
  // False with the reason in `error` when no device can be opened.
  bool Open(Mixer& mixer, std::string& error);
  void Close();
  // Closes for real, the kept-aside device too, and shuts SDL's audio down.
  void CloseAndWait();
  bool IsOpen() const { return device_ != 0; }
  const std::string& Driver() const { return driver_; }
  int BufferFrames() const { return bufferFrames_; }

 private:
  void Release();

  unsigned device_ = 0;
  unsigned parked_ = 0;        // paused, kept for the next Open
  Mixer* mixer_ = nullptr;    // the mixer the open or kept-aside device pulls from
  std::string parkedDriver_;
  int parkedBuffer_ = 0;
  bool ownsAudio_ = false;     // SDL's audio was started here
  std::string driver_;
  int bufferFrames_ = 0;
};

}  // namespace engine
