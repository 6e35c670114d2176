// Synthesises the game's sound effects and music from the committed
// parameter files:
//   pello_soundsynth effects.json music.json out-dir [more-effects.json ...]
// (each game may keep its own effects in a file of its own; a name given twice
// is an error) writes out-dir/Sounds/<name>.wav and out-dir/Music/<name>.wav (16-bit mono,
// 48 kHz, the mixer's rate, so nothing is resampled when they play). Both
// folders are rebuilt whole so renamed sounds leave nothing behind. The build
// then encodes them as Ogg Vorbis into the generated assets (encode_ogg.sh).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/soundsynth/EffectRenderer.h"
#include "tools/soundsynth/MusicRenderer.h"
#include "tools/soundsynth/WavWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 48000;

nlohmann::json Load(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return nlohmann::json::parse(in);
}

template <typename Renderer>
int RenderAll(const nlohmann::json& list, const Renderer& renderer, const fs::path& dir) {
  static const std::regex name("[a-z0-9_]+");
  const fs::path work = dir.string() + ".tmp";
  // Clears what an earlier failed run may have left, so that stale files are not moved into place.
  fs::remove_all(work);
  fs::create_directories(work);
  int count = 0;
  for (const auto& [key, value] : list.items()) {
    // The whole key must match, so it stays a plain file name with no slash or dot.
    if (!std::regex_match(key, name)) throw std::runtime_error("bad sound name \"" + key + "\"");
    try {
      soundsynth::WavWriter::Write(work / (key + ".wav"), renderer.Render(value), kSampleRate);
    } catch (const std::exception& e) {
      throw std::runtime_error(key + ": " + e.what());
    }
    ++count;
  }
  // The old folder has to go first, as a directory cannot be renamed onto a non-empty one.
  fs::remove_all(dir);
  fs::rename(work, dir);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " effects.json music.json out-dir [more-effects.json ...]\n";
    return 2;
  }
  try {
    const fs::path out = argv[3];
    nlohmann::json all = Load(argv[1]).at("effects");
    for (int i = 4; i < argc; ++i) {
      // Held in a local: a temporary in the range of a for loop ends before the loop runs.
      const nlohmann::json more = Load(argv[i]);
      for (const auto& [key, value] : more.at("effects").items()) {
        if (all.contains(key)) throw std::runtime_error(std::string(argv[i]) + ": sound \"" + key + "\" is given twice");
        all[key] = value;
      }
    }
    const int effects = RenderAll(all, soundsynth::EffectRenderer(kSampleRate), out / "Sounds");
    const nlohmann::json music = Load(argv[2]);
    const int tracks = RenderAll(music.at("music"),
                                 soundsynth::MusicRenderer(kSampleRate, music.value("instruments", nlohmann::json::object())),
                                 out / "Music");
    std::cout << "Sounds: " << effects << " effects, " << tracks << " music tracks in " << out.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "soundsynth: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
