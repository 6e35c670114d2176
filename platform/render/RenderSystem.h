#pragma once
// Draws the world: every enabled renderer in sorting order through the main
// camera (or the default view), with sprite masks, and sends visibility notices.
#include <string>
#include <vector>

#include "platform/core/System.h"
#include "platform/render/MaskCompositor.h"
#include "platform/render/RenderContext.h"

namespace engine {

class Renderer;
class SpriteMask;

class RenderSystem : public EngineSystem {
 public:
  static RenderSystem& Instance();

  void Add(Renderer* r);
  void Remove(Renderer* r);
  void AddMask(SpriteMask* m);
  void RemoveMask(SpriteMask* m);
  const std::vector<SpriteMask*>& Masks() const { return masks_; }
  // The enabled masks of one group (valid until the next call).
  const std::vector<SpriteMask*>& MasksOf(const std::string& group);

  // The renderers in the order they are drawn (back to front).
  std::vector<Renderer*> DrawOrder() const;
  // The mapping of the main camera for a target of w x h pixels.
  static RenderContext MakeContext(SDL_Renderer* r, int w, int h);

  // The SDL renderer drawn with so far is about to be destroyed: textures made
  // on it are dropped. A new renderer may reuse the old one's address, so its
  // owner says so before destroying it.
  void ForgetRenderer();

  void LateUpdate(float dt) override;
  void Draw(DrawTarget target) override;

 private:
  friend class Runtime;
  RenderSystem() = default;
  std::vector<Renderer*> renderers_;
  std::vector<SpriteMask*> masks_;
  std::vector<SpriteMask*> groupMasks_;  // scratch of MasksOf
  MaskCompositor compositor_;
  // The SDL renderer the process drew with last and its size: sprites' cached
  // textures belong to it, whichever runtime drew.
  static inline SDL_Renderer* lastRenderer_ = nullptr;
  static inline int lastW_ = 0, lastH_ = 0;
};

}  // namespace engine
