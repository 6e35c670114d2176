#pragma once
// The software drawing path: for an SDL software renderer that draws into a
// surface we know, textured quads of registered textures are drawn straight
// into the surface's pixels instead of through SDL's blitters. A still picture
// is resampled once at the exact pixel size (and turn and flip) it is drawn at
// and kept, so drawing it is a 1:1 blend with tint. A part whose turn or size
// changes from frame to frame is sampled straight into the frame through its
// inverse map instead: keeping a picture per turn would resample it every
// frame anyway. A picture is kept once it has been asked for a few frames running. SDL's queued drawing
// is flushed first, so the order of everything drawn stays as issued.
// A renderer that was not attached (the GPU renderer with a window), a render
// target texture, a viewport or a scale other than the whole surface: SDL draws.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SoftBlend.h"
#include "platform/render/SoftImage.h"

namespace engine {

class SoftSource;

class SoftCanvas {
 public:
  // A picture asked for this many frames running stands still and is kept;
  // a part that only pauses for a frame or two is not worth resampling.
  static constexpr uint32_t kStillFrames = 3;
  // `surface` is what the software renderer `r` draws into (ARGB8888).
  static void Attach(SDL_Renderer* r, SDL_Surface* surface);
  static void Detach(SDL_Renderer* r);
  static bool IsAttached(SDL_Renderer* r);
  // The canvas that draws for r now, or null when SDL must draw.
  static SoftCanvas* For(SDL_Renderer* r);

  // The local rectangle `rect` (y up) mapped by toScreen, with texture
  // coordinates uv (u0, v0 top-left; u1, v1 bottom-right). False when the
  // texture is not one the canvas can read (then SDL draws it).
  bool Quad(SDL_Texture* tex, const Affine& toScreen, const Rect& rect, const SDL_FRect& uv, SDL_Color color,
            SDL_BlendMode blend);
  // Triangles with a colour per corner (straight alpha), as SDL_RenderGeometry
  // draws them without a texture: pixels whose centre is inside, shared edges once.
  void Triangles(const SDL_Vertex* v, const int* indices, int count, SDL_BlendMode blend);
  // Premultiplied pixels onto the target at (x, y), inside the clip.
  void Blit(const SoftImage& img, int x, int y, SDL_BlendMode blend);
  // A texture pixel for pixel at (x, y), as SDL_RenderCopy draws it without
  // scaling. False when the canvas cannot read the texture.
  bool Copy(SDL_Texture* tex, int x, int y, SDL_Color color, SDL_BlendMode blend);
  // A rectangle of one straight colour, as SDL_RenderFillRectF places it
  // (corners cut to whole pixels, at least one pixel wide and high).
  void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);

  // Drawing goes into other pixels (a scratch picture, premultiplied) until Pop.
  void Push(SoftImage* scratch);
  void Pop();
  bool Redirected() const { return !scratch_.empty(); }
  // Once a frame: pictures not drawn for a while are dropped.
  void BeginFrame();
  size_t CachedPictures() const { return cache_.size(); }
  size_t CachedBytes() const { return bytes_; }
  // Pictures resampled so far (each cache miss makes one).
  size_t PicturesMade() const { return made_; }
  // Turned parts sampled straight into the frame so far.
  size_t DirectDraws() const { return direct_; }

 private:
  struct Key {
    uint64_t source;
    int32_t v[10];
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Cached {
    SoftImage img;
    uint32_t lastFrame = 0;
    int ox = 0, oy = 0;  // turned pictures: top-left relative to the first corner
  };
  struct Target {
    uint32_t* px;
    int w, h, stride;  // stride in pixels
    SDL_Rect clip;
  };

  explicit SoftCanvas(SDL_Renderer* r, SDL_Surface* s) : renderer_(r), surface_(s) {}
  bool Ready();
  Cached& Entry(const Key& k, bool& made);
  // Whether a picture is worth keeping: it is kept already, or it was asked
  // for in the frames before too (it stands still).
  bool Wanted(const Key& k);
  // The pixels [x0, x1) x [y0, y1) (clipped) covered by one premultiplied pixel.
  void FillPixels(int x0, int y0, int x1, int y1, uint32_t premultiplied, SoftTint tint, SDL_BlendMode blend);
  void BlitPart(const SoftImage& img, int sx, int sy, int w, int h, int x, int y, SDL_Color tint, SDL_BlendMode blend);
  void Evict(uint32_t olderThan);
  // Samples the parallelogram tl + s*ex + t*ey (s, t in 0..1) of texels `uvToTexel` into the target.
  void DrawTurned(const SoftSource& src, Vec2 tl, Vec2 ex, Vec2 ey, const Affine& uvToTexel, const Rect& clip,
                  SDL_Color color, SDL_BlendMode blend);
  void Triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_BlendMode blend);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  Target target_{};
  std::vector<SoftImage*> scratch_;
  std::vector<uint32_t> row_;  // one row of a triangle
  std::unordered_map<Key, Cached, KeyHash> cache_;
  size_t bytes_ = 0, made_ = 0, direct_ = 0;
  // Pictures asked for lately: the frame they were last asked in and how many
  // frames running they were asked for.
  struct Asked {
    uint32_t frame, run;
  };
  std::unordered_map<Key, Asked, KeyHash> asked_;
  uint32_t frame_ = 1;
};

}  // namespace engine
