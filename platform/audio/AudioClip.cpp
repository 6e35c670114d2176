/*
 * Builds clips ready for the mixer from files, bytes or raw samples. FromFile reads the whole
 * file, FromBytes picks the decoder, and both end in FromPcm, which cleans the samples and
 * converts them to the mixer's rate. Failure comes back as a null pointer, and the registered
 * loader turns it into a log line.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/asset/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OggDecoder.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/WavDecoder.h"
#include "platform/log/Log.h"

namespace engine {

// Divided as double because a float counts whole frames exactly only up to 16,777,216, about 350
// seconds at 48 kHz.
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(frames_) / Mixer::kRate); }
int AudioClip::Rate() const { return Mixer::kRate; }

std::shared_ptr<AudioClip> AudioClip::FromPcm(PcmBuffer pcm, std::string name) {
  // Only mono and stereo pass, which also keeps the division by the channel count below away from
  // zero.
  if (pcm.channels < 1 || pcm.channels > 2 || pcm.rate <= 0 || pcm.Frames() == 0) return nullptr;
  // Non-finite samples become silence before resampling, where one NaN could spread to its
  // neighbours; clamp alone would let NaN through.
  for (float& s : pcm.samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = pcm.channels;
  clip->sourceRate_ = pcm.rate;
  clip->samples_ = Resampler::Convert(pcm.samples, pcm.channels, pcm.rate, Mixer::kRate);
  // Interpolation can overshoot a little next to full-scale samples.
  for (float& s : clip->samples_) s = std::clamp(s, -1.f, 1.f);
  // Samples are interleaved, so 96,000 stereo values make 48,000 frames, one second at 48 kHz.
  clip->frames_ = static_cast<int64_t>(clip->samples_.size()) / clip->channels_;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const unsigned char* data, size_t size, std::string name,
                                                std::string& error, std::string* warning) {
  PcmBuffer pcm;
  bool ok = false;
  // The content decides the format, not the file name; testing the size first keeps memcmp inside
  // the data.
  if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) {
    std::string warn;
    ok = WavDecoder::Decode(data, size, pcm, error, warn);
    if (warning) *warning = warn;
  } else if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) {
    ok = OggDecoder::Decode(data, size, pcm, error);
  } else {
    error = "neither a WAV nor an Ogg file";
  }
  if (!ok) return nullptr;
  return FromPcm(std::move(pcm), std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string& error,
                                               std::string* warning) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return nullptr;
  }
  // The extra parentheses around the first argument stop this from being parsed as a function
  // declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(bytes.data(), bytes.size(), file.stem().string(), error, warning);
}

void AudioClip::RegisterLoader() {
  Assets::RegisterLoader<AudioClip>(
      {".wav", ".ogg"}, [](const std::filesystem::path& file, const std::string& assetPath) -> std::shared_ptr<AudioClip> {
        std::string error, warning;
        auto clip = FromFile(file, error, &warning);
        if (!clip) {
          Log::Error("Could not read the sound " + assetPath + ": " + error);
          return nullptr;
        }
        if (!warning.empty()) Log::Warning("Sound " + assetPath + ": " + warning);
        return clip;
      });
}

namespace {
// The initialiser exists for its side effect: it registers the loader during static
// initialisation, and the comma expression supplies the value.
const bool kLoaderRegistered = (AudioClip::RegisterLoader(), true);
}  // namespace

}  // namespace engine
