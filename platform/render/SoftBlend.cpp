/*
 * Blends rows of premultiplied pixels onto straight ones and generates premultiplied colour ramps.
 * Span picks the path: blend, add and multiply run through AVX2 blocks of eight if the processor
 * has them, then SSE2 blocks of four, then a padded block for the tail. Other modes, and builds
 * without SSE2, go to SpanScalar. The paths must give the same bytes, because one row can pass
 * through several of them, so a change to the arithmetic in one has to be made in all.
 */
#include "platform/render/SoftBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine {

// The source is already premultiplied, so the tint colour must carry the tint alpha as well. A
// tint of (200, 100, 0) with alpha 128 becomes factors 100, 50, 0 and 128.
SoftTint SoftTint::From(SDL_Color c) {
  auto f = [&](Uint8 v) { return static_cast<uint16_t>(SoftBlend::Div255(static_cast<uint32_t>(v) * c.a)); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

void SoftBlend::SpanScalar(uint32_t* dst, const uint32_t* src, int n, SoftTint t, SDL_BlendMode mode) {
  bool tinted = !t.IsIdentity();
  for (int i = 0; i < n; ++i) {
    uint32_t s = src[i];
    uint32_t sa = s >> 24, sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    if (tinted) sa = Div255(sa * t.a), sr = Div255(sr * t.r), sg = Div255(sg * t.g), sb = Div255(sb * t.b);
    // A source of all zeros leaves the target as it is in blend, add and multiply, but a plain
    // copy must still write it. Colour is tested along with alpha because a pixel with zero alpha
    // and some colour still adds light.
    if (mode != SDL_BLENDMODE_NONE && (sa | sr | sg | sb) == 0) continue;
    uint32_t d = dst[i];
    uint32_t da = d >> 24, dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    switch (mode) {
      case SDL_BLENDMODE_NONE: {
        // Transparent black is written directly, which also avoids dividing by zero below.
        if (sa == 0) {
          dst[i] = 0;
          continue;
        }
        // Undoes the premultiplication with rounding: colour 50 at alpha 100 gives (12750 + 50) /
        // 100 = 128. The cap is for a colour larger than its alpha, which would exceed 255.
        auto un = [&](uint32_t c) { uint32_t v = (c * 255 + sa / 2) / sa; return v > 255 ? 255u : v; };
        da = sa, dr = un(sr), dg = un(sg), db = un(sb);
        break;
      }
      case SDL_BLENDMODE_ADD: {
        dr = dr + sr > 255 ? 255 : dr + sr;
        dg = dg + sg > 255 ? 255 : dg + sg;
        db = db + sb > 255 ? 255 : db + sb;
        break;
      }
      case SDL_BLENDMODE_MUL: {
        auto mul = [&](uint32_t dc, uint32_t sc) {
          // sa is at most 255, so the unsigned subtraction cannot wrap. Black at alpha 128 gives f
          // = 127 and turns a target of 200 into 100; opaque white gives 255 and changes nothing.
          uint32_t f = 255 - sa + sc;
          return Div255(dc * (f > 255 ? 255 : f));
        };
        dr = mul(dr, sr), dg = mul(dg, sg), db = mul(db, sb);
        break;
      }
      default: {  // blend
        // The source colour already contains its alpha, so only the target is scaled. Source 128
        // at alpha 128 over 100 gives 128 + Div255(100 * 127) = 128 + 50 = 178.
        uint32_t k = 255 - sa;
        auto add = [](uint32_t a, uint32_t b) { return a + b > 255 ? 255u : a + b; };
        dr = add(sr, Div255(dr * k)), dg = add(sg, Div255(dg * k)), db = add(sb, Div255(db * k));
        da = add(sa, Div255(da * k));
        break;
      }
    }
    dst[i] = (da << 24) | (dr << 16) | (dg << 8) | db;
  }
}

#if defined(__SSE2__)
namespace {
// Rounded x / 255 in every 16-bit lane.
inline __m128i Div255x8(__m128i x) {
  // (x + 128) * 257 >> 16 is the same rounding as Div255.
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}
// Alpha of each pixel in all four of its lanes (16-bit lanes b, g, r, a).
inline __m128i Alphas(__m128i x) {
  // SSE2 shuffles 16-bit lanes only within one half of the register, so the low and the high pixel
  // each need a step.
  x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
  return _mm_shufflehi_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
}
}  // namespace
#endif

namespace {
#if defined(__SSE2__)
// Whole blocks of four pixels; returns how many pixels it did.
int SpanSse2(uint32_t* dst, const uint32_t* src, int n, SoftTint t, SDL_BlendMode mode) {
  // Expects blend, add or multiply: a mode that is neither of the first two is treated as
  // multiply, so Span must keep a plain copy away from here.
  int i = 0;
  {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ff = _mm_set1_epi16(255);
    // Arguments run from the highest lane down, so this matches the b, g, r, a order of an
    // unpacked little-endian pixel, twice.
    const __m128i tint = _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.r), static_cast<short>(t.g),
                                       static_cast<short>(t.b), static_cast<short>(t.a), static_cast<short>(t.r),
                                       static_cast<short>(t.g), static_cast<short>(t.b));
    const bool tinted = !t.IsIdentity();
    // Alpha lanes of the result keep the target's alpha (add, multiply).
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // With source alpha 255 the target's factor is 0, so blending equals copying. A tint could
    // lower that alpha, so the shortcut needs an identity tint.
    const bool opaqueCopies = !tinted && mode == SDL_BLENDMODE_BLEND;
    for (; i + 4 <= n; i += 4) {
      __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;  // nothing to add
      if (opaqueCopies && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), alphaMask)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);  // opaque over anything: the source
        continue;
      }
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      // Bytes widen to 16 bits to leave room for products: pixels 0 and 1 go to the low register,
      // 2 and 3 to the high one.
      __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
      // The largest product, 255 * 255 = 65025, still fits an unsigned 16-bit lane, even after
      // Div255x8 adds 128.
      if (tinted) slo = Div255x8(_mm_mullo_epi16(slo, tint)), shi = Div255x8(_mm_mullo_epi16(shi, tint));
      __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
      __m128i out;
      if (mode == SDL_BLENDMODE_BLEND) {
        __m128i klo = _mm_sub_epi16(ff, Alphas(slo)), khi = _mm_sub_epi16(ff, Alphas(shi));
        dlo = _mm_add_epi16(slo, Div255x8(_mm_mullo_epi16(dlo, klo)));
        dhi = _mm_add_epi16(shi, Div255x8(_mm_mullo_epi16(dhi, khi)));
        // Sums reach at most 510 and packing saturates them to 255, which matches the cap in the
        // scalar path.
        out = _mm_packus_epi16(dlo, dhi);
      } else if (mode == SDL_BLENDMODE_ADD) {
        __m128i sum = _mm_adds_epu8(d, _mm_packus_epi16(slo, shi));
        // The saturating add also touched the alpha bytes, so those are taken from the target
        // again.
        out = _mm_or_si128(_mm_andnot_si128(_mm_set1_epi32(static_cast<int>(0xFF000000u)), sum),
                           _mm_and_si128(d, _mm_set1_epi32(static_cast<int>(0xFF000000u))));
      } else {
        // The same factor as in the scalar path, 255 - sa + s capped at 255. Lanes stay between 0
        // and 510, so the signed minimum is correct.
        __m128i flo = _mm_min_epi16(_mm_add_epi16(_mm_sub_epi16(ff, Alphas(slo)), slo), ff);
        __m128i fhi = _mm_min_epi16(_mm_add_epi16(_mm_sub_epi16(ff, Alphas(shi)), shi), ff);
        __m128i mlo = Div255x8(_mm_mullo_epi16(dlo, flo)), mhi = Div255x8(_mm_mullo_epi16(dhi, fhi));
        mlo = _mm_or_si128(_mm_andnot_si128(alphaLanes, mlo), _mm_and_si128(alphaLanes, dlo));
        mhi = _mm_or_si128(_mm_andnot_si128(alphaLanes, mhi), _mm_and_si128(alphaLanes, dhi));
        out = _mm_packus_epi16(mlo, mhi);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
  }
  return i;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// Tells Span that the AVX2 kernel was compiled in.
#define PELLO_SOFT_AVX2 1
// The same sums as SpanSse2, eight pixels a block, on processors that have
// AVX2 (asked once); returns how many pixels it did.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}
__attribute__((target("avx2"))) inline __m256i Alphas16(__m256i x) {
  x = _mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
  return _mm256_shufflehi_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
}
// The target attribute enables AVX2 for this function alone, so the rest of the file still runs on
// older processors. Calling it without first testing g_hasAvx2 could hit an illegal instruction.
__attribute__((target("avx2"))) int SpanAvx2(uint32_t* dst, const uint32_t* src, int n, SoftTint t,
                                             SDL_BlendMode mode) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i ff = _mm256_set1_epi16(255);
  const short ta = static_cast<short>(t.a), tr = static_cast<short>(t.r), tg = static_cast<short>(t.g),
              tb = static_cast<short>(t.b);
  const __m256i tint = _mm256_set_epi16(ta, tr, tg, tb, ta, tr, tg, tb, ta, tr, tg, tb, ta, tr, tg, tb);
  const bool tinted = !t.IsIdentity();
  const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const bool opaqueCopies = !tinted && mode == SDL_BLENDMODE_BLEND;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (_mm256_testz_si256(s, s)) continue;  // nothing to add
    if (opaqueCopies &&
        static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaMask), alphaMask))) ==
            0xFFFFFFFFu) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);  // opaque over anything: the source
      continue;
    }
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    // Unpacking works within each 128-bit half, so slo holds pixels 0, 1, 4, 5 and shi holds 2, 3,
    // 6, 7. Packing works by halves too and restores the order without a permute.
    __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    if (tinted) slo = Div255x16(_mm256_mullo_epi16(slo, tint)), shi = Div255x16(_mm256_mullo_epi16(shi, tint));
    __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    __m256i out;
    if (mode == SDL_BLENDMODE_BLEND) {
      __m256i klo = _mm256_sub_epi16(ff, Alphas16(slo)), khi = _mm256_sub_epi16(ff, Alphas16(shi));
      dlo = _mm256_add_epi16(slo, Div255x16(_mm256_mullo_epi16(dlo, klo)));
      dhi = _mm256_add_epi16(shi, Div255x16(_mm256_mullo_epi16(dhi, khi)));
      out = _mm256_packus_epi16(dlo, dhi);
    } else if (mode == SDL_BLENDMODE_ADD) {
      __m256i sum = _mm256_adds_epu8(d, _mm256_packus_epi16(slo, shi));
      out = _mm256_or_si256(_mm256_andnot_si256(alphaMask, sum), _mm256_and_si256(d, alphaMask));
    } else {
      __m256i flo = _mm256_min_epi16(_mm256_add_epi16(_mm256_sub_epi16(ff, Alphas16(slo)), slo), ff);
      __m256i fhi = _mm256_min_epi16(_mm256_add_epi16(_mm256_sub_epi16(ff, Alphas16(shi)), shi), ff);
      __m256i mlo = Div255x16(_mm256_mullo_epi16(dlo, flo)), mhi = Div255x16(_mm256_mullo_epi16(dhi, fhi));
      mlo = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, mlo), _mm256_and_si256(alphaLanes, dlo));
      mhi = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, mhi), _mm256_and_si256(alphaLanes, dhi));
      out = _mm256_packus_epi16(mlo, mhi);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
  }
  return i;
}
// Set during static initialisation; a Span call made before that reads false and simply uses the
// SSE2 path.
const bool g_hasAvx2 = __builtin_cpu_supports("avx2");
#endif
}  // namespace

