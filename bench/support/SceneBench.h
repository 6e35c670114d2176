#pragma once
// What the scene benchmarks share: a clean engine over a data folder of the
// benchmark's own, frames at 60 a second, and a 1280 x 720 software canvas
// to draw on.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace bench_support {

constexpr float kFrame = 1.f / 60.f;

// Saves a scene may write go to a folder of this name under the temporary
// folder, out of the player's.
inline void UseDataFolder(const std::string& name) {
  auto data = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(data);
  engine::Storage::SetDataDir(data);
}

// A clean engine (over the data folder `dataFolder` unless it is empty, with a
// fresh physics world when asked), the random draws seeded, and the scene
// loader ready for the scenes folder.
inline void FreshEngine(const std::string& dataFolder, unsigned seed, bool resetPhysics) {
  if (!dataFolder.empty()) UseDataFolder(dataFolder);
  engine::Runtime::Restart();
  if (resetPhysics) engine::Physics::Reset();
  engine::Random::Seed(seed);
  engine::SceneFile::RegisterLoader();
  // The samples' scenes too (samples/ after the game's data, as pello-samples has it).
  auto roots = engine::Assets::Roots();
  if (roots.empty() || roots.back() != std::filesystem::path(PELLO_SAMPLES_DIR)) {
    roots.emplace_back(PELLO_SAMPLES_DIR);
    engine::Assets::SetRoots(std::move(roots));
  }
  engine::SceneManager::RegisterFolder("scenes");
}

// `n` whole frames, drawn when there is a renderer.
inline void Frames(int n, SDL_Renderer* renderer = nullptr) {
  for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame, renderer);
}

// A 1280 x 720 software surface and renderer, blended, that the engine blits
// to directly unless `engineBlits` is false.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  explicit Canvas(bool engineBlits = true) {
    if (engineBlits) engine::SoftCanvas::Attach(renderer, surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  ~Canvas() {
    engine::RenderSystem::Instance().ForgetRenderer();
    engine::SoftCanvas::Detach(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

}  // namespace bench_support
