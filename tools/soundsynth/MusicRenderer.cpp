/*
 * Turns a JSON piece into one mono buffer. Render checks the fields, parses the merged instruments
 * once into SynthLayers, then walks each track's note text with a running beat position and has
 * the instrument add each pitch into the shared buffer. That buffer is longer than the piece by
 * the tail, which takes the notes still sounding at the end until it is wrapped into the start or
 * trimmed. A bad pitch, an unknown field or a track of the wrong length ends the render with an
 * exception.
 */
#include "tools/soundsynth/MusicRenderer.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tools/soundsynth/Mixdown.h"
#include "tools/soundsynth/SynthLayer.h"

namespace soundsynth {
namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

void CheckFields(const nlohmann::json& j, const std::set<std::string>& known, const std::string& what) {
  for (const auto& [key, value] : j.items()) {
    if (!known.contains(key)) throw std::runtime_error("unknown " + what + " field \"" + key + "\"");
  }
}

}  // namespace

MusicRenderer::MusicRenderer(int sampleRate, nlohmann::json sharedInstruments)
    : _sampleRate(sampleRate), _sharedInstruments(std::move(sharedInstruments)) {}

double MusicRenderer::PitchToFrequency(const std::string& pitch) {
  static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (pitch.size() < 2 || !steps.contains(pitch[0])) throw std::runtime_error("bad pitch \"" + pitch + "\"");
  int semitone = steps.at(pitch[0]);
  std::size_t i = 1;
  if (pitch[i] == '#') { ++semitone; ++i; }
  else if (pitch[i] == 'b') { --semitone; ++i; }
  if (i >= pitch.size() || pitch.find_first_not_of("0123456789", i) != std::string::npos) {
    throw std::runtime_error("bad pitch \"" + pitch + "\"");
  }
  // Octaves change at C and C4 is 60, so A4 is 12 * (4 + 1) + 9 = 69, exactly 440 Hz. An
  // accidental may step out of the octave: Cb4 gives 59, the same as B3.
  const int midi = 12 * (std::stoi(pitch.substr(i)) + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<float> MusicRenderer::Render(const nlohmann::json& piece) const {
  CheckFields(piece, {"tempo", "beatsPerBar", "bars", "loop", "peak", "tail", "instruments", "tracks", "comment"},
              "music");
  const double tempo = piece.at("tempo").get<double>();
  const int beatsPerBar = piece.value("beatsPerBar", 4);
  const int bars = piece.at("bars").get<int>();
  const bool loop = piece.value("loop", true);
  const double tail = piece.value("tail", 2.0);
  const double beat = 60.0 / tempo;
  const double totalBeats = static_cast<double>(bars * beatsPerBar);
  const auto length = static_cast<std::size_t>(std::lround(totalBeats * beat * _sampleRate));

  nlohmann::json merged = _sharedInstruments.is_object() ? _sharedInstruments : nlohmann::json::object();
  // Replacement is by whole instrument: a piece that redefines a shared name inherits none of its
  // fields. All merged entries are parsed below, so a faulty one fails the piece even when no
  // track plays it.
  if (piece.contains("instruments")) merged.update(piece["instruments"]);
  std::map<std::string, SynthLayer> instruments;
  for (const auto& [name, layer] : merged.items()) {
    try {
      instruments[name] = SynthLayer::FromJson(layer);
    } catch (const std::exception& e) {
      throw std::runtime_error("instrument " + name + ": " + e.what());
    }
  }

  std::vector<float> buffer(length + static_cast<std::size_t>(std::lround(tail * _sampleRate)), 0.0f);
  int trackIndex = 0;
  std::uint32_t noteSeed = 1;
  for (const auto& track : piece.at("tracks")) {
    ++trackIndex;
    CheckFields(track, {"instrument", "notes", "repeat", "gain", "comment"}, "track");
    const std::string name = track.at("instrument").get<std::string>();
    if (!instruments.contains(name)) throw std::runtime_error("track " + std::to_string(trackIndex) + ": no instrument " + name);
    const SynthLayer& inst = instruments.at(name);
    const double gain = std::pow(10.0, track.value("gain", 0.0) / 20.0);
    std::vector<std::string> tokens;
    std::istringstream words(track.at("notes").get<std::string>());
    for (std::string w; words >> w;) {
      if (w != "|") tokens.push_back(w);
    }
    double at = 0.0;  // in beats
    for (int r = 0; r < track.value("repeat", 1); ++r) {
      for (const std::string& token : tokens) {
        const auto slash = token.find('/');
        if (slash == std::string::npos) throw std::runtime_error("track " + std::to_string(trackIndex) + ": note \"" + token + "\" has no length");
        const double beats = std::stod(token.substr(slash + 1));
        const std::string what = token.substr(0, slash);
        if (what != "r") {
          // Legato shortens the held part only; the release comes on top. At tempo 120, one beat
          // with legato 0.9 and release 0.05 sounds for 0.45 + 0.05 = 0.5 seconds, while the
          // position still moves on by the full beat.
          const double held = beats * beat * inst.legato;
          for (const std::string& pitch : Split(what, '+')) {
            const double freq = pitch == "x" ? inst.frequency : PitchToFrequency(pitch);
            inst.Render(buffer, _sampleRate, at * beat, freq, held + inst.envelope.release, gain, noteSeed++);
          }
        }
        at += beats;
      }
    }
    // Lengths are summed as doubles, so a tiny rounding error is accepted, but three notes written
    // as 0.333 fall 0.001 beat short and fail.
    if (std::abs(at - totalBeats) > 1e-6) {
      throw std::runtime_error("track " + std::to_string(trackIndex) + " (" + name + ") lasts " + std::to_string(at) +
                               " beats, the piece " + std::to_string(totalBeats));
    }
  }
  if (loop) {
    Mixdown::WrapLoop(buffer, length);
  } else {
    // Trimming comes first so that the fade works on the new end. When the full 0.05 seconds of
    // quiet are kept, the 0.02 second fade lies inside them.
    Mixdown::TrimTail(buffer, static_cast<std::size_t>(0.05 * _sampleRate));
    Mixdown::FadeOut(buffer, static_cast<std::size_t>(0.02 * _sampleRate));
  }
  Mixdown::Normalise(buffer, piece.value("peak", -6.0));
  return buffer;
}

}  // namespace soundsynth
