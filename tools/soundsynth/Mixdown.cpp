/*
 * Edits rendered buffers in place and keeps no state between calls. MusicRenderer wraps, or trims
 * and then fades, and normalises last, since the earlier steps can move the peak.
 */
#include "tools/soundsynth/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundsynth {

void Mixdown::CrossfadeLoop(std::vector<float>& buffer, std::size_t length, std::size_t fade) {
  if (buffer.size() < length + fade) throw std::runtime_error("loop needs the fade rendered past its end");
  for (std::size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    // At i = 0 the weight is 0, so the first sample becomes buffer[length], the one that followed
    // buffer[length - 1] in the rendering.
    buffer[i] = buffer[i] * w + buffer[length + i] * (1.0f - w);
  }
  buffer.resize(length);
}

void Mixdown::WrapLoop(std::vector<float>& buffer, std::size_t length) {
  // The modulo lets a ring-out longer than the loop wrap repeatedly: with length 100, sample 250
  // lands on 50.
  for (std::size_t i = length; i < buffer.size(); ++i) buffer[(i - length) % length] += buffer[i];
  buffer.resize(length);
}

void Mixdown::FadeOut(std::vector<float>& buffer, std::size_t samples) {
  samples = std::min(samples, buffer.size());
  for (std::size_t i = 0; i < samples; ++i) {
    buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(samples);
  }
}

void Mixdown::TrimTail(std::vector<float>& buffer, std::size_t keep) {
  std::size_t last = buffer.size();
  while (last > 0 && std::abs(buffer[last - 1]) < 1e-4f) --last;
  buffer.resize(std::min(buffer.size(), last + keep));
}

void Mixdown::Normalise(std::vector<float>& buffer, double peakDb) {
  float peak = 0.0f;
  for (float v : buffer) peak = std::max(peak, std::abs(v));
  if (peak <= 0.0f) throw std::runtime_error("rendered silence");
  const float scale = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
  for (float& v : buffer) v *= scale;
}

}  // namespace soundsynth
