#pragma once
// Blending of premultiplied ARGB8888 pixels (0xAARRGGBB, colour already times
// alpha) onto a straight ARGB8888 target row, with a tint, in the three blend
// modes of the engine plus a plain copy. The same sums as SDL's software
// blitters for a straight source that SDL premultiplies itself, except that
// multiply takes the premultiplied colour where SDL takes the straight one
// (SDL brightens under partly transparent pixels; opaque pixels agree):
//   Blend:    d = s + d * (1 - sa)            da = sa + da * (1 - sa)
//   Add:      d = min(1, d + s)               da kept
//   Multiply: d = d * (1 - sa + s)            da kept
//   None:     d = s unpremultiplied           da = sa
// The tint multiplies the source: colour by tint colour and alpha by tint alpha.
// SSE2 on x86-64, a plain path everywhere else (and for the tails).
#include <SDL.h>

#include <cstdint>

namespace engine {

struct SoftTint {
  // Factors 0..255 applied to the premultiplied source: colour channels get
  // tint colour times tint alpha, alpha gets tint alpha.
  uint16_t r = 255, g = 255, b = 255, a = 255;
  static SoftTint From(SDL_Color c);
  bool IsIdentity() const { return (r & g & b & a) == 255; }
};

class SoftBlend {
 public:
  // n pixels of src onto dst.
  static void Span(uint32_t* dst, const uint32_t* src, int n, SoftTint tint, SDL_BlendMode mode);
  // The same without SIMD: the reference for the fast path and its tails.
  static void SpanScalar(uint32_t* dst, const uint32_t* src, int n, SoftTint tint, SDL_BlendMode mode);
  // n premultiplied pixels of a straight colour (r, g, b, a in 0..255, each
  // clamped and rounded) that starts at `start` and steps by `step` per pixel.
  static void ColourRamp(uint32_t* out, int n, const float start[4], const float step[4]);
  // Rounded x / 255 for x in 0..65535.
  static uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }
  // Straight colour and alpha to premultiplied.
  static uint32_t Premultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    uint32_t r = Div255(((p >> 16) & 255) * a), g = Div255(((p >> 8) & 255) * a), b = Div255((p & 255) * a);
    return (a << 24) | (r << 16) | (g << 8) | b;
  }
};

}  // namespace engine
