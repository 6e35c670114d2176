/*
 * Checks and decodes Ogg Vorbis data held in memory. Probe reads the layout and length straight
 * from the page headers when the file has a simple shape, and otherwise asks libvorbisfile; Decode
 * always uses the library and returns interleaved floats. Both reach the library through Open,
 * which feeds it from a Memory cursor by callbacks. After Open succeeds, its caller must call
 * ov_clear; after it fails, there is nothing left to clear.
 */
#include "platform/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// A read cursor over bytes it does not own. `at` never passes `size`, which ReadCb relies on when
// it subtracts them.
struct Memory {
  const unsigned char* data;
  size_t size;
  size_t at;
};

size_t ReadCb(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<Memory*>(src);
  if (size == 0) return 0;
  size_t want = size * count, left = m->size - m->at;
  // Whole items only, as fread counts them: with 10 bytes left and items of 4, it copies 8 and
  // returns 2.
  size_t n = std::min(want, left) / size * size;
  std::memcpy(dst, m->data + m->at, n);
  m->at += n;
  return n / size;
}

int SeekCb(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at)
                                                                 : static_cast<ogg_int64_t>(m->size);
  ogg_int64_t to = base + offset;
  // Seeking exactly to the end is allowed. A refused seek leaves the position as it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(m->size)) return -1;
  m->at = static_cast<size_t>(to);
  return 0;
}

long TellCb(void* src) { return static_cast<long>(static_cast<Memory*>(src)->at); }

const char* Reason(long code) {
  switch (code) {
    case OV_ENOTVORBIS: return "not Vorbis data";
    case OV_EBADHEADER: return "a damaged Vorbis header";
    case OV_EVERSION: return "an unknown Vorbis version";
    case OV_EREAD: return "a read error";
    case OV_EFAULT: return "an internal decoder fault";
    case OV_EBADLINK: return "a damaged stream link";
    case OV_EINVAL: return "an invalid stream";
    case OV_HOLE: return "a gap in the stream";
    default: return "a decoding error";
  }
}

// Ten minutes at 48 kHz stereo is far beyond any game sound; a larger figure is damage.
constexpr size_t kMaxSamples = 600ull * 48000ull * 2ull * 4ull;

// Opens the stream and checks its layout; false with a reason otherwise.
bool Open(Memory& mem, OggVorbis_File& vf, vorbis_info*& info, std::string& error) {
  if (!mem.data || mem.size < 28 || std::memcmp(mem.data, "OggS", 4) != 0) {
    error = "not an Ogg file";
    return false;
  }
  // There is no close callback because the bytes belong to the caller. The library keeps the
  // pointer to `mem`, so `mem` must outlive `vf`.
  ov_callbacks cb{ReadCb, SeekCb, nullptr, TellCb};
  int rc = ov_open_callbacks(&mem, &vf, nullptr, 0, cb);
  if (rc < 0) {
    error = std::string("cannot open the stream: ") + Reason(rc);
    return false;
  }
  info = ov_info(&vf, -1);
  if (!info || (info->channels != 1 && info->channels != 2) || info->rate < 1000 || info->rate > 384000) {
    // The message is built before ov_clear, which frees what `info` points to.
    error = info ? "unsupported layout: " + std::to_string(info->channels) + " channels at " +
                       std::to_string(info->rate) + " Hz"
                 : "no stream information";
    ov_clear(&vf);
    return false;
  }
  return true;
}

}  // namespace

