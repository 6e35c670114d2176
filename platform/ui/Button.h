#pragma once
// A pressable interface element. Pressing it squashes its target (its own
// object unless set) to pressedScale of the size it had, and releasing brings
// it back; a click is a release over the button that was pressed. A disabled
// button ignores presses and dims its graphics by disabledTint. Its hit area
// is its rectangle grown to at least minHitSize world units a side, so small
// buttons stay easy for small fingers. Inside a scroll view a drag that
// scrolls cancels the press.
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/input/PointerTarget.h"
#include "platform/ui/UiTypes.h"

namespace engine {

class ScrollRect;

class Button : public Component, public PointerTarget {
 public:
  bool interactable = true;
  float pressedScale = 0.9f;  // 1 leaves the size alone
  float minHitSize = 1.2f;    // world units
  Color disabledTint{0.75f, 0.75f, 0.75f, 0.6f};
  Ref<Object> target;         // what is squashed; the button's object when unset
  static void Fields(FieldList& f);

  Event<> onPress, onRelease, onClick;

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool v);
  bool IsPressed() const { return pressed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  bool HitTest(Vec2 screen, Vec2 world, HitRank& rank) const override;
  Component* TargetComponent() override { return this; }

 private:
  Object* Target() const;
  void EndPress(bool notify);
  void ApplyTint();
  bool pressed_ = false, cancelled_ = false;
  bool tintApplied_ = false, tintState_ = true;
  Vec3 restScale_{1, 1, 1};
  float returnT_ = -1;  // time into the return to rest size; <0 none
  Vec3 returnFrom_{1, 1, 1};
};

}  // namespace engine
