#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soundsynth {

// Renders a short piece from instruments (layers) and note tracks.
//   { "tempo": 110, "beatsPerBar": 4, "bars": 8, "loop": true, "peak": -6,
//     "instruments": { "lead": { layer fields } },
//     "tracks": [ { "instrument": "lead", "notes": "C5/1 E5/0.5 r/0.5 | C4+E4+G4/2 ...", "repeat": 1 } ] }
// A note is a pitch (C4, F#5, Bb3; chords joined with "+"), "x" for an
// unpitched hit at the instrument's own frequency, or "r" for a rest,
// followed by "/" and its length in beats; "|" marks bars for the reader.
// Every track must fill exactly bars x beatsPerBar beats.
class MusicRenderer {
 public:
  // `sharedInstruments` are available to every piece; a piece's own
  // "instruments" add to them or replace them by name.
  MusicRenderer(int sampleRate, nlohmann::json sharedInstruments);
  std::vector<float> Render(const nlohmann::json& piece) const;

  // Frequency in Hz of a pitch name such as "A4" (440) or "C#5".
  static double PitchToFrequency(const std::string& pitch);

 private:
  int _sampleRate;
  nlohmann::json _sharedInstruments;
};

}  // namespace soundsynth
