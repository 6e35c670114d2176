#pragma once
// A picture with a pivot and a size in world units. SVG art keeps its source
// and is rasterised at the pixel size the screen needs (again when drawn much
// larger or after the screen changes size); PNG art is loaded once.
// Metadata comes from a JSON file beside the art ("star.svg" + "star.json"):
//   { "pivot": [0.5, 0.5], "size": [2, 2], "pixelsPerUnit": 100, "region": [x, y, w, h] }
// all optional: pivot is a fraction of the picture from its lower-left corner,
// size wins over pixelsPerUnit (default 100 source pixels per unit), region is an
// atlas rectangle in source pixels (top-left origin).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Sprite {
 public:
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // Loader for the asset store (".svg", ".png").
  static std::shared_ptr<Sprite> LoadFile(const std::string& file, const std::string& assetPath);
  // From pixels made in code (copied). Size is worldSize, or the pixels at pixelsPerUnit.
  static std::shared_ptr<Sprite> FromSurface(SDL_Surface* pixels, Vec2 pivot = {0.5f, 0.5f},
                                             float pixelsPerUnit = 100, Vec2 worldSize = {0, 0});
  // A w x h picture of one opaque colour, made in code.
  static std::shared_ptr<Sprite> Solid(Color color, int w, int h, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                       Vec2 worldSize = {0, 0});
  static void RegisterLoader();

  Vec2 Size() const { return size_; }    // world units
  Vec2 Pivot() const { return pivot_; }  // 0..1 from the lower-left corner
  const std::string& Path() const { return path_; }
  bool IsVector() const { return !svg_.empty(); }

  // A texture on `r` good for drawing the sprite about pixelW x pixelH pixels,
  // with the sprite's part of it as texture coordinates (u0, v0, u1, v1).
  SDL_Texture* Texture(SDL_Renderer* r, float pixelW, float pixelH, SDL_FRect& uv);
  // Vector art: rasterises again when the raster is too small for pixelW x pixelH
  // (or the screen changed size); the next texture is made from the new pixels.
  void EnsureRaster(float pixelW, float pixelH);
  // Alpha 0..1 at a point of the sprite (u, v from its top-left), from the current raster.
  float AlphaAt(float u, float v) const;
  // Every pixel fully opaque: masks of this sprite are plain rectangles.
  bool IsOpaqueRect() const { return opaque_; }
  int RasterWidth() const;
  // A new sprite holding only this sprite's pixels (its atlas region), with the
  // same pivot and world size; null when there are no pixels.
  std::shared_ptr<Sprite> Subtexture();

  // The screen changed size: vector art is rasterised again at its next draw.
  static void ScreenChanged();
  // The renderer was replaced: textures made on the old one are forgotten.
  static void RendererChanged();

 private:
  Sprite() = default;
  bool Rasterise(float scale);
  void SetRaster(SDL_Surface* s);
  std::string path_;
  std::vector<unsigned char> svg_;
  Vec2 natural_{1, 1};          // source size in pixels
  Rect region_{0, 0, 1, 1};  // fraction of the source
  Vec2 pivot_{0.5f, 0.5f}, size_{1, 1};
  SDL_Surface* raster_ = nullptr;  // ARGB8888
  float rasterScale_ = 0;          // raster pixels per source pixel
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* textureOwner_ = nullptr;
  unsigned textureGen_ = 0, screenGen_ = 0;
  bool opaque_ = false;
};

}  // namespace engine
