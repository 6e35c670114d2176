#pragma once
// One frame of the game, in the fixed order every module relies on:
//  1. input (polled by the caller), pointer notices
//  2. fixed steps of 0.02 s: components' fixed hooks, physics step, contact notices
//  3. first-frame hooks, then every component's per-frame hook
//  4. routines whose wait is over
//  5. late per-frame hooks
//  6. draw
//  7. destruction, then scene activation
// These forward to the current runtime (platform/runtime/Runtime.h), which
// owns the world and the systems and runs them in its order.
#include "platform/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Engine {
 public:
  // Steps 1 to 5 with this frame's real time.
  static void Simulate(float realDelta);
  // Step 6 (no-op without a renderer); the runtime's Draw takes a DrawTarget.
  static void Draw(SDL_Renderer* renderer);
  // Step 7.
  static void EndFrame();
  static void Frame(float realDelta, SDL_Renderer* renderer = nullptr) {
    Simulate(realDelta);
    Draw(renderer);
    EndFrame();
  }
  static Color ClearColor();
  static void SetClearColor(Color c);
  static double FixedAccumulator();
};

}  // namespace engine
