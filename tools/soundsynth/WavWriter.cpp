/*
 * Writes a 44-byte header and then the samples, each number low byte first as the format asks,
 * whatever the machine's own byte order. The sizes in the header are worked out from the sample
 * count before any data goes out.
 */
#include "tools/soundsynth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace soundsynth {
namespace {

void Put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}

void Put32(std::ofstream& f, std::uint32_t v) {
  Put16(f, static_cast<std::uint16_t>(v & 0xffff));
  Put16(f, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void WavWriter::Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path.string());
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // This size leaves out the first 8 bytes of the file: three samples give 6 data bytes and 42
  // here.
  Put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, static_cast<std::uint32_t>(sampleRate));
  Put32(f, static_cast<std::uint32_t>(sampleRate * 2));
  Put16(f, 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, dataBytes);
  for (float v : samples) {
    // Clamping first keeps overshoots from wrapping to the opposite sign in 16 bits.
    const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  if (!f) throw std::runtime_error("write failed for " + path.string());
}

}  // namespace soundsynth
