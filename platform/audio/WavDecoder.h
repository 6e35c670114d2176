#pragma once
// RIFF WAVE reader: integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32
// or 64 bits (also in WAVE_FORMAT_EXTENSIBLE), mono or stereo. Every header
// field is checked against the bytes that are really there.
#include <cstddef>
#include <string>

#include "platform/audio/PcmBuffer.h"

namespace engine {

class WavDecoder {
 public:
  // False with a reason in `error` when the file is not a WAV we can read.
  // `warning` is set (and the samples kept) when the data chunk is shorter
  // than its header says, which many writers get wrong.
  static bool Decode(const unsigned char* data, size_t size, PcmBuffer& out, std::string& error,
                     std::string& warning);
};

}  // namespace engine
