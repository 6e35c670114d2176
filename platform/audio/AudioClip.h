#pragma once
// A sound from a WAV or Ogg Vorbis file at the mixer rate (48 kHz), mono or
// stereo, held as 16-bit samples. The asset store loads clips by path
// ("Sounds/click", "Narrations/en/marbles_instruction"); the name is the file
// name without its extension.
//
// A WAV is decoded when it loads. An Ogg file is only checked when it loads
// (headers, layout and length, so Length() is known at once) and stays
// compressed until the clip first plays: then it is decoded once, on the
// frame thread, and the compressed bytes are let go.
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
  // Reads WAV ("RIFF") or Ogg ("OggS") bytes. Null with the reason in `error`.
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

  // Interleaved samples at the mixer rate, Frames() x Channels() of them
  // (full scale is 32767). The first call decodes a clip that is still
  // compressed; if its data turns out damaged the error is logged once, the
  // result is empty and DecodeError() says why. Frame thread only.
  const std::vector<int16_t>& Samples() const;
  bool Decoded() const { return encoded_.empty(); }
  const std::string& DecodeError() const { return decodeError_; }
  // Bytes the clip holds now: the compressed file, or the decoded samples.
  size_t HeldBytes() const { return encoded_.size() + samples_.size() * sizeof(int16_t); }

  // Registers the loader for Asset<AudioClip> (".wav", then ".ogg"). Runs at start-up.
  static void RegisterLoader();

 private:
  void Decode() const;

  std::string name_;
  mutable std::vector<int16_t> samples_;
  mutable std::vector<unsigned char> encoded_;  // an Ogg file not decoded yet
  mutable std::string decodeError_;
  int channels_ = 1;
  int64_t frames_ = 0;
  int sourceRate_ = 0;
};

}  // namespace engine
