#pragma once
// A sound from a WAV or Ogg Vorbis file at the mixer rate (48 kHz), mono or
// stereo, held as 16-bit samples. The asset store loads clips by path
// ("Sounds/click", "Narrations/en/marbles_instruction"); the name is the file
// name without its extension.
//
// A WAV is decoded when it loads. An Ogg file is only checked when it loads
// (headers, layout and length, so Length() is known at once) and stays
// compressed until the clip first plays: then it is decoded once, on the
// frame thread, and the compressed bytes are let go. A long one (music) starts
// decoding on a thread of its own as it loads, so its first play does not
// hold up a frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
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
  bool Decoded() const { return encoded_.empty() && !pending_.valid(); }
  const std::string& DecodeError() const { return decodeError_; }
  // Bytes the clip holds now: the compressed file, or the decoded samples.
  size_t HeldBytes() const { return encoded_.size() + samples_.size() * sizeof(int16_t) + pendingBytes_; }
  // Clips at least this long are decoded on a thread of their own from the moment they load.
  static constexpr float kBackgroundSeconds = 8.f;

  // Registers the loader for Asset<AudioClip> (".wav", then ".ogg"). Runs at start-up.
  static void RegisterLoader();

 private:
  struct Decoding {
    std::vector<int16_t> samples;
    std::string error;
  };
  static Decoding DecodeBytes(const std::vector<unsigned char>& bytes);
  void Take(Decoding d) const;

  std::string name_;
  mutable std::vector<int16_t> samples_;
  mutable std::vector<unsigned char> encoded_;  // an Ogg file not decoded yet
  mutable std::string decodeError_;
  mutable std::future<Decoding> pending_;  // a long clip decoding in the background
  mutable size_t pendingBytes_ = 0;
  int channels_ = 1;
  int64_t frames_ = 0;
  int sourceRate_ = 0;
};

}  // namespace engine
