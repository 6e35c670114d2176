/*
 * Turns a JSON effect into samples by checking its fields, adding each layer's copies into one
 * shared buffer, then closing the loop or fading the end. Levelling comes last, so the peak holds
 * for the finished mix.
 */
#include "tools/soundsynth/EffectRenderer.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/soundsynth/Mixdown.h"
#include "tools/soundsynth/Rng.h"
#include "tools/soundsynth/SynthLayer.h"

namespace soundsynth {

EffectRenderer::EffectRenderer(int sampleRate) : _sampleRate(sampleRate) {}

std::vector<float> EffectRenderer::Render(const nlohmann::json& effect) const {
  static const std::set<std::string> known = {"length", "peak", "loop", "loopFade", "layers", "comment"};
  // A misspelt field stops the render instead of being ignored.
  for (const auto& [key, value] : effect.items()) {
    if (!known.contains(key)) throw std::runtime_error("unknown effect field \"" + key + "\"");
  }
  const double length = effect.at("length").get<double>();
  const bool loop = effect.value("loop", false);
  const double fade = loop ? effect.value("loopFade", 0.1) : 0.0;
  if (length <= 0.0 || fade < 0.0 || fade >= length) throw std::runtime_error("bad length or loop fade");

  const auto total = static_cast<std::size_t>(std::lround((length + fade) * _sampleRate));
  std::vector<float> buffer(total, 0.0f);
  for (const auto& layerJson : effect.at("layers")) {
    const SynthLayer layer = SynthLayer::FromJson(layerJson);
    Rng rng(layer.seed);
    for (int c = 0; c < layer.copies; ++c) {
      // Draws come in a fixed order from a generator seeded per layer, so adding or moving one
      // changes the sound of existing effects.
      const double start = layer.start + layer.spread * rng.Uniform();
      // Detune is in semitones: a draw of 0.5 leaves the pitch alone.
      const double freq = layer.frequency * std::pow(2.0, layer.detune * (2.0 * rng.Uniform() - 1.0) / 12.0);
      const double gain = std::pow(10.0, -layer.gainJitterDb * rng.Uniform() / 20.0);
      // With length 2 and fade 0.1, a layer from 0 to 2 is rendered to 2.1.
      double len = layer.length;
      // A layer that runs to the end of a loop also fills the part that is
      // blended back into the start.
      if (loop && start + len >= length - 1e-9) len += fade;
      layer.Render(buffer, _sampleRate, start, freq, len, gain, layer.seed * 7919u + static_cast<std::uint32_t>(c));
    }
  }
  if (loop) {
    Mixdown::CrossfadeLoop(buffer, static_cast<std::size_t>(std::lround(length * _sampleRate)),
                           static_cast<std::size_t>(std::lround(fade * _sampleRate)));
  } else {
    Mixdown::FadeOut(buffer, static_cast<std::size_t>(0.003 * _sampleRate));
  }
  Mixdown::Normalise(buffer, effect.value("peak", -3.0));
  return buffer;
}

}  // namespace soundsynth
