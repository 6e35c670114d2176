// The engine's own drawing path against SDL's for the same frame: a figure
// cut by a turned mask and by a picture mask (drawn into a scratch picture
// instead of SDL's read-back), a one-colour picture stretched over the screen,
// a plain interface panel and a label pixel for pixel. SDL samples and rounds
// its own way, so single pixels on edges may differ; the frames must agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

constexpr int kW = 320, kH = 180;
constexpr Uint32 kBackground = 0xFF3355AAu;

struct Frame {
  std::vector<Uint32> px;
  size_t engineDraws = 0;  // pictures the engine's path drew itself
};

// Draws the world as it stands onto a fresh target, with or without the engine's path.
Frame Draw(bool enginePath) {
  test::OffscreenTarget t(kW, kH);
  if (!enginePath) SoftCanvas::Detach(t.renderer);
  t.DrawOnly();
  t.DrawOnly();  // the second frame is what a still frame looks like
  Frame f;
  SDL_RenderFlush(t.renderer);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      SDL_Color c = t.At(x, y);
      f.px.push_back(static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b);
    }
  if (SoftCanvas* s = SoftCanvas::For(t.renderer)) f.engineDraws = s->DirectDraws() + s->PicturesMade();
  return f;
}

int Channel(Uint32 p, int k) { return static_cast<int>((p >> (8 * k)) & 255); }

// A figure standing in the middle of the view, `height` world units tall;
// returns its middle.
Vec2 Figure(const char* skeleton, float height, MaskInteraction interaction) {
  Object* o = World::Get().Create("Figure");
  auto* f = o->AddComponent<SkeletonAnimation>();
  f->SetSkeletonData(Assets::Load<SkeletonData>(skeleton), skeleton);
  f->maskInteraction = interaction;
  Rect b;
  if (!f->WorldBounds(b) || b.h <= 0) return {};
  float k = height / b.h;
  o->SetLocalScale(Vec3(k, k, 1));
  o->SetLocalPosition(Vec3(-(b.x + b.w / 2) * k, -(b.y + b.h / 2) * k, 0));
  return {0, 0};
}

TEST(SoftPathMatchesSdlTest, MaskedFiguresFlatPicturesPanelsAndLabelsDrawAsSdlDraws) {
  struct Case {
    const char* what;
    std::function<void()> build;
    int pictures;  // 1: the engine's path samples pictures (not SDL); 0: it fills and copies, sampling none
    Vec2 clearPoint{-1, -1};   // a pixel that must show the background (cut away or uncovered)
  };
  const Case cases[] = {
      {"a figure inside a turned rectangle mask",
       [] {
         Figure("skeletons/Pello", 8, MaskInteraction::VisibleInsideMask);
         Object* m = World::Get().Create("Mask");
         m->SetLocalRotation(30);
         m->AddComponent<SpriteMask>()->size = {3, 3};
       },
       1, {40, 90}},
      {"a figure outside a picture mask",
       [] {
         Figure("skeletons/Wolf", 8, MaskInteraction::VisibleOutsideMask);
         Object* m = World::Get().Create("Mask");
         m->SetLocalRotation(15);
         m->AddComponent<SpriteMask>()->sprite = Asset<Sprite>(test::SolidSprite({1, 1, 1, 1}, 8, 8, 4));
       },
       1, {160, 90}},
      {"a one-colour picture stretched over the screen, half see-through",
       [] {
         Object* o = World::Get().Create("Fade");
         o->SetLocalScale(Vec3(40, 30, 1));
         auto* r = o->AddComponent<SpriteRenderer>();
         r->sprite = Asset<Sprite>(test::SolidSprite({1, 1, 1, 1}, 8, 8, 8));
         r->color = {0.1f, 0.8f, 0.2f, 0.5f};
       },
       0},
      {"an interface panel and a label",
       [] {
         Object* co = World::Get().Create("Canvas");
         co->AddComponent<Canvas>();
         Object* p = World::Get().Create("Panel", co);
         auto* prt = p->AddComponent<RectTransform>();
         prt->sizeDelta = {700, 400};
         p->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
         Object* l = World::Get().Create("Label", co);
         auto* lrt = l->AddComponent<RectTransform>();
         lrt->sizeDelta = {1000, 200};
         auto* t = l->AddComponent<Text>();
         t->text = "Hola!";
         t->fontSize = 120;
         t->color = {1, 0.9f, 0.2f, 1};
       },
       0, {4, 4}},
  };
  for (const Case& c : cases) {
    Runtime::Restart();
    View::SetScreenSize(kW, kH);
    World::Get().Create("Camera")->AddComponent<Camera>()->background = {0.2f, 0.333f, 0.667f, 1};
    c.build();
    Engine::Frame(1 / 60.f);
    Frame mine = Draw(true);
    Frame sdl = Draw(false);
    if (c.pictures) {
      EXPECT_GT(mine.engineDraws, 0u) << c.what;
    } else {
      EXPECT_EQ(mine.engineDraws, 0u) << c.what;
    }
    long sum = 0, far = 0, drawn = 0;
    for (size_t i = 0; i < mine.px.size(); ++i) {
      int worst = 0;
      for (int k = 0; k < 3; ++k) {
        int d = std::abs(Channel(mine.px[i], k) - Channel(sdl.px[i], k));
        sum += d, worst = std::max(worst, d);
      }
      far += worst > 48;
      drawn += mine.px[i] != kBackground;
    }
    double n = static_cast<double>(mine.px.size());
    EXPECT_GT(drawn, static_cast<long>(n * 0.01)) << c.what << ": something is drawn";
    EXPECT_LT(static_cast<double>(sum) / (3 * n), 2.5) << c.what;
    EXPECT_LT(static_cast<double>(far) / n, 0.03) << c.what;  // edges: SDL samples its nearest texel
    if (c.clearPoint.x >= 0) {
      size_t at = static_cast<size_t>(c.clearPoint.y) * kW + static_cast<size_t>(c.clearPoint.x);
      EXPECT_EQ(mine.px[at], kBackground) << c.what << ": the mask cuts or nothing covers it";
      EXPECT_EQ(sdl.px[at], kBackground) << c.what << ": (SDL)";
    }
  }
  Runtime::Restart();
  View::SetScreenSize(1280, 720);
}

}  // namespace
}  // namespace engine