void SoftBlend::ColourRamp(uint32_t* out, int n, const float start[4], const float step[4]) {
#if defined(__SSE2__)
  // Lanes b, g, r, a as in the pixel; each pixel's value is the previous one
  // plus the step, as the plain loop adds it.
  __m128 v = _mm_set_ps(start[3], start[0], start[1], start[2]);
  // start and step come as r, g, b, a, so the indices 3, 0, 1, 2 rearrange them into the lane
  // order of a pixel.
  const __m128 d = _mm_set_ps(step[3], step[0], step[1], step[2]);
  const __m128 lo = _mm_setzero_ps(), hi = _mm_set1_ps(255.f), half = _mm_set1_ps(0.5f);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // Clamps, then rounds by adding a half and truncating: 127.6 becomes 128. Only the output is
  // clamped; the running value may leave the range and come back.
  auto quantise = [&](__m128 x) { return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(x, lo), hi), half)); };
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    __m128 v1 = _mm_add_ps(v, d);
    __m128i c = _mm_packs_epi32(quantise(v), quantise(v1));  // two pixels, 16-bit lanes
    v = _mm_add_ps(v1, d);
    __m128i premul = Div255x8(_mm_mullo_epi16(c, Alphas(c)));
    // Alpha was multiplied by itself along with the colours, so 128 would have become 64; the
    // original alpha lanes are put back.
    c = _mm_or_si128(_mm_andnot_si128(alphaLanes, premul), _mm_and_si128(alphaLanes, c));
    // Stores just the low eight bytes, which are the two finished pixels.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(c, c));
  }
  // With an odd n one pixel is left; it is quantised beside a zero and written alone, so nothing
  // past out[n - 1] is touched.
  if (i < n) {
    __m128i c = _mm_packs_epi32(quantise(v), _mm_setzero_si128());
    __m128i premul = Div255x8(_mm_mullo_epi16(c, Alphas(c)));
    c = _mm_or_si128(_mm_andnot_si128(alphaLanes, premul), _mm_and_si128(alphaLanes, c));
    out[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c, c)));
  }
