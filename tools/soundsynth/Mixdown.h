#pragma once
#include <cstddef>
#include <vector>

namespace soundsynth {

// Final touches on a rendered buffer: closing a loop, fading and levelling.
class Mixdown {
 public:
  // Cuts `buffer` to `length` samples and blends what was rendered past the
  // end into the start over the first `fade` samples, so a continuous sound
  // runs on without a seam when it wraps.
  static void CrossfadeLoop(std::vector<float>& buffer, std::size_t length, std::size_t fade);
  // Cuts `buffer` to `length` samples and adds the ring-out past the end onto
  // the start: the notes of the last bar keep sounding into the next round.
  static void WrapLoop(std::vector<float>& buffer, std::size_t length);
  static void FadeOut(std::vector<float>& buffer, std::size_t samples);
  // Drops trailing near-silence, keeping `keep` samples of it.
  static void TrimTail(std::vector<float>& buffer, std::size_t keep);
  // Scales the buffer so its peak sits at `peakDb` dBFS.
  static void Normalise(std::vector<float>& buffer, double peakDb);
};

}  // namespace soundsynth
