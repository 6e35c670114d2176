#pragma once
// Simple pointer hit shapes for objects without a physics collider: a box or
// a circle in the object's space (following its position, scale and rotation).
#include "platform/core/Component.h"
#include "platform/input/PointerTarget.h"

namespace engine {

class FieldList;

class BoxHitArea : public Component, public PointerTarget {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  static void Fields(FieldList& f);
  void OnEnable() override;
  void OnDisable() override;
  bool HitTest(Vec2 screen, Vec2 world, HitRank& rank) const override;
  Component* TargetComponent() override { return this; }
};

class CircleHitArea : public Component, public PointerTarget {
 public:
  float radius = 0.5f;
  Vec2 offset{0, 0};
  static void Fields(FieldList& f);
  void OnEnable() override;
  void OnDisable() override;
  bool HitTest(Vec2 screen, Vec2 world, HitRank& rank) const override;
  Component* TargetComponent() override { return this; }
};

}  // namespace engine
