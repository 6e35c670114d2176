/*
 * Reads a sound file whole into memory and turns it into 16-bit samples, from which the level,
 * length and smoothness figures are worked out. Load picks the format by the leading bytes, not
 * the file name, and fills the public fields that the measuring methods read, so it has to succeed
 * before they mean anything. With no samples, the lengths and roughnesses are 0 and the levels are
 * -200 dB. Only Seconds uses the channel count; the other figures treat the samples as one
 * sequence.
 */
#include "tests/assets/WavClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/audio/OggDecoder.h"

namespace pello::test {
namespace {

// Builds a little-endian number from its highest byte down: bytes 44 AC (hex) give 0xAC44, 44100.
// It checks no bounds, so callers make sure the bytes exist first.
std::uint32_t Le(const std::vector<unsigned char>& d, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<std::size_t>(i)];
  return v;
}

// Silence has no finite level, so -200 stands for it; half scale, 0.5, gives about -6 dB.
double ToDb(double linear) { return linear > 0.0 ? 20.0 * std::log10(linear) : -200.0; }

}  // namespace

bool WavClip::Load(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "missing " + path.string();
    return false;
  }
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() >= 4 && std::string(d.begin(), d.begin() + 4) == "OggS") {
    // What the game ships: decoded as the game decodes it.
    engine::PcmBuffer pcm;
    if (!engine::OggDecoder::Decode(d.data(), d.size(), pcm, error)) {
      error = path.string() + ": " + error;
      return false;
    }
    channels = pcm.channels;
    sampleRate = pcm.rate;
    bitsPerSample = 16;
    samples.resize(pcm.samples.size());
    // Clamping comes before scaling, so a decoded 1.2 becomes 32767 rather than overflowing the
    // 16-bit cast.
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<std::int16_t>(std::lrint(std::clamp(pcm.samples[i], -1.f, 1.f) * 32767.f));
    return true;
  }
  if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" || std::string(d.begin() + 8, d.begin() + 12) != "WAVE") {
    error = "not a RIFF/WAVE file: " + path.string();
    return false;
  }
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= d.size();) {
    const std::string id(d.begin() + static_cast<long>(at), d.begin() + static_cast<long>(at) + 4);
    const std::size_t size = Le(d, at + 4, 4);
    const std::size_t body = at + 8;
    // Every read inside a chunk relies on this bound.
    if (body + size > d.size()) {
      error = "chunk " + id + " runs past the end of " + path.string();
      return false;
    }
    if (id == "fmt ") {
      // The bit depth sits at bytes 14 and 15, hence at least 16 bytes; format tag 1 is PCM.
      if (size < 16 || Le(d, body, 2) != 1) {
        error = "not PCM: " + path.string();
        return false;
      }
      channels = static_cast<int>(Le(d, body + 2, 2));
      sampleRate = static_cast<int>(Le(d, body + 4, 4));
      bitsPerSample = static_cast<int>(Le(d, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat || bitsPerSample != 16) {
        error = "data before format, or not 16-bit: " + path.string();
        return false;
      }
      samples.resize(size / 2);
      for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(Le(d, body + 2 * i, 2));
      return true;
    }
    // RIFF pads odd chunks to an even length: a 5-byte body moves on by 6. Unknown chunks are
    // skipped this way too.
    at = body + size + (size & 1);
  }
  error = "no data chunk in " + path.string();
  return false;
}

double WavClip::Seconds() const {
  return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
}

double WavClip::PeakDb() const {
  int peak = 0;
  // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return ToDb(peak / 32768.0);
}

double WavClip::RmsDb() const {
  if (samples.empty()) return -200.0;
  double sum = 0.0;
  for (std::int16_t s : samples) sum += (s / 32768.0) * (s / 32768.0);
  return ToDb(std::sqrt(sum / static_cast<double>(samples.size())));
}

double WavClip::SeamRoughness() const {
  const std::size_t n = samples.size();
  if (n < 3) return 0.0;
  auto d2 = [&](std::size_t a, std::size_t b, std::size_t c) {
    return std::abs(samples[a] - 2.0 * samples[b] + samples[c]) / 32768.0;
  };
  // With four samples these are the triples (2, 3, 0) and (3, 0, 1).
  return std::max(d2(n - 2, n - 1, 0), d2(n - 1, 0, 1));
}

double WavClip::MeanRoughness() const {
  if (samples.size() < 3) return 0.0;
  double sum = 0.0;
  // n samples hold n - 2 inner triples, which is the divisor below.
  for (std::size_t i = 2; i < samples.size(); ++i) sum += std::abs(samples[i] - 2.0 * samples[i - 1] + samples[i - 2]);
  return sum / 32768.0 / static_cast<double>(samples.size() - 2);
}

}  // namespace pello::test
