#pragma once
// Engine modules (physics, drawing, the interface, audio) hook into the frame
// here; the runtime owns them and runs them in its fixed order.

#include "platform/core/DrawTarget.h"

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
  // Drawing, in the runtime's order of systems.
  virtual void Draw(DrawTarget target) {}
  // After destruction and scene activation.
  virtual void EndFrame() {}
};

}  // namespace engine
