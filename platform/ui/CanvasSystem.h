#pragma once
// Runs the interface layer each frame: lays out the layout groups (children
// before parents, so a group that fits its content is sized before its parent
// places it), numbers the elements in draw order for pointer hits, and draws
// the screen-space canvases over the world, lowest sorting order first. World
// -space canvases are drawn by the world's renderer in its order.
#include <vector>

#include "platform/core/System.h"
#include "platform/ui/UiTypes.h"

namespace engine {

class Canvas;
class Object;

class CanvasSystem : public EngineSystem {
 public:
  static CanvasSystem& Instance();
  void Add(Canvas* c);
  void Remove(Canvas* c);
  const std::vector<Canvas*>& Canvases() const { return canvases_; }

  // Layout and draw order of every canvas now (also done every frame).
  void Refresh();
  static void RefreshCanvas(Canvas& c);
  static void DrawTree(Canvas& c, const UiContext& ctx);

  void LateUpdate(float dt) override;
  void Draw(DrawTarget target) override;

 private:
  friend class Runtime;
  CanvasSystem();
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
