#pragma once
// A plain filled rectangle in world space: enough to see and test scenes
// before sprites exist, and for tools that need a flat shape.
#include "platform/core/Component.h"
#include "platform/core/System.h"

namespace engine {

class FieldList;

class DebugRect : public Component {
 public:
  Vec2 size{1, 1};
  Color color{1, 1, 1, 1};
  int order = 0;
  static void Fields(FieldList& f);
  void OnEnable() override;
  void OnDisable() override;
  bool GetSortKey(SortKey& key) const override {
    key.order = order;
    return true;
  }
};

// Draws every live DebugRect, by order then by depth.
class DebugRectSystem : public EngineSystem {
 public:
  static DebugRectSystem& Instance();
  void Draw(DrawTarget target) override;
  void Add(DebugRect* r) { rects_.push_back(r); }
  void Remove(DebugRect* r);

 private:
  std::vector<DebugRect*> rects_;
};

}  // namespace engine
