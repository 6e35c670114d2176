/*
 * Changes the rate of interleaved float audio, a whole buffer at a time. Convert hands back a
 * plain copy when there is nothing to do; otherwise it reads the input at fractional positions
 * through a cubic. Going down in rate, LowPass filters the buffer first and the cubic reads that
 * result instead.
 */
#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Blackman-windowed sinc low-pass with the cutoff at `cutoff` of the source rate.
std::vector<float> LowPass(const std::vector<float>& in, int channels, double cutoff) {
  constexpr int kHalf = 16;
  float taps[2 * kHalf + 1];
  double sum = 0;
  for (int k = -kHalf; k <= kHalf; ++k) {
    double x = 2 * cutoff * k;
    double sinc = k == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
    double w = 0.42 + 0.5 * std::cos(kPi * k / kHalf) + 0.08 * std::cos(2 * kPi * k / kHalf);
    taps[k + kHalf] = static_cast<float>(sinc * w);
    sum += sinc * w;
  }
  // Dividing by the sum makes the taps add up to 1, so a steady level keeps its loudness.
  for (float& t : taps) t = static_cast<float>(t / sum);
  int64_t frames = static_cast<int64_t>(in.size()) / channels;
  std::vector<float> out(in.size());
  for (int c = 0; c < channels; ++c)
    for (int64_t i = 0; i < frames; ++i) {
      float acc = 0;
      for (int k = -kHalf; k <= kHalf; ++k) {
        int64_t j = i + k;
        // Frames past either end count as silence.
        if (j >= 0 && j < frames) acc += taps[k + kHalf] * in[j * channels + c];
      }
      out[i * channels + c] = acc;
    }
  return out;
}

}  // namespace

int64_t Resampler::OutputFrames(int64_t frames, int fromRate, int toRate) {
  if (fromRate == toRate || frames <= 0) return frames;
  // Rounds to the nearest frame: 1000 frames from 44100 to 48000 give 1088. The minimum of 1 keeps
  // a very short clip from vanishing.
  return std::max<int64_t>(1, (frames * toRate + fromRate / 2) / fromRate);
}

std::vector<float> Resampler::Convert(const std::vector<float>& interleaved, int channels, int fromRate, int toRate) {
  if (fromRate == toRate || channels <= 0 || interleaved.empty()) return interleaved;
  const std::vector<float>* src = &interleaved;
  std::vector<float> filtered;
  if (fromRate > toRate) {
    // From 48000 to 24000 the cutoff is 0.225 of the source rate, 10800 Hz, just under the 12000
    // Hz the new rate can carry.
    filtered = LowPass(interleaved, channels, 0.45 * toRate / fromRate);
    src = &filtered;
  }
  const std::vector<float>& in = *src;
  int64_t inFrames = static_cast<int64_t>(in.size()) / channels;
  int64_t outFrames = OutputFrames(inFrames, fromRate, toRate);
  std::vector<float> out(static_cast<size_t>(outFrames * channels));
  double step = static_cast<double>(fromRate) / toRate;
  auto at = [&](int64_t i, int c) {
    // The cubic reads one frame before and two after the position, so the edge frames are
    // repeated.
    i = i < 0 ? 0 : (i >= inFrames ? inFrames - 1 : i);
    return in[i * channels + c];
  };
  for (int64_t o = 0; o < outFrames; ++o) {
    double pos = o * step;
    int64_t i = static_cast<int64_t>(pos);
    float t = static_cast<float>(pos - i);
    for (int c = 0; c < channels; ++c) {
      float p0 = at(i - 1, c), p1 = at(i, c), p2 = at(i + 1, c), p3 = at(i + 2, c);
      float a = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
      float b = p0 - 2.5f * p1 + 2.f * p2 - 0.5f * p3;
      float d = -0.5f * p0 + 0.5f * p2;
      // At t = 0 this is exactly p1 and at t = 1 exactly p2, so neighbouring segments join without
      // a step.
      out[o * channels + c] = ((a * t + b) * t + d) * t + p1;
    }
  }
  return out;
}

}  // namespace engine
