#pragma once
// Shared set-up of the race and slingshot benchmarks: a clean engine with the
// easing engine (the hub brings it in the app), a scene loaded and played a
// few frames, and a 1280 x 720 software canvas to draw on.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/anim/CodeAnimation.h"
#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/curve/Curve.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace race_bench {

constexpr float kFrame = 1.f / 60.f;

inline void LoadScene(const std::string& name, unsigned seed) {
  engine::View::SetScreenSize(1280, 720);
  auto data = std::filesystem::temp_directory_path() / "pello-race-bench";
  std::filesystem::create_directories(data);
  engine::Storage::SetDataDir(data);
  engine::Runtime::Restart();
  engine::Random::Seed(seed);
  engine::SceneFile::RegisterLoader();
  engine::SceneManager::RegisterFolder("scenes");
  engine::Object* o = engine::World::Get().Create("CodeAnimation");
  auto* anim = o->AddComponent<CodeAnimation>();
  for (int i = 0; i < CodeAnimation::kCurveCount; ++i) {
    std::string path = "curves/easing/" + std::string(engine::EnumNames<CodeAnimation::CurveType>::Names()[static_cast<size_t>(i)]);
    anim->_animationCurves.emplace_back(engine::Assets::Load<engine::Curve>(path), path);
  }
  engine::SceneManager::Load(name);
  engine::Engine::EndFrame();
  for (int i = 0; i < 5; ++i) engine::Engine::Frame(kFrame);
  // play starts from code here: the big play button goes as after its tap
  for (engine::Object* root : engine::World::Get().Roots())
    if (root->name == "PlayOverlay") root->SetActive(false);
}

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Canvas() {
    engine::SoftCanvas::Attach(renderer, surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  ~Canvas() {
    engine::RenderSystem::Instance().ForgetRenderer();
    engine::SoftCanvas::Detach(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

}  // namespace race_bench
