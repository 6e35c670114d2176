/*
 * Reads an image's claimed width and height from its first bytes, without decoding any pixels.
 * Read recognises the format by its signature and picks the numbers from fixed offsets, or, for
 * SVG, parses the attributes of the root tag as text. Check calls Read and then applies the side
 * limit, so a header that cannot be read is refused as well.
 */
#include "platform/asset/ImageSize.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// PNG stores its numbers high byte first, BMP and GIF low byte first. The bytes are widened to
// uint32_t before the shift, since a top byte of 0x80 or more would not fit in a signed int.
uint32_t Be32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t Le32(const unsigned char* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// A length attribute of the root element ("512", "512px", "12.5"); -1 when absent or not plain.
double SvgLength(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // The name must start a word, so "width" is not matched inside "stroke-width".
    bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r';
    size_t eq = at + name.size();
    if (!wordStart || eq >= tag.size() || tag[eq] != '=') continue;
    if (eq + 1 >= tag.size()) return -1;
    char quote = tag[eq + 1];
    if (quote != '"' && quote != '\'') return -1;
    std::string value(tag.substr(eq + 2, tag.find(quote, eq + 2) - (eq + 2)));
    char* end = nullptr;
    double v = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || !std::isfinite(v)) return -1;
    return v;
  }
  return -1;
}

bool SvgSize(std::string_view text, int& w, int& h) {
  size_t start = text.find("<svg");
  if (start == std::string_view::npos) return false;
  size_t end = text.find('>', start);
  if (end == std::string_view::npos) return false;
  std::string_view tag = text.substr(start, end - start);
  double dw = SvgLength(tag, "width"), dh = SvgLength(tag, "height");
  // Each side that is missing or negative is taken from the viewBox, whose third and fourth
  // numbers are width and height: "0 0 24 16.2" gives 24 x 17 after rounding up.
  if (dw < 0 || dh < 0) {
    size_t vb = tag.find("viewBox=");
    if (vb == std::string_view::npos || vb + 9 >= tag.size()) return false;
    std::string value(tag.substr(vb + 9, tag.find(tag[vb + 8], vb + 9) - (vb + 9)));
    double x, y, bw, bh;
    if (std::sscanf(value.c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x, &y, &bw, &bh) != 4) return false;
    if (dw < 0) dw = bw;
    if (dh < 0) dh = bh;
  }
  // Written as a negated test so that NaN from the viewBox fails too. The upper bound keeps the
  // conversion to int below in range.
  if (!(dw >= 0 && dh >= 0) || dw > 1e9 || dh > 1e9) return false;
  w = static_cast<int>(std::ceil(dw));
  h = static_cast<int>(std::ceil(dh));
  return true;
}

}  // namespace

bool ImageSize::Read(const unsigned char* d, size_t n, int& width, int& height, std::string& error) {
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 8 signature bytes and a 4-byte chunk length put "IHDR" at offset 12; width and height
  // follow at 16 and 20, hence the 24 bytes needed.
  if (n >= 24 && std::memcmp(d, kPng, 8) == 0 && std::memcmp(d + 12, "IHDR", 4) == 0) {
    uint32_t w = Be32(d + 16), h = Be32(d + 20);
    // A larger value would turn negative as an int and slip under the limit in Check.
    if (w > 0x7fffffff || h > 0x7fffffff) {
      error = "its PNG header claims an impossible size";
      return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
  }
  if (n >= 10 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0)) {
    width = Le16(d + 6);
    height = Le16(d + 8);
    return true;
  }
  if (n >= 26 && d[0] == 'B' && d[1] == 'M') {
    int32_t w = static_cast<int32_t>(Le32(d + 18)), h = static_cast<int32_t>(Le32(d + 22));
    // INT32_MIN has no positive counterpart, so abs could not represent it. Other negative values
    // are accepted, as a BMP marks top-down rows with a negative height.
    if (w == INT32_MIN || h == INT32_MIN) {
      error = "its BMP header claims an impossible size";
      return false;
    }
    width = std::abs(w);
    height = std::abs(h);
    return true;
  }
  // SVG has no fixed signature, so it is tried last, and only the first 64 KiB are searched for
  // the root tag.
  std::string_view text(reinterpret_cast<const char*>(d), std::min<size_t>(n, 64 * 1024));
  if (text.find("<svg") != std::string_view::npos) {
    if (SvgSize(text, width, height)) return true;
    error = "its SVG root has no readable width and height";
    return false;
  }
  error = "it is not a PNG, GIF, BMP or SVG image";
  return false;
}

bool ImageSize::Check(const unsigned char* data, size_t size, std::string& error) {
  int w = 0, h = 0;
  if (!Read(data, size, w, h, error)) return false;
  // A side of exactly kMaxSide passes: 4096 is accepted, 4097 is refused.
  if (w > kMaxSide || h > kMaxSide) {
    error = "it claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
            std::to_string(kMaxSide) + " on a side";
    return false;
  }
  return true;
}

}  // namespace engine
