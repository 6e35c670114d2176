/*
 * Turns a WAV image held in memory into interleaved float samples. Decode walks the chunks from
 * offset 12 and stops at the data chunk, so the format chunk has to come first. The fields
 * gathered on the way are judged after the walk, and the sample loop starts once they have passed.
 * That order lets Sample go without checks of its own: format, bit depth and byte count are
 * already settled.
 */
#include "platform/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The bytes are widened before shifting because a top byte of 128 or more, shifted by 24 as a
// plain int, would reach the sign bit.
uint32_t U32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
// Ten minutes of stereo at a high rate: anything longer is not a game sound.
constexpr uint64_t kMaxFrames = 600ull * 192000ull;

float Sample(const unsigned char* p, uint16_t format, int bits) {
  if (format == kFloat) {
    if (bits == 32) {
      float f;
      std::memcpy(&f, p, 4);
      return f;
    }
    double d;
    std::memcpy(&d, p, 8);
    return static_cast<float>(d);
  }
  // Eight-bit PCM is unsigned with silence at 128, so 0 gives -1.0 and 255 gives about 0.992. The
  // wider sizes are signed and are divided by their own full scale.
  switch (bits) {
    case 8: return (static_cast<int>(p[0]) - 128) / 128.f;
    case 16: return static_cast<int16_t>(U16(p)) / 32768.f;
    case 24: {
      // The three bytes fill the top of a 32-bit word, and the shift back down by 8 carries the
      // sign with it. Bytes FF FF FF become 0xFFFFFF00, which is -256, and then -1.
      int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                       (static_cast<uint32_t>(p[2]) << 24)) >> 8;
      return static_cast<float>(v / 8388608.0);
    }
    default: return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
  }
}

}  // namespace

bool WavDecoder::Decode(const unsigned char* data, size_t size, PcmBuffer& out, std::string& error,
                        std::string& warning) {
  // Resetting first means a failed call leaves an empty buffer. The two strings are not cleared
  // here, so the caller passes them in empty.
  out = {};
  if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return false;
  }
  bool haveFmt = false;
  uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  uint32_t rate = 0;
  const unsigned char* pcm = nullptr;
  uint64_t pcmBytes = 0;

  // Offsets are 64-bit so that adding a chunk size near 4 GB cannot wrap on a 32-bit build and
  // send the walk backwards. The loop condition also keeps the subtraction for `available` from
  // going below zero.
  uint64_t at = 12;
  while (at + 8 <= size) {
    const unsigned char* chunk = data + at;
    uint64_t chunkSize = U32(chunk + 4);
    uint64_t bodyAt = at + 8;
    uint64_t available = size - bodyAt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16 || chunkSize > available) {
        error = "the format chunk is shorter than 16 bytes or runs past the end of the file";
        return false;
      }
      const unsigned char* f = data + bodyAt;
      format = U16(f);
      channels = U16(f + 2);
      rate = U32(f + 4);
      blockAlign = U16(f + 12);
      bits = U16(f + 14);
      if (format == kExtensible) {
        // cbSize(2) validBits(2) channelMask(4) then the sub-format GUID, whose first two bytes are the format.
        if (chunkSize < 40 || U16(f + 16) < 22) {
          error = "the extensible format chunk is too short";
          return false;
        }
        // The sub-format replaces the extensible marker, so the checks below treat both header
        // styles alike.
        format = U16(f + 24);
      }
      haveFmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFmt) {
        error = "the data chunk comes before the format chunk";
        return false;
      }
      pcm = data + bodyAt;
      pcmBytes = chunkSize;
      if (pcmBytes > available) {
        warning = "the data chunk claims " + std::to_string(pcmBytes) + " bytes but the file holds " +
                  std::to_string(available);
        pcmBytes = available;
      }
      break;
    }
    // Chunks are padded to an even size.
    at = bodyAt + chunkSize + (chunkSize & 1);
  }
  if (!haveFmt) {
    error = "no format chunk";
    return false;
  }
  if (format != kPcm && format != kFloat) {
    error = "unsupported sample format " + std::to_string(format) + " (only PCM and float)";
    return false;
  }
  if (channels != 1 && channels != 2) {
    error = "unsupported channel count " + std::to_string(channels) + " (mono or stereo only)";
    return false;
  }
  if (rate < 1000 || rate > 384000) {
    error = "implausible sample rate " + std::to_string(rate);
    return false;
  }
  bool bitsOk = format == kFloat ? (bits == 32 || bits == 64) : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  if (!bitsOk) {
    error = "unsupported sample size of " + std::to_string(bits) + " bits";
    return false;
  }
  int bytesPerSample = bits / 8;
  // Besides catching contradictory headers, this makes blockAlign at least 1, which the division
  // below relies on.
  if (blockAlign != channels * bytesPerSample) {
    error = "block alignment " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
            " channels of " + std::to_string(bits) + " bits";
    return false;
  }
  if (!pcm) {
    error = "no data chunk";
    return false;
  }
  // Integer division drops an incomplete last frame: 10 bytes at 4 bytes a frame give 2 frames.
  uint64_t frames = pcmBytes / blockAlign;
  if (frames == 0) {
    error = "the data chunk holds no samples";
    return false;
  }
  // The limit counts frames, not seconds: 115,200,000 frames are ten minutes at 192000 Hz but
  // forty at 48000 Hz.
  if (frames > kMaxFrames) {
    error = "too long for a game sound (" + std::to_string(frames) + " frames)";
    return false;
  }
  out.channels = channels;
  out.rate = static_cast<int>(rate);
  out.samples.resize(frames * channels);
  const unsigned char* p = pcm;
  for (size_t i = 0; i < out.samples.size(); ++i, p += bytesPerSample) out.samples[i] = Sample(p, format, bits);
  return true;
}

}  // namespace engine
