#pragma once
// Ogg Vorbis reader over libvorbisfile, decoding from memory. Mono or stereo;
// every logical stream of a chained file must share one rate and layout.
#include <cstddef>
#include <string>

#include "platform/audio/PcmBuffer.h"

namespace engine {

class OggDecoder {
 public:
  // False with a reason in `error` for anything that is not a whole, readable stream.
  static bool Decode(const unsigned char* data, size_t size, PcmBuffer& out, std::string& error);
};

}  // namespace engine
