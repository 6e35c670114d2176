#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soundsynth/Biquad.h"
#include "tools/soundsynth/Envelope.h"
#include "tools/soundsynth/Oscillator.h"

namespace soundsynth {

// One oscillator through an envelope and an optional filter: the building
// block of every effect and of every instrument of the music.
class SynthLayer {
 public:
  // Reads a layer; fields not given keep their defaults. Unknown field
  // names are an error, so a typo in a parameter file cannot go unnoticed.
  static SynthLayer FromJson(const nlohmann::json& j);

  // Adds one sounding of this layer to `out`, starting at `start` seconds and
  // lasting `length` seconds (release included), at `frequency` Hz; the
  // layer's frequency sweep is applied relative to that frequency.
  void Render(std::vector<float>& out, double sampleRate, double start, double frequency, double length,
              double gainScale, std::uint32_t seed) const;

  double frequency = 440.0;
  double frequencyEnd = 0.0;  // 0: no sweep
  double sweepTime = 0.0;     // 0: the whole length
  double start = 0.0;
  double length = 0.1;
  double gainDb = 0.0;
  Oscillator::Wave wave = Oscillator::Wave::Sine;
  double duty = 0.5;
  Envelope::Shape envelope;
  double vibratoRate = 0.0, vibratoDepth = 0.0;  // Hz, semitones
  double tremoloRate = 0.0, tremoloDepth = 0.0;  // Hz, 0..1
  double fmRatio = 0.0, fmIndex = 0.0, fmDecay = 0.0;  // modulator ratio, depth in cycles, depth fall time
  std::optional<Biquad::Type> filter;
  double cutoff = 1000.0, cutoffEnd = 0.0, q = 0.707;
  // Scattered copies for textures such as sparkles: each copy gets a random
  // start within `spread` seconds and a random detune within +-`detune` semitones.
  int copies = 1;
  double spread = 0.0, detune = 0.0, gainJitterDb = 0.0;
  std::uint32_t seed = 1;
  double legato = 0.9;  // music only: part of a note's beat length that is held
};

}  // namespace soundsynth