#else
  float v[4] = {start[0], start[1], start[2], start[3]};
  // Clamping comes before the cast because converting a negative or too large float to an unsigned
  // integer is undefined.
  auto q = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.f, 255.f) + 0.5f); };
  for (int i = 0; i < n; ++i) {
    out[i] = Premultiply((q(v[3]) << 24) | (q(v[0]) << 16) | (q(v[1]) << 8) | q(v[2]));
    for (int k = 0; k < 4; ++k) v[k] += step[k];
  }
#endif
}

void SoftBlend::Span(uint32_t* dst, const uint32_t* src, int n, SoftTint t, SDL_BlendMode mode) {
#if defined(__SSE2__)
  // A plain copy has to divide by each pixel's alpha, which the block kernels do not do, so it
  // falls through to the scalar path.
  if (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD || mode == SDL_BLENDMODE_MUL) {
    int i = 0;
#if defined(PELLO_SOFT_AVX2)
    if (g_hasAvx2 && n >= 8) i = SpanAvx2(dst, src, n, t, mode);
#endif
    // Continues where AVX2 stopped, or starts at 0 without it. A row of 15 pixels splits into 8,
    // then 4, then a tail of 3.
    i += SpanSse2(dst + i, src + i, n - i, t, mode);
    if (i == n) return;
    // The last one to three pixels go through a block of four too.
    uint32_t d[4] = {0, 0, 0, 0}, s[4] = {0, 0, 0, 0};
    int rest = n - i;
    // Working on copies keeps the four-pixel load and store from reaching past the end of either
    // row; only the real pixels are copied back.
    for (int k = 0; k < rest; ++k) d[k] = dst[i + k], s[k] = src[i + k];
    SpanSse2(d, s, 4, t, mode);
    for (int k = 0; k < rest; ++k) dst[i + k] = d[k];
    return;
  }
#endif
  SpanScalar(dst, src, n, t, mode);
}

}  // namespace engine
