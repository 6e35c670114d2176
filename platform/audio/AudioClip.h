#pragma once
// A sound decoded once from a WAV or Ogg Vorbis file and converted to the
// mixer rate (48 kHz), mono or stereo. The asset store loads clips by path
// ("Sounds/click", "Narrations/en/marbles_instruction"); the name is the file
// name without its extension.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/PcmBuffer.h"

namespace engine {

class AudioClip {
 public:
  // Decodes WAV ("RIFF") or Ogg ("OggS") bytes. Null with the reason in `error`.
  static std::shared_ptr<AudioClip> FromBytes(const unsigned char* data, size_t size, std::string name,
                                              std::string& error, std::string* warning = nullptr);
  static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string& error,
                                             std::string* warning = nullptr);
  // Sounds made in code (tests, tools). Samples are clamped to -1..1.
  static std::shared_ptr<AudioClip> FromPcm(PcmBuffer pcm, std::string name);

  const std::string& Name() const { return name_; }
  // Seconds at pitch 1.
  float Length() const;
  int Channels() const { return channels_; }
  int64_t Frames() const { return frames_; }
  int Rate() const;              // the mixer rate the samples are at
  int SourceRate() const { return sourceRate_; }
  const std::vector<float>& Samples() const { return samples_; }  // interleaved

  // Registers the loader for Asset<AudioClip> (".wav", then ".ogg"). Runs at start-up.
  static void RegisterLoader();

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_ = 1;
  int64_t frames_ = 0;
  int sourceRate_ = 0;
};

}  // namespace engine
