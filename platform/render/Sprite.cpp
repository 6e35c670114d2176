/*
 * Turns SVG and PNG files, or pixels made in code, into ARGB8888 rasters and, on demand, SDL
 * textures. Loading fills the source size, region, pivot and world size; drawing goes through
 * Texture, which first lets EnsureRaster renew a vector raster and then reuses or rebuilds the
 * texture. SetRaster is where a new raster replaces the old one, so the dependent texture and
 * opacity flag change with it. Two generation counters tell a sprite that the screen size or the
 * renderer has changed since it last looked.
 */
#include "platform/render/Sprite.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/asset/Assets.h"
#include "platform/asset/ImageSize.h"
#include "platform/log/Log.h"
#include "platform/render/RenderGeneration.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SoftSource.h"

namespace engine {
namespace {
// Starts at 1 while a new sprite's screenGen_ is 0, so a sprite that has not stored the counter
// counts as out of date.
unsigned g_screenGen = 1;
constexpr int kMaxRaster = 2048;

// Takes ownership of s: it is either returned as it is or freed after conversion, even when the
// conversion fails and null comes back. Callers must use only the result.
SDL_Surface* ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

// Does no rasterising itself; each vector sprite notices the new number in its next EnsureRaster.
void Sprite::ScreenChanged() { ++g_screenGen; }
void Sprite::RendererChanged() { RenderGeneration::Bump(); }

Sprite::~Sprite() {
  // A texture of a renderer that is already gone is freed with that renderer.
  SoftSource::Unregister(texture_);
  if (texture_ && textureGen_ == RenderGeneration::Current()) SDL_DestroyTexture(texture_);
  if (raster_) SDL_FreeSurface(raster_);
}

void Sprite::RegisterLoader() {
  // The flag makes repeated calls harmless.
  static bool done = false;
  if (done) return;
  done = true;
  Assets::RegisterLoader<Sprite>({".svg", ".png"}, [](const std::filesystem::path& f, const std::string& p) {
    return LoadFile(f.string(), p);
  });
}

// Takes ownership of s and frees the previous raster. The texture is dropped too, since it was
// made from the old pixels; Texture builds another when next asked. Null leaves the sprite with no
// raster and not opaque.
void Sprite::SetRaster(SDL_Surface* s) {
  if (raster_) SDL_FreeSurface(raster_);
  raster_ = s;
  SoftSource::Unregister(texture_);
  // A texture from an earlier renderer generation is only forgotten, because its renderer has
  // already freed it.
  if (texture_ && textureGen_ == RenderGeneration::Current()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  opaque_ = false;
  if (!s) return;
  SDL_LockSurface(s);
  opaque_ = true;
  // Stops at the first pixel whose alpha is below 255. Rows are found through pitch, as they may
  // be wider than w pixels.
  for (int y = 0; y < s->h && opaque_; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 255) {
        opaque_ = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
}

// Scale is raster pixels per source pixel: 100 x 50 art at 1.5 gives 150 x 75. On failure the old
// raster and its scale stay in use.
bool Sprite::Rasterise(float scale) {
  int w = std::clamp(static_cast<int>(std::ceil(natural_.x * scale)), 1, kMaxRaster);
  int h = std::clamp(static_cast<int>(std::ceil(natural_.y * scale)), 1, kMaxRaster);
  SDL_RWops* rw = SDL_RWFromConstMem(svg_.data(), static_cast<int>(svg_.size()));
  SDL_Surface* s = ToArgb(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  if (!s) {
    Log::Error("Could not rasterise " + path_ + ": " + IMG_GetError());
    return false;
  }
  // Measured from the width really obtained, so a side cut to kMaxRaster is not recorded as the
  // larger scale that was asked for.
  rasterScale_ = static_cast<float>(s->w) / natural_.x;
  SetRaster(s);
  screenGen_ = g_screenGen;
  return true;
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& file, const std::string& assetPath) {
  std::shared_ptr<Sprite> sp(new Sprite());
  sp->path_ = assetPath;
  // The suffix test is case-sensitive; any other name takes the bitmap path, where svg_ stays
  // empty and IsVector is therefore false.
  bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
  if (svg) {
    std::ifstream in(file, std::ios::binary);
    sp->svg_.assign(std::istreambuf_iterator<char>(in), {});
    if (std::string why; !ImageSize::Check(reinterpret_cast<const unsigned char*>(sp->svg_.data()), sp->svg_.size(), why)) {
      Log::Error("Refused the SVG " + assetPath + ": " + why);
      return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(sp->svg_.data(), static_cast<int>(sp->svg_.size()));
    SDL_Surface* s = ToArgb(IMG_LoadSVG_RW(rw));  // natural size: the art's own width and height
    SDL_RWclose(rw);
    if (!s) {
      Log::Error("Could not read the SVG " + assetPath + ": " + IMG_GetError());
      return nullptr;
    }
    sp->natural_ = {static_cast<float>(s->w), static_cast<float>(s->h)};
    sp->rasterScale_ = 1;
    sp->SetRaster(s);
    sp->screenGen_ = g_screenGen;
  } else {
    // The header's size is checked before the picture is decoded.
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (std::string why; !ImageSize::Check(bytes.data(), bytes.size(), why)) {
      Log::Error("Refused the image " + assetPath + ": " + why);
      return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream itself, unlike the SVG branch, which closes its own.
    SDL_Surface* s = ToArgb(IMG_Load_RW(rw, 1));
    if (!s) {
      Log::Error("Could not read the image " + assetPath + ": " + IMG_GetError());
      return nullptr;
    }
    sp->natural_ = {static_cast<float>(s->w), static_cast<float>(s->h)};
    sp->rasterScale_ = 1;
    sp->SetRaster(s);
  }
  float ppu = 100;
  Vec2 size{0, 0};
  std::string meta = assetPath.substr(0, assetPath.rfind('.')) + ".json";
  // Missing metadata leaves the defaults in place, but text that does not parse or has wrong types
  // fails the whole load.
  if (auto text = Assets::ReadText(meta)) {
    try {
      auto j = nlohmann::json::parse(*text);
      if (j.contains("pivot")) sp->pivot_ = {j["pivot"][0].get<float>(), j["pivot"][1].get<float>()};
      if (j.contains("pixelsPerUnit")) ppu = j["pixelsPerUnit"].get<float>();
      if (j.contains("size")) size = {j["size"][0].get<float>(), j["size"][1].get<float>()};
      if (j.contains("region")) {
        auto& r = j["region"];
        // Stored as fractions so that it holds at any raster scale: [50, 0, 100, 50] in a 200 x
        // 100 source becomes 0.25, 0, 0.5, 0.5.
        sp->region_ = {r[0].get<float>() / sp->natural_.x, r[1].get<float>() / sp->natural_.y,
                       r[2].get<float>() / sp->natural_.x, r[3].get<float>() / sp->natural_.y};
      }
    } catch (const std::exception& e) {
      Log::Error("Bad sprite metadata " + meta + ": " + e.what());
      return nullptr;
    }
  }
  if (ppu <= 0) ppu = 100;
  Vec2 px{sp->natural_.x * sp->region_.w, sp->natural_.y * sp->region_.h};
  // The size in the metadata counts only when both sides are positive. Otherwise the region's
  // pixels decide: 100 x 50 at 100 per unit is 1 x 0.5 units.
  sp->size_ = (size.x > 0 && size.y > 0) ? size : px / ppu;
  return sp;
}

std::shared_ptr<Sprite> Sprite::Solid(Color color, int w, int h, Vec2 pivot, float ppu, Vec2 worldSize) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto b = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
  // The colour's own alpha is ignored. Channels round to nearest, so 0.5 becomes 128.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, b(color.r), b(color.g), b(color.b), 255));
  std::shared_ptr<Sprite> sp = FromSurface(s, pivot, ppu, worldSize);
  // FromSurface made its own copy, so this one is still ours to free.
  SDL_FreeSurface(s);
  return sp;
}

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* pixels, Vec2 pivot, float ppu, Vec2 worldSize) {
  std::shared_ptr<Sprite> sp(new Sprite());
  sp->path_ = "(code)";
  SDL_Surface* s = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  sp->natural_ = {static_cast<float>(s->w), static_cast<float>(s->h)};
  sp->rasterScale_ = 1;
  sp->SetRaster(s);
  sp->pivot_ = pivot;
  sp->size_ = (worldSize.x > 0 && worldSize.y > 0) ? worldSize : sp->natural_ / (ppu > 0 ? ppu : 100);
  return sp;
}

void Sprite::EnsureRaster(float pixelW, float pixelH) {
  if (!IsVector()) return;
  // Raster pixels per source pixel that this draw needs.
  float need = std::max(pixelW / std::max(natural_.x * region_.w, 1.f), pixelH / std::max(natural_.y * region_.h, 1.f));
  // Caps the need at what kMaxRaster allows on the longer side: 2 for art 1024 pixels long.
  // Without the cap, a huge draw would keep asking for more than Rasterise can give and repeat the
  // work at every draw.
  need = std::min(need, kMaxRaster / std::max(natural_.x, natural_.y));
  // The 20% slack here and the 10% extra below keep a slowly growing sprite from being rasterised
  // every frame. From scale 1, a need of 1.15 changes nothing; 1.5 rasterises at 1.65, which then
  // serves up to about 1.98.
  bool larger = need > rasterScale_ * 1.2f;
  // Only after a screen change may a raster also shrink: at scale 2 a need of 1 differs by more
  // than 0.4, so it is redone at 1.1.
  bool resized = screenGen_ != g_screenGen && std::fabs(need - rasterScale_) > rasterScale_ * 0.2f;
  if ((larger || resized) && need > 0) Rasterise(need * 1.1f);
  // Stored even when nothing was redone, so one screen change is weighed once per sprite.
  screenGen_ = g_screenGen;
}

SDL_Texture* Sprite::Texture(SDL_Renderer* r, float pixelW, float pixelH, SDL_FRect& uv) {
  // Must come first, as a new raster discards the current texture.
  EnsureRaster(pixelW, pixelH);
  if (!raster_) return nullptr;
  if (texture_ && (textureOwner_ != r || textureGen_ != RenderGeneration::Current())) {
    SoftSource::Unregister(texture_);
    if (textureGen_ == RenderGeneration::Current()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (!texture_) {
    texture_ = SDL_CreateTextureFromSurface(r, raster_);
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    if (SoftCanvas::IsAttached(r)) SoftSource::Register(texture_, raster_);
    textureOwner_ = r;
    textureGen_ = RenderGeneration::Current();
  }
  // Holds two corners, not a corner and a size: w and h carry the right and bottom coordinates.
  uv = {region_.x, region_.y, region_.x + region_.w, region_.y + region_.h};
  return texture_;
}

std::shared_ptr<Sprite> Sprite::Subtexture() {
  // Vector art is rasterised at least at its source size first.
  EnsureRaster(natural_.x * region_.w, natural_.y * region_.h);
  if (!raster_) return nullptr;
  // The region is scaled to the current raster, which may be larger than the source, and kept at
  // least one pixel each way.
  SDL_Rect from{static_cast<int>(std::lround(region_.x * raster_->w)), static_cast<int>(std::lround(region_.y * raster_->h)),
                std::max(1, static_cast<int>(std::lround(region_.w * raster_->w))),
                std::max(1, static_cast<int>(std::lround(region_.h * raster_->h)))};
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!part) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(raster_, &mode);
  SDL_SetSurfaceBlendMode(raster_, SDL_BLENDMODE_NONE);  // copy the pixels, alpha included
  SDL_BlitSurface(raster_, &from, part, nullptr);
  SDL_SetSurfaceBlendMode(raster_, mode);
  // Passing size_ keeps the world size whatever the raster's resolution.
  std::shared_ptr<Sprite> sp = FromSurface(part, pivot_, 100, size_);
  SDL_FreeSurface(part);
  if (sp) sp->path_ = path_ + " (part)";
  return sp;
}

float Sprite::AlphaAt(float u, float v) const {
  if (!raster_ || u < 0 || v < 0 || u > 1 || v > 1) return 0;
  float fu = region_.x + u * region_.w, fv = region_.y + v * region_.h;
  // u = 1 on a full region would land one column past the end, hence the limit to w - 1; the row
  // below is limited likewise.
  int x = std::min(static_cast<int>(fu * raster_->w), raster_->w - 1);
  int y = std::min(static_cast<int>(fv * raster_->h), raster_->h - 1);
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(raster_->pixels) + y * raster_->pitch);
  return static_cast<float>(row[x] >> 24) / 255.f;
}

}  // namespace engine

namespace {
// Sprites load through the asset store as soon as the program starts.
const bool g_spriteLoader = (engine::Sprite::RegisterLoader(), true);
}  // namespace

int engine::Sprite::RasterWidth() const { return raster_ ? raster_->w : 0; }
