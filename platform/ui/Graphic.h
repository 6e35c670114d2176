#pragma once
// Base of every drawn interface element (images, text): a colour, and
// whether the element takes pointer hits (and with them stops the pointer
// from reaching what is below it). Hits go through the engine's
// PointerRouter: screen-space elements rank above the world, then by their
// canvas's order and their place in the draw order.
#include "platform/input/PointerTarget.h"
#include "platform/ui/UiTypes.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public PointerTarget {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  static void Fields(FieldList& f);

  RectTransform* rectTransform() const;
  // The colour drawn: colour times the state tint (a disabled button dims it).
  Color DrawColor() const { return color * tint_; }
  void SetStateTint(Color c) { tint_ = c; }

  virtual void DrawUi(const UiContext& ctx) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool HitTest(Vec2 screen, Vec2 world, HitRank& rank) const override;
  Component* TargetComponent() override { return this; }

 protected:
  // The element's mapping to the target's pixels while drawing.
  Affine ScreenMatrixFor(const UiContext& ctx) const;

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace engine
