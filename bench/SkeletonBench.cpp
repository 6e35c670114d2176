// 40 figures of 30 bones, each with a body track and a face track, posed (and
// drawn) every frame; every figure changes its body animation once a second
// with a cross-fade, so mixes are always running somewhere.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

using namespace engine;

// The face track targets slots 20 to 24, so kBones must stay at 25 or more. Step reaches figures 0
// to 59, so a kFigures above 60 would leave some that never swap.
constexpr int kFigures = 40, kBones = 30;

// Builds one timeline in which each time owns `stride` consecutive values, so the caller must pass
// times.size() * stride of them: a Translate track with 3 times and stride 2 needs 6.
Animation::Timeline Keys(Animation::Property p, int target, int stride, std::initializer_list<float> times,
                         std::initializer_list<float> values, Animation::Interp how) {
  Animation::Timeline tl;
  tl.property = p, tl.target = target, tl.stride = stride;
  tl.times = times;
  tl.values = values;
  tl.interp.assign(tl.times.size(), how);
  // Four curve numbers go in for each key whatever `how` is, so those of key i start at 4 * i;
  // four keys give 16.
  for (size_t i = 0; i < tl.times.size(); ++i) tl.bezier.insert(tl.bezier.end(), {0.3f, 0, 0.7f, 1});
  return tl;
}

std::shared_ptr<SkeletonData> MakeFigure() {
  auto d = std::make_shared<SkeletonData>();
  d->name = "BenchFigure";
  for (int i = 0; i < kBones; ++i) {
    SkeletonData::Bone b;
    b.name = "b" + std::to_string(i);
    // Bones 1 to 3 hang from bone 0, bones 4 to 6 from bone 1 and bone 29 from bone 9. A parent's
    // index is lower than its child's, so parents come first in the list.
    b.parent = i == 0 ? -1 : (i - 1) / 3;  // a bushy tree, three children a bone
    b.x = i == 0 ? 0 : 0.2f;
    b.y = i == 0 ? 0 : 0.15f;
    // Spreads the angles between -20 and 19 without random numbers: bone 5 gets 35 - 20 = 15, bone
    // 6 gets 42 % 40 - 20 = -18.
    b.rotation = static_cast<float>(i * 7 % 40 - 20);
    d->bones.push_back(b);
    SkeletonData::Attachment a;
    a.name = "a" + std::to_string(i);
    a.sprite = "art/bench/part.png";
    a.width = 0.3f, a.height = 0.2f;
    d->attachments.push_back(a);
    // Slot, bone and attachment share the index i, which lets the face track below use a slot
    // number as its attachment value too.
    SkeletonData::Slot s;
    s.name = "s" + std::to_string(i);
    s.bone = i;
    s.attachment = i;
    s.order = i;
    d->slots.push_back(s);
  }
  // Both body animations get the same 40 timelines, 30 Rotate and 10 Translate, and differ only in
  // the Rotate values, so posing either is about the same work. First and last keys are equal, so
  // the loop closes without a jump.
  for (const char* name : {"walk", "jump"}) {
    Animation a;
    a.name = name;
    a.duration = 1;
    bool walk = std::string(name) == "walk";
    for (int i = 0; i < kBones; ++i) {
      a.timelines.push_back(Keys(Animation::Property::Rotate, i, 1, {0, 0.33f, 0.66f, 1},
                                 {0, walk ? 15.f : -25.f, walk ? -10.f : 30.f, 0}, Animation::Interp::Bezier));
      if (i % 3 == 0)
        a.timelines.push_back(Keys(Animation::Property::Translate, i, 2, {0, 0.5f, 1}, {0, 0, 0, 0.1f, 0, 0},
                                   Animation::Interp::Linear));
    }
    d->animations.push_back(a);
  }
  Animation face;
  face.name = "face";
  face.duration = 2;
  for (int s = 20; s < 25; ++s) {
    // The slot holds attachment s for the first second and -1 for the second one. Stepped keeps
    // the value whole, since an index between two keys would mean nothing.
    face.timelines.push_back(Keys(Animation::Property::Attachment, s, 1, {0, 1}, {static_cast<float>(s), -1},
                                  Animation::Interp::Stepped));
    // Three keys of four channels: the second and third channels fall to 0.5 at time 1 and are
    // back at 1 by time 2.
    face.timelines.push_back(Keys(Animation::Property::Color, s, 4, {0, 1, 2}, {1, 1, 1, 1, 1, 0.5f, 0.5f, 1, 1, 1, 1, 1},
                                  Animation::Interp::Linear));
  }
  d->animations.push_back(face);
  d->defaultMix = 0.2f;
  d->Index();
  return d;
}

// Restarting the runtime at both ends keeps one benchmark's figures out of the next. `figures`
// holds plain pointers to components of objects in the world, so they are good only while the
// scene lives.
struct Scene {
  Scene() {
    engine::Runtime::Restart();
    SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(px, nullptr, SDL_MapRGBA(px->format, 200, 120, 60, 255));
    // This path must equal the one MakeFigure gives its attachments; that is how the figures come
    // to draw this plain square.
    Assets::Put<Sprite>("art/bench/part.png", Sprite::FromSurface(px));
    SDL_FreeSurface(px);
    auto data = MakeFigure();
    for (int i = 0; i < kFigures; ++i) {
      Object* o = World::Get().Create("Figure" + std::to_string(i));
      // Ten columns by four rows, with integer division picking the row: figure 23 is in column 3,
      // row 2, at about (-2.1, 0.6).
      o->SetLocalPosition(Vec2{-6 + (i % 10) * 1.3f, -3 + (i / 10) * 1.8f});
      o->SetLocalScale(0.8f);
      auto* f = o->AddComponent<SkeletonAnimation>();
      f->SetSkeletonData(data);
      f->SetAnimation(0, i % 2 ? "walk" : "jump", true);
      f->SetAnimation(1, "face", true);
      figures[i] = f;
    }
  }
  ~Scene() { engine::Runtime::Restart(); }
  // Each figure swaps its body animation once a second, staggered.
  void Step(int frame) {
    // Figure 7 swaps at frames 7, 67, 127 and so on; frames 40 to 59 of each second swap nobody.
    // The name comparison needs track 0 to be playing already, which the constructor sees to.
    int i = frame % 60;
    if (i < kFigures) figures[i]->SetAnimation(0, figures[i]->CurrentName(0) == "walk" ? "jump" : "walk", true);
  }
  SkeletonAnimation* figures[kFigures] = {};
};

void BM_SkeletonPose(benchmark::State& st) {
  Scene scene;
  int frame = 0;
  for (auto _ : st) {
    scene.Step(frame++);
    Engine::Frame(1 / 60.f);  // no renderer: the frame poses every figure and draws nothing
  }
}
BENCHMARK(BM_SkeletonPose)->Unit(benchmark::kMillisecond);

void BM_SkeletonPoseAndDraw(benchmark::State& st) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  View::SetScreenSize(1280, 720);
  {
    // The inner block ends the scene, and so restarts the runtime, while the renderer still
    // exists. Without it the scene would outlive the renderer it was drawn with.
    Scene scene;
    int frame = 0;
    for (auto _ : st) {
      scene.Step(frame++);
      Engine::Frame(1 / 60.f, r);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SkeletonPoseAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