namespace {

// Least significant byte first: 80 BB 00 00 in hex is 48000.
uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Reads the identification header from the first page and the length from the
// granule position of the last page, without unpacking the codebooks (which
// is most of what opening a stream costs). False when the file is not that
// plain shape (one logical stream, the usual first page); the caller then
// opens it with the decoder.
bool QuickProbe(const unsigned char* data, size_t size, OggDecoder::Info& out, std::string& error, bool& plain) {
  // Tells the two kinds of false apart: while it is unset the caller tries the decoder, once set
  // the error is final.
  plain = false;
  // 58 bytes are a 27-byte page header, one segment entry and the 30-byte identification header.
  // Flag 0x02 marks the first page of a stream.
  if (size < 58 || data[4] != 0 || (data[5] & 0x02) == 0) return false;
  // Byte 26 counts the segment entries that follow the header; with one entry the body starts at
  // 28.
  const size_t body = 27 + static_cast<size_t>(data[26]);
  if (body + 30 > size) return false;
  const unsigned char* id = data + body;
  if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return false;
  const uint32_t serial = Le32(data + 14);
  // The last page that ends a packet carries the stream's length in samples.
  int64_t granule = -1;
  // Walks back from the last place a page header fits: 73 for 100 bytes. The size check above
  // keeps the subtraction from wrapping.
  for (size_t at = size - 27 + 1; at-- > 0;) {
    // The pattern can also turn up by chance inside audio data. Such a match will hardly carry the
    // right serial, and then the decoder takes over.
    if (std::memcmp(data + at, "OggS", 4) != 0 || data[at + 4] != 0) continue;
    if (Le32(data + at + 14) != serial) return false;  // chained or multiplexed: leave it to the decoder
    const int64_t g = static_cast<int64_t>(static_cast<uint64_t>(Le32(data + at + 6)) |
                                           static_cast<uint64_t>(Le32(data + at + 10)) << 32);
    // -1 means that no packet ends on this page, so an earlier page has to give the length.
    if (g == -1) continue;
    granule = g;
    break;
  }
  plain = true;
  if (Le32(id + 7) != 0) {
    error = "cannot open the stream: an unknown Vorbis version";
    return false;
  }
  out.channels = id[11];
  out.rate = static_cast<int>(Le32(id + 12));
  // The rate is compared unsigned, since a huge value would turn negative as an int.
  if ((out.channels != 1 && out.channels != 2) || Le32(id + 12) < 1000 || Le32(id + 12) > 384000) {
    error = "unsupported layout: " + std::to_string(out.channels) + " channels at " + std::to_string(Le32(id + 12)) +
            " Hz";
    return false;
  }
  if ((id[29] & 1) == 0) {
    error = "cannot open the stream: a damaged Vorbis header";
    return false;
  }
  // Counted at the file's own rate. If no page gave a length this is -1, which Probe rejects.
  out.frames = granule;
  return true;
}

}  // namespace

bool OggDecoder::Probe(const unsigned char* data, size_t size, Info& out, std::string& error) {
  out = {};
  if (!data || size < 28 || std::memcmp(data, "OggS", 4) != 0) {
    error = "not an Ogg file";
    return false;
  }
  bool plain = false;
  if (!QuickProbe(data, size, out, error, plain)) {
    if (plain) return false;
    out = {};
    Memory mem{data, size, 0};
    OggVorbis_File vf;
    vorbis_info* info = nullptr;
    if (!Open(mem, vf, info, error)) return false;
    out.channels = info->channels;
    out.rate = static_cast<int>(info->rate);
    // Adds up all chained streams. An error comes back negative and is caught by the check below.
    out.frames = ov_pcm_total(&vf, -1);
    ov_clear(&vf);
  }
  if (out.frames <= 0) {
    error = "the stream holds no samples";
    return false;
  }
  if (static_cast<size_t>(out.frames) * static_cast<size_t>(out.channels) > kMaxSamples) {
    error = "too long for a game sound";
    return false;
  }
  return true;
}

bool OggDecoder::Decode(const unsigned char* data, size_t size, PcmBuffer& out, std::string& error) {
  out = {};
  Memory mem{data, size, 0};
  OggVorbis_File vf;
  vorbis_info* info = nullptr;
  if (!Open(mem, vf, info, error)) return false;
  out.channels = info->channels;
  out.rate = static_cast<int>(info->rate);
  // Only a hint for reserving memory; the loop below enforces the limit on what is really decoded.
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0 && static_cast<size_t>(total) * out.channels <= kMaxSamples)
    out.samples.reserve(static_cast<size_t>(total) * out.channels);

  bool ok = true;
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    long n = ov_read_float(&vf, &pcm, 4096, &link);
    if (n == 0) break;
    // Even a gap, after which the library could read on, ends the decoding as a failure.
    if (n < 0) {
      error = std::string("damaged audio data: ") + Reason(n);
      ok = false;
      break;
    }
    vorbis_info* li = ov_info(&vf, link);
    // All links share one buffer with a single rate and channel count, so a link that differs
    // cannot be appended.
    if (!li || li->channels != out.channels || li->rate != out.rate) {
      error = "the chained streams differ in rate or channels";
      ok = false;
      break;
    }
    if (out.samples.size() + static_cast<size_t>(n) * out.channels > kMaxSamples) {
      error = "too long for a game sound";
      ok = false;
      break;
    }
    // The library gives one array per channel; this interleaves them as left, right, left, right.
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
  }
  // Every way out of the loop passes here, so the decoder is freed exactly once.
  ov_clear(&vf);
  if (ok && out.samples.empty()) {
    error = "the stream holds no samples";
    ok = false;
  }
  // Drops what was decoded before a failure, so the caller gets the whole sound or none of it.
  if (!ok) out = {};
  return ok;
}

}  // namespace engine
