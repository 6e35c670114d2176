/*
 * Runs a frame over the world's components and a shared list of engine systems. Simulate turns
 * elapsed time into at most eight fixed steps, then runs the per-frame hooks, due routines and
 * late hooks; within each of these stages components run before systems. Leftover time stays in
 * the accumulator for the next frame.
 */
#include "platform/core/Engine.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/System.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
std::vector<EngineSystem*>& SystemList() {
  static std::vector<EngineSystem*> s;
  return s;
}
}  // namespace

void Systems::Add(EngineSystem* s) {
  auto& v = SystemList();
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}
void Systems::Remove(EngineSystem* s) {
  auto& v = SystemList();
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
}
const std::vector<EngineSystem*>& Systems::All() { return SystemList(); }

void Engine::Simulate(float realDelta) {
  World& w = World::Get();
  Time::BeginFrame(realDelta);
  PointerRouter::Route();

  accumulator_ += Time::DeltaTime();
  // Never more than a handful of steps in one frame, so a slow frame cannot snowball.
  int steps = 0;
  // The tolerance lets a step run when rounding leaves the sum just under 0.02. With 0.05 s
  // accumulated, two steps run and 0.01 s carries over.
  while (accumulator_ >= Time::kFixedStep - 1e-9 && steps < 8) {
    accumulator_ -= Time::kFixedStep;
    ++steps;
    Time::SetInFixedStep(true);
    w.RunFixedHooks();
    // Loops over a copy, so a system may add or remove systems during the call without
    // invalidating the iteration.
    for (EngineSystem* s : std::vector<EngineSystem*>(SystemList())) s->FixedStep(Time::kFixedStep);
    Time::SetInFixedStep(false);
  }
  // At the limit the backlog is dropped: of 1 s accumulated, 0.16 s is simulated.
  if (steps == 8) accumulator_ = 0;

  w.RunStartAndUpdate();
  for (EngineSystem* s : std::vector<EngineSystem*>(SystemList())) s->Update(Time::DeltaTime());
  Routines::ResumeDue();
  w.RunLateUpdate();
  for (EngineSystem* s : std::vector<EngineSystem*>(SystemList())) s->LateUpdate(Time::DeltaTime());
}

void Engine::Draw(SDL_Renderer* r) {
  if (!r) return;
  auto b = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
  SDL_SetRenderDrawColor(r, b(clear_.r), b(clear_.g), b(clear_.b), 255);
  SDL_RenderClear(r);
  for (EngineSystem* s : std::vector<EngineSystem*>(SystemList())) s->Draw(r);
}

void Engine::EndFrame() {
  World::Get().ProcessDestruction();
  SceneManager::Process();
  for (EngineSystem* s : std::vector<EngineSystem*>(SystemList())) s->EndFrame();
  Input::BeginFrame();
}

void Engine::Reset() {
  // Systems stay registered, since one like DebugRectSystem adds itself just once, on first use.
  Routines::StopAll();
  World::Get().Clear();
  SceneManager::Reset();
  PointerRouter::Reset();
  Input::Reset();
  Time::Reset();
  accumulator_ = 0;
}

}  // namespace engine
