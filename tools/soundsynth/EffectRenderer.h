#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace soundsynth {

// Renders one sound effect: a mix of layers, closed into a loop when asked,
// levelled to its peak.
//   { "length": 0.3, "peak": -4, "loop": false, "loopFade": 0.1, "layers": [ ... ] }
class EffectRenderer {
 public:
  explicit EffectRenderer(int sampleRate);
  std::vector<float> Render(const nlohmann::json& effect) const;

 private:
  int _sampleRate;
};

}  // namespace soundsynth
