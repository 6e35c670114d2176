#pragma once
// Draws the colliders of its object as flat filled shapes, with a spoke on
// circles so that turning shows. For looking at physics scenes before (or
// without) sprites.
#include "platform/core/Component.h"
#include "platform/core/System.h"

namespace engine {

class FieldList;

class ColliderView : public Component {
 public:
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

class ColliderViewSystem : public EngineSystem {
 public:
  static ColliderViewSystem& Instance();
  void Draw(DrawTarget target) override;
  void Add(ColliderView* v) { views_.push_back(v); }
  void Remove(ColliderView* v);

 private:
  std::vector<ColliderView*> views_;
};

}  // namespace engine
