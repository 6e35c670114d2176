#pragma once
// The pixels behind a texture, kept for the software drawing path: a
// premultiplied copy with halved levels made on demand, and resampling into
// a new picture through an affine map. Textures of the engine's own pictures
// (sprites, text) are registered when made and dropped when destroyed; a
// texture that is not registered is drawn by SDL.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SoftImage.h"

namespace engine {

class SoftSource {
 public:
  // From straight ARGB8888 pixels (any other format is converted).
  explicit SoftSource(const SDL_Surface* pixels);
  uint64_t Id() const { return id_; }
  int Width() const { return levels_[0].w; }
  int Height() const { return levels_[0].h; }
  // The premultiplied pixels at full size, with their row spans.
  const SoftImage& Pixels() const { return levels_[0]; }
  // Every texel the same (a plain panel or fade drawn with a small white
  // picture): then this premultiplied texel is the whole picture at any size.
  bool Flat() const { return flat_; }
  uint32_t FlatTexel() const { return levels_[0].px.empty() ? 0 : levels_[0].px[0]; }

  // Fills `out` (w x h) with the source seen through `dstToSrc`: the centre of
  // pixel (i, j) maps to source texel coordinates (texel k covers k..k+1).
  // Only the texel rectangle `clip` (x0, y0, x1, y1) is seen; outside it the
  // result is clear. Smooth: bilinear from the halved level that suits the
  // scale, so large reductions do not sparkle.
  void Resample(SoftImage& out, int w, int h, const Affine& dstToSrc, const Rect& clip) const;

  // A walk across the source for drawing straight into a frame: the level
  // that suits `footprint` texels per target pixel and the texels of `clip`
  // it may read.
  struct Walk {
    const SoftImage* level;
    float scale;
    int ix0, iy0, ix1, iy1;
    Rect clip;
  };
  Walk Prepare(float footprint, const Rect& clip) const;
  // n bilinear samples from texel point p on, `step` apart; a point outside
  // the walk's clip is clear. Stepped in fixed point: weights within 1/256 of
  // Resample's.
  static void SampleRow(const Walk& walk, uint32_t* out, int n, Vec2 p, Vec2 step);

  // Registry of textures that the software path can draw itself.
  static void Register(SDL_Texture* tex, const SDL_Surface* pixels);
  static void Unregister(SDL_Texture* tex);
  static const SoftSource* Find(SDL_Texture* tex);
  // Every texture is gone (the renderer changed).
  static void Clear();

 private:
  const SoftImage& Level(int k) const;
  static void ResampleAxisAligned(SoftImage& out, const Affine& dstToSrc, const SoftImage& level, float scale,
                                  const Rect& clip, const int (&texels)[4]);
  uint64_t id_;
  bool flat_ = false;
  mutable std::vector<SoftImage> levels_;
};

}  // namespace engine
