// Drawing one busy frame at 1280 x 720 with SDL's software renderer, as the
// headless runs draw: a full-screen background, 600 sprites from SVG art (some
// turned, some tinted), 10 masks (8 rectangles that rescale like progress bars,
// 2 star-shaped sprite masks), 20 lines and 500 particles. BM_BareSpriteCopies
// draws the same 600 sprites with a plain SDL_RenderCopyEx loop, for the ratio.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"

namespace {
using namespace engine;

// BuildScene picks from these with i % 6, so the divisor has to follow the number of entries. Each
// picture is used by 100 of the 600 sprites.
const char* kArt[] = {"art/ui/marbles/marble_blue.svg", "art/ui/marbles/marble_red.svg", "art/ui/icons/star.svg",
                      "art/ui/confetti/confetti_1.svg", "art/ui/buttons/button_round_green.svg",
                      "art/characters/Pello/avatar.svg"};

// Owns the surface and the software renderer that draws into it. The surface is declared first
// because members are initialised in that order and the renderer needs it.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Target() {
    SoftCanvas::Attach(renderer, surface);  // as the headless app draws
    View::SetScreenSize(1280, 720);
  }
  // Tears down in reverse: the render system and the soft canvas let go while the renderer still
  // exists, then the renderer goes before the surface it draws into.
  ~Target() {
    RenderSystem::Instance().ForgetRenderer();
    SoftCanvas::Detach(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// Position and scale are local, so with a parent they are relative to it and the sprite follows
// its changes. The scale is uniform, which BM_BareSpriteCopies relies on when it reads only the x
// scale.
SpriteRenderer* AddSprite(const std::string& name, const char* art, Vec2 pos, float scale, Object* parent = nullptr) {
  Object* o = World::Get().Create(name, parent);
  o->SetLocalPosition(Vec3{pos, 0});
  o->SetLocalScale(scale);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = Asset<Sprite>(Assets::Load<Sprite>(art), art);
  return sr;
}

// With `everything` off: only the 600 sprites.
std::vector<SpriteRenderer*> BuildScene(bool everything) {
  // The restart drops the previous scene and the fixed seed makes the layout repeat from run to
  // run. The 600 sprites take their random numbers before anything else is built, so they come out
  // the same with `everything` on or off.
  engine::Runtime::Restart();
  Random::Seed(3);
  World::Get().Create("Camera")->AddComponent<Camera>();
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 600; ++i) {
    Vec2 p{Random::Range(-6.4f, 6.4f), Random::Range(-3.5f, 3.5f)};
    SpriteRenderer* sr = AddSprite("S" + std::to_string(i), kArt[i % 6], p, Random::Range(0.5f, 1.0f));
    sr->sortingOrder = i % 7;
    // Turns 120 of the sprites; the tint below goes to 200. Because 3 divides 6, the tinted ones
    // all use the first or fourth picture of kArt.
    if (i % 5 == 0) sr->object()->SetLocalRotation(Random::Range(0.f, 360.f));
    if (i % 3 == 0) sr->color = {1, 0.8f, 0.6f, 0.9f};
    sprites.push_back(sr);
  }
  if (!everything) return sprites;
  AddSprite("Background", "art/backgrounds/lobby.svg", {0, 0}, 1)->sortingLayer = "Background";
  for (int m = 0; m < 10; ++m) {
    Object* holder = World::Get().Create("Mask" + std::to_string(m));
    // Eight bars stand in a row from x = -5.5 to 2.9, and the two stars sit higher up at x = 4.1
    // and 5.3.
    holder->SetLocalPosition(Vec3{-5.5f + 1.2f * m, m < 8 ? -2.5f : 2.0f, 0});
    auto* mask = holder->AddComponent<SpriteMask>();
    if (m < 8) {
      mask->size = {0.5f, 2};
    } else {
      mask->sprite = Asset<Sprite>(Assets::Load<Sprite>("art/ui/icons/star.svg"));
      holder->SetLocalScale(1.5f);
    }
    // The two fills are children of the mask's object, so rescaling the holder rescales mask and
    // fills together. Their orders 10 and 11 lie above the 0 to 6 of the plain sprites.
    for (int k = 0; k < 2; ++k) {
      SpriteRenderer* inside = AddSprite("Inside", "art/ui/progress/progress_fill.svg", {0, 0}, 1, holder);
      inside->maskInteraction = MaskInteraction::VisibleInsideMask;
      inside->sortingOrder = 10 + k;
    }
  }
  for (int l = 0; l < 20; ++l) {
    auto* line = World::Get().Create("Line")->AddComponent<LineRenderer>();
    float y = -3.5f + 0.35f * l;
    line->SetPositions({{-6, y, 0}, {-2, y + 0.3f, 0}, {2, y - 0.3f, 0}, {6, y, 0}});
    line->SetWidth(0.12f, 0.04f);
    line->SetColors({1, 0.3f, 0.3f, 1}, {0.3f, 1, 0.3f, 0.6f});
    line->sortingOrder = 20;
  }
  auto* ps = World::Get().Create("Particles")->AddComponent<ParticleSystem>();
  // Emit below is the only source of particles: nothing starts by itself and the rate is zero.
  // Zero speed and a very long lifetime keep the 500 in place.
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  ps->startLifetime = {1000, 1000};
  ps->startSpeed = {0, 0};
  ps->shape = ParticleShape::Box;
  ps->boxSize = {12, 6.5f};
  ps->startSize = {0.15f, 0.3f};
  ps->startRotation = {0, 360};
  ps->sortingLayer = "Overlay";
  for (int i = 0; i < 6; ++i) {
    std::string art = "art/ui/confetti/confetti_" + std::to_string(i + 1) + ".svg";
    ps->sprites.push_back(Asset<Sprite>(Assets::Load<Sprite>(art), art));
  }
  ps->Emit(500);
  return sprites;
}

void BM_RenderFrame(benchmark::State& state) {
  Target t;
  BuildScene(true);
  Engine::Draw(t.renderer);  // rasterises the art once
  int frame = 0;
  std::vector<Object*> bars;
  // Finds the rectangles by the names BuildScene gives them; masks 8 and 9 are the stars and keep
  // their scale.
  for (int m = 0; m < 8; ++m) bars.push_back(World::Get().Find("Mask" + std::to_string(m)));
  for (auto _ : state) {
    // The bars change their fill every frame.
    float level = 0.2f + 0.8f * static_cast<float>(frame++ % 60) / 60.f;
    // The level climbs from 0.2 through 0.6 at frame 30 to about 0.99 at frame 59, then drops back
    // to 0.2, so the bars' scale differs from one draw to the next.
    for (Object* b : bars) b->SetLocalScale(Vec3{1, level, 1});
    Engine::Draw(t.renderer);
  }
  if (SoftCanvas* soft = SoftCanvas::For(t.renderer)) {
    state.counters["cached"] = static_cast<double>(soft->CachedPictures());
    state.counters["MB"] = static_cast<double>(soft->CachedBytes()) / (1 << 20);
    state.counters["made"] = static_cast<double>(soft->PicturesMade());
  }
  // Ends the scene while the renderer is still alive, since the Target is destroyed only when the
  // function returns.
  engine::Runtime::Restart();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Nothing changes between draws, so this is the cost of a standing scene, and the figure to set
// against BM_BareSpriteCopies.
void BM_SpritesOnly(benchmark::State& state) {
  Target t;
  BuildScene(false);
  Engine::Draw(t.renderer);
  for (auto _ : state) Engine::Draw(t.renderer);
  engine::Runtime::Restart();
}
BENCHMARK(BM_SpritesOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 600 sprites of which the given percentage turns a degree every frame, as
// figures' parts do while they play: the cost of turning against standing still.
void BM_TurningSprites(benchmark::State& state) {
  Target t;
  std::vector<SpriteRenderer*> sprites = BuildScene(false);
  // Multiplying before dividing keeps the integer result exact: 20 percent of 600 gives 120, where
  // 20 / 100 first would give 0.
  const size_t turning = sprites.size() * static_cast<size_t>(state.range(0)) / 100;
  // Replaces the rotations from BuildScene with spread-out angles: sprite 1 gets 37 degrees and
  // sprite 10 gets 370 % 360 = 10. As 37 and 360 share no factor, the first 360 sprites all
  // differ.
  for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->object()->SetLocalRotation(static_cast<float>(i * 37 % 360));
  for (int warm = 0; warm < 3; ++warm) Engine::Draw(t.renderer);  // what stands still is kept by now
  for (auto _ : state) {
    // The rotation changes are timed along with the draw. The first sprites in creation order
    // turn, which mixes all six pictures and all seven sorting orders.
    for (size_t i = 0; i < turning; ++i) {
      Object* o = sprites[i]->object();
      o->SetLocalRotation(o->LocalRotation() + 1.f);
    }
    Engine::Draw(t.renderer);
  }
  if (SoftCanvas* soft = SoftCanvas::For(t.renderer)) {
    state.counters["MB"] = static_cast<double>(soft->CachedBytes()) / (1 << 20);
    state.counters["made"] = static_cast<double>(soft->PicturesMade());
    state.counters["direct"] = static_cast<double>(soft->DirectDraws());
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_TurningSprites)->Arg(0)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareSpriteCopies(benchmark::State& state) {
  Target t;
  std::vector<SpriteRenderer*> sprites = BuildScene(false);
  Engine::Draw(t.renderer);
  // The same 600 sprites with their textures, places, sizes, tints and turns,
  // in the same order, copied straight.
  struct Copy {
    SDL_Texture* tex;
    SDL_FRect dst;
    double angle;
    SDL_Color color;
  };
  // Filled before the timed loop, so texture lookups and coordinate conversion cost nothing there
  // and only the clear, the tints and the copies are measured.
  std::vector<Copy> copies;
  Affine toScreen = Camera::Main()->WorldToScreenMatrix(1280, 720);
  for (Renderer* r : RenderSystem::Instance().DrawOrder()) {
    // The cast holds because BuildScene(false) adds no renderers other than sprites; lines,
    // particles or masks in this scene would break it.
    auto* sr = static_cast<SpriteRenderer*>(r);
    Vec2 size = sr->sprite->Size() * sr->object()->LocalScale().x * 96.f;
    SDL_FRect uv;
    SDL_Texture* tex = sr->sprite->Texture(t.renderer, size.x, size.y, uv);
    Vec2 c = toScreen.Apply(sr->object()->Position2());
    // SDL wants the top left corner, so half the size comes off the centre: a 96 x 96 sprite
    // centred at (640, 360) starts at (592, 312). The angle is negated because SDL turns clockwise
    // for positive values.
    copies.push_back({tex, {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}, -sr->object()->Rotation(), ToSdlColor(sr->color)});
  }
  // Set once for all the clears below; the loop changes only the textures' own colour and alpha,
  // not the renderer's draw colour.
  SDL_SetRenderDrawColor(t.renderer, 140, 204, 242, 255);
  for (auto _ : state) {
    SDL_RenderClear(t.renderer);
    for (const Copy& c : copies) {
      // Colour and alpha belong to the texture, and tinted and plain sprites can share one, so
      // both are set again before each copy or one sprite's tint would carry over to the next.
      SDL_SetTextureColorMod(c.tex, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.tex, c.color.a);
      SDL_RenderCopyExF(t.renderer, c.tex, nullptr, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
    }
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_BareSpriteCopies)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
