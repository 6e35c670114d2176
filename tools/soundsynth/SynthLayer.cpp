/*
 * Builds layers from JSON and adds their sound to a buffer. For each sample, Render bends the
 * frequency by sweep and vibrato, feeds it to the carrier with the FM modulator's output as phase
 * offset, and passes the result through filter, tremolo and envelope. Oscillators, filter and
 * envelope are created per call, so one layer can play many notes without one affecting the next.
 * Render takes start, length and seed from its arguments and leaves the fields of those names, and
 * the scatter settings, unread.
 */
#include "tools/soundsynth/SynthLayer.h"

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

namespace soundsynth {
namespace {

Oscillator::Wave ParseWave(const std::string& name) {
  if (name == "sine") return Oscillator::Wave::Sine;
  if (name == "square") return Oscillator::Wave::Square;
  if (name == "triangle") return Oscillator::Wave::Triangle;
  if (name == "saw") return Oscillator::Wave::Saw;
  if (name == "noise") return Oscillator::Wave::Noise;
  throw std::runtime_error("unknown wave \"" + name + "\"");
}

Biquad::Type ParseFilter(const std::string& name) {
  if (name == "lowpass") return Biquad::Type::LowPass;
  if (name == "highpass") return Biquad::Type::HighPass;
  if (name == "bandpass") return Biquad::Type::BandPass;
  throw std::runtime_error("unknown filter \"" + name + "\"");
}

// Exponential glide from a to b over `span`, then holding b.
double Glide(double a, double b, double t, double span) {
  // An end value of 0 means no glide, so the start value holds. The glide is even in pitch, not in
  // Hz: from 400 to 100 it passes 200, not 250, at the halfway time.
  if (b <= 0.0 || span <= 0.0) return a;
  const double x = std::min(t / span, 1.0);
  return a * std::pow(b / a, x);
}

}  // namespace

SynthLayer SynthLayer::FromJson(const nlohmann::json& j) {
  // A field read below must also be listed here, or it is refused as unknown; "comment" is
  // accepted and ignored.
  static const std::set<std::string> known = {
      "wave", "freq", "freqEnd", "sweepTime", "start", "length", "gain", "duty", "attack", "decay",
      "sustain", "release", "vibratoRate", "vibratoDepth", "tremoloRate", "tremoloDepth", "fmRatio",
      "fmIndex", "fmDecay", "filter", "cutoff", "cutoffEnd", "q", "copies", "spread", "detune",
      "gainJitter", "seed", "legato", "comment"};
  if (!j.is_object()) throw std::runtime_error("a layer must be an object");
  for (const auto& [key, value] : j.items()) {
    if (!known.contains(key)) throw std::runtime_error("unknown layer field \"" + key + "\"");
  }
  SynthLayer l;
  if (j.contains("wave")) l.wave = ParseWave(j["wave"].get<std::string>());
  l.frequency = j.value("freq", l.frequency);
  l.frequencyEnd = j.value("freqEnd", l.frequencyEnd);
  l.sweepTime = j.value("sweepTime", l.sweepTime);
  l.start = j.value("start", l.start);
  l.length = j.value("length", l.length);
  l.gainDb = j.value("gain", l.gainDb);
  l.duty = j.value("duty", l.duty);
  l.envelope.attack = j.value("attack", l.envelope.attack);
  l.envelope.decay = j.value("decay", l.envelope.decay);
  l.envelope.sustain = j.value("sustain", l.envelope.sustain);
  l.envelope.release = j.value("release", l.envelope.release);
  l.vibratoRate = j.value("vibratoRate", l.vibratoRate);
  l.vibratoDepth = j.value("vibratoDepth", l.vibratoDepth);
  l.tremoloRate = j.value("tremoloRate", l.tremoloRate);
  l.tremoloDepth = j.value("tremoloDepth", l.tremoloDepth);
  l.fmRatio = j.value("fmRatio", l.fmRatio);
  l.fmIndex = j.value("fmIndex", l.fmIndex);
  l.fmDecay = j.value("fmDecay", l.fmDecay);
  if (j.contains("filter")) l.filter = ParseFilter(j["filter"].get<std::string>());
  l.cutoff = j.value("cutoff", l.cutoff);
  l.cutoffEnd = j.value("cutoffEnd", l.cutoffEnd);
  l.q = j.value("q", l.q);
  l.copies = j.value("copies", l.copies);
  l.spread = j.value("spread", l.spread);
  l.detune = j.value("detune", l.detune);
  l.gainJitterDb = j.value("gainJitter", l.gainJitterDb);
  l.seed = j.value("seed", l.seed);
  l.legato = j.value("legato", l.legato);
  if (l.length <= 0.0 || l.frequency <= 0.0 || l.copies < 1 || l.q <= 0.0 || l.envelope.attack <= 0.0) {
    throw std::runtime_error("layer needs a positive length, freq, q, attack and copy count");
  }
  return l;
}

void SynthLayer::Render(std::vector<float>& out, double sampleRate, double startTime, double freq, double len,
                        double gainScale, std::uint32_t noteSeed) const {
  Oscillator carrier(wave, noteSeed, duty);
  Oscillator modulator(Oscillator::Wave::Sine, noteSeed + 1);
  std::optional<Biquad> biquad;
  if (filter) biquad.emplace(*filter, q);
  const Envelope env(envelope, len);
  // Keeps the sweep's interval when the note is transposed: a layer going from 440 to 220 Hz,
  // played at 880, ends at 440.
  const double sweepEnd = frequencyEnd > 0.0 ? frequencyEnd * freq / frequency : 0.0;
  const double sweepSpan = sweepTime > 0.0 ? sweepTime : len;
  const double gain = std::pow(10.0, gainDb / 20.0) * gainScale;

  const long first = std::lround(startTime * sampleRate);
  const long count = std::lround(len * sampleRate);
  for (long i = 0; i < count; ++i) {
    const long at = first + i;
    if (at < 0) continue;
    // A note running past the buffer is cut off, so the caller must size the buffer for the
    // ring-out.
    if (at >= static_cast<long>(out.size())) break;
    const double t = static_cast<double>(i) / sampleRate;
    double f = Glide(freq, sweepEnd, t, sweepSpan);
    if (vibratoDepth > 0.0) f *= std::pow(2.0, vibratoDepth * std::sin(2 * std::numbers::pi * vibratoRate * t) / 12.0);
    double phaseOffset = 0.0;
    if (fmIndex > 0.0) {
      const double depth = fmDecay > 0.0 ? fmIndex * std::exp(-t / fmDecay) : fmIndex;
      // The modulator follows the swept frequency, so its ratio to the carrier, and with it the
      // timbre, holds through a glide.
      phaseOffset = depth * modulator.Next(f * fmRatio, sampleRate);
    }
    double v = carrier.Next(f, sampleRate, phaseOffset);
    if (biquad) {
      // The cutoff moves in steps of 16 samples, about 0.36 ms at 44.1 kHz. For a note that starts
      // inside the buffer, i = 0 tunes the filter before its first sample.
      if (i % 16 == 0) biquad->Tune(Glide(cutoff, cutoffEnd, t, len), sampleRate);
      v = biquad->Process(v);
    }
    // For depths from 0 to 1 the factor swings between 1 and 1 - depth, so tremolo only lowers the
    // level: a depth of 0.5 moves between 1 and 0.5.
    if (tremoloDepth > 0.0) v *= 1.0 - tremoloDepth * 0.5 * (1.0 + std::sin(2 * std::numbers::pi * tremoloRate * t));
    out[static_cast<size_t>(at)] += static_cast<float>(v * env.At(t) * gain);
  }
}

}  // namespace soundsynth
