/*
 * Looks up the current runtime afresh on each call and keeps no state of its own; the raw renderer
 * pointer is wrapped in a DrawTarget on the way.
 */
#include "platform/core/Engine.h"

#include "platform/runtime/Runtime.h"

namespace engine {

void Engine::Simulate(float realDelta) { Runtime::Current().Simulate(realDelta); }
void Engine::Draw(SDL_Renderer* renderer) { Runtime::Current().Draw(DrawTarget(renderer)); }
void Engine::EndFrame() { Runtime::Current().EndFrame(); }
Color Engine::ClearColor() { return Runtime::Current().ClearColor(); }
void Engine::SetClearColor(Color c) { Runtime::Current().SetClearColor(c); }
double Engine::FixedAccumulator() { return Runtime::Current().FixedAccumulator(); }

}  // namespace engine
