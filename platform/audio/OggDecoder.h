#pragma once
// Ogg Vorbis reader over libvorbisfile, decoding from memory. Mono or stereo;
// every logical stream of a chained file must share one rate and layout.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/PcmBuffer.h"

namespace engine {

class OggDecoder {
 public:
  struct Info {
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;  // from the stream's last page
  };
  // Reads the layout and the length without decoding the audio (nor, for a
  // plain single stream, unpacking its codebooks). False with a reason in
  // `error` when the stream cannot be opened, its layout is not mono or stereo
  // at 1 to 384 kHz, or it holds no samples. Damage further in shows when it
  // is decoded.
  static bool Probe(const unsigned char* data, size_t size, Info& info, std::string& error);
  // False with a reason in `error` for anything that is not a whole, readable stream.
  static bool Decode(const unsigned char* data, size_t size, PcmBuffer& out, std::string& error);
};

}  // namespace engine
