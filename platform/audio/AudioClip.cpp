/*
 * Turns sound files and float PCM into 16-bit samples at the mixer rate. Files pass from FromFile
 * to FromBytes, which picks the format by the first four bytes: WAV data goes straight on to
 * FromPcm, while Ogg data is probed and then kept compressed or handed to a background task.
 * Samples() is where a compressed clip becomes a decoded one, with Take() storing the result. It
 * changes mutable members without a lock, although it is const, so it must stay on one thread.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/asset/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OggDecoder.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/WavDecoder.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

// Float samples at the file's rate to 16-bit samples at the mixer rate.
std::vector<int16_t> ToMixer(const PcmBuffer& pcm) {
  std::vector<float> converted;
  // Points at the input unless a rate change is needed, so matching audio is not copied.
  const std::vector<float>* src = &pcm.samples;
  if (pcm.rate != Mixer::kRate) {
    converted = Resampler::Convert(pcm.samples, pcm.channels, pcm.rate, Mixer::kRate);
    src = &converted;
  }
  std::vector<int16_t> out(src->size());
  for (size_t i = 0; i < out.size(); ++i) {
    float s = (*src)[i];
    // Interpolation can overshoot a little next to full-scale samples.
    s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
    // Rounds to nearest: 0.5 becomes 16384, and -1 becomes -32767, so -32768 does not occur.
    out[i] = static_cast<int16_t>(std::lrint(s * 32767.f));
  }
  return out;
}

}  // namespace

// Divides in double because a float cannot hold every frame count above 16,777,216, about 350
// seconds. 72000 frames give 1.5.
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(frames_) / Mixer::kRate); }
int AudioClip::Rate() const { return Mixer::kRate; }

std::shared_ptr<AudioClip> AudioClip::FromPcm(PcmBuffer pcm, std::string name) {
  if (pcm.channels < 1 || pcm.channels > 2 || pcm.rate <= 0 || pcm.Frames() == 0) return nullptr;
  // Done before resampling, since one NaN would spread to its neighbours through interpolation.
  for (float& s : pcm.samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = pcm.channels;
  clip->sourceRate_ = pcm.rate;
  clip->samples_ = ToMixer(pcm);
  // Counted after conversion, so it is in mixer frames: 96000 stereo samples are 48000 frames.
  clip->frames_ = static_cast<int64_t>(clip->samples_.size()) / clip->channels_;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const unsigned char* data, size_t size, std::string name,
                                                std::string& error, std::string* warning) {
  if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) {
    PcmBuffer pcm;
    std::string warn;
    bool ok = WavDecoder::Decode(data, size, pcm, error, warn);
    // Copied before the result is checked, so the caller gets the warning even when decoding
    // fails.
    if (warning) *warning = warn;
    if (!ok) return nullptr;
    return FromPcm(std::move(pcm), std::move(name));
  }
  if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) {
    OggDecoder::Info info;
    if (!OggDecoder::Probe(data, size, info, error)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = info.channels;
    clip->sourceRate_ = info.rate;
    // The length in mixer frames, fixed before anything is decoded; Take() fits the samples to it.
    clip->frames_ = Resampler::OutputFrames(info.frames, info.rate, Mixer::kRate);
    // A copy, because the caller's buffer may be gone by the time the clip is decoded.
    std::vector<unsigned char> bytes(data, data + size);
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: long clips too are decoded when first played.
    const bool background = false;
#else
    const bool background = clip->Length() >= kBackgroundSeconds;
#endif
    if (background) {
      // The thread owns the bytes and hands back the samples; it never touches the clip.
      clip->pendingBytes_ = bytes.size();
      // The move empties `bytes`, so its size is recorded first. A future from std::async waits in
      // its destructor: dropping the clip early blocks until the decoding ends.
      clip->pending_ = std::async(std::launch::async, [b = std::move(bytes)] { return DecodeBytes(b); });
    } else {
      clip->encoded_ = std::move(bytes);
    }
    return clip;
  }
  error = "neither a WAV nor an Ogg file";
  return nullptr;
}

AudioClip::Decoding AudioClip::DecodeBytes(const std::vector<unsigned char>& bytes) {
  Decoding d;
  PcmBuffer pcm;
  // On failure the samples stay empty and the error text is what tells Take() so.
  if (OggDecoder::Decode(bytes.data(), bytes.size(), pcm, d.error)) d.samples = ToMixer(pcm);
  return d;
}

void AudioClip::Take(Decoding d) const {
  pendingBytes_ = 0;
  if (!d.error.empty()) {
    decodeError_ = d.error;
    Log::Error("Could not decode the sound " + name_ + ": " + d.error);
    return;
  }
  samples_ = std::move(d.samples);
  // The length was promised at load from the stream's last page; the samples
  // keep to it so the frame clock and the mixer agree on where the clip ends.
  const size_t want = static_cast<size_t>(frames_) * static_cast<size_t>(channels_);
  if (samples_.size() != want) {
    Log::Warning("Sound " + name_ + ": " + std::to_string(samples_.size() / static_cast<size_t>(channels_)) +
                 " frames decoded where the stream promised " + std::to_string(frames_));
    // Cuts a surplus or pads with silence: 95000 samples where 96000 are wanted gain 1000 zeros.
    samples_.resize(want, 0);
  }
}

const std::vector<int16_t>& AudioClip::Samples() const {
  // get() leaves the future invalid, so this branch runs once per clip.
  if (pending_.valid()) {
    Take(pending_.get());  // waits only if the first play comes before the decoding is done
  } else if (!encoded_.empty()) {
    std::vector<unsigned char> bytes = std::move(encoded_);
    // Emptied before the result is known, so a damaged file is not decoded again on each call.
    encoded_ = {};
    Take(DecodeBytes(bytes));
  }
  return samples_;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string& error,
                                               std::string* warning) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open " + file.string();
    return nullptr;
  }
  // The file was opened at its end, so tellg() is its size; a failed tellg() gives -1, which
  // becomes an empty buffer.
  std::vector<unsigned char> bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + file.string();
    return nullptr;
  }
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
// The comma expression runs the registration while static objects are initialised.
const bool kLoaderRegistered = (AudioClip::RegisterLoader(), true);
}  // namespace

}  // namespace engine
