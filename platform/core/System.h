#pragma once
// Engine modules (physics, drawing, animation, audio) hook into the frame here.
#include <vector>

struct SDL_Renderer;

namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After the components' fixed-step hooks: step the world, send contact notices.
  virtual void FixedStep(float dt) {}
  // After the components' per-frame hooks, before routines resume.
  virtual void Update(float dt) {}
  // After the late hooks: pose what follows others, mix what plays.
  virtual void LateUpdate(float dt) {}
  // Drawing, in the order the systems were added.
  virtual void Draw(SDL_Renderer* renderer) {}
  // After destruction and scene activation.
  virtual void EndFrame() {}
};

class Systems {
 public:
  static void Add(EngineSystem* s);
  static void Remove(EngineSystem* s);
  static const std::vector<EngineSystem*>& All();
};

}  // namespace engine
