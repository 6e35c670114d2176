/*
 * Turns pointer calls into press, release and click events and animates the target's scale.
 * OnPointerDown notes the rest scale and squashes the target; EndPress starts a timed return,
 * which Update carries out in unscaled time, so it goes on while game time is stopped. Update also
 * watches the scroll views above the button: a drag there ends the press and sets cancelled_,
 * which blocks the click until the next press.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/input/PointerRouter.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiHit.h"

namespace engine {
namespace {
constexpr float kReturnTime = 0.15f;
}

void Button::Fields(FieldList& f) {
  f.Add("interactable", &Button::interactable)
      .Add("pressedScale", &Button::pressedScale)
      .Add("minHitSize", &Button::minHitSize)
      .Add("disabledTint", &Button::disabledTint)
      .Add("target", &Button::target);
}

void Button::Awake() {
  if (!object()->GetComponent<RectTransform>()) object()->AddComponent<RectTransform>();
}
void Button::OnEnable() {
  PointerRouter::Add(this);
  // Forgetting the applied state makes ApplyTint reach the graphics again, including children
  // added while the button was off.
  tintApplied_ = false;
  ApplyTint();
}
void Button::OnDisable() {
  PointerRouter::Remove(this);
  if (pressed_) EndPress(false);
  // EndPress may have just started a return; it is finished at once so the target is not left
  // squashed.
  if (returnT_ >= 0) {
    if (Object* t = Target()) t->SetLocalScale(restScale_);
    returnT_ = -1;
  }
}

Object* Button::Target() const { return target ? target.Get() : object(); }

void Button::SetInteractable(bool v) {
  interactable = v;
  if (!v && pressed_) EndPress(false);
  ApplyTint();
}

void Button::ApplyTint() {
  // Cheap enough for each Update, which is how a direct write to `interactable` gets noticed. A
  // new disabledTint alone does not pass this check.
  if (tintApplied_ && tintState_ == interactable) return;
  tintApplied_ = true;
  tintState_ = interactable;
  Color c = interactable ? Color{1, 1, 1, 1} : disabledTint;
  for (Graphic* g : object()->GetComponentsInChildren<Graphic>(true)) g->SetStateTint(c);
}

void Button::OnPointerDown(const PointerEvent&) {
  cancelled_ = false;
  if (!interactable) return;
  Object* t = Target();
  // Caught at 0.95 on its way back, the target goes to 0.9 of its rest size, not 0.9 of 0.95, so
  // quick taps do not shrink it step by step.
  if (returnT_ >= 0) returnT_ = -1;  // a press during the return starts from the rest size
  else restScale_ = t->LocalScale();
  pressed_ = true;
  if (pressedScale != 1) t->SetLocalScale(restScale_ * pressedScale);
  onPress();
}

void Button::EndPress(bool notify) {
  pressed_ = false;
  if (pressedScale != 1) {
    returnFrom_ = Target()->LocalScale();
    returnT_ = 0;
  }
  if (notify && interactable) onRelease();
}

void Button::OnPointerUp(const PointerEvent&) {
  if (pressed_) EndPress(true);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable || cancelled_) return;
  onClick();
}

void Button::Update() {
  ApplyTint();
  if (pressed_) {
    for (Object* p = object()->Parent(); p; p = p->Parent())
      if (auto* s = p->GetComponent<ScrollRect>(); s && s->IsDragging()) {
        cancelled_ = true;
        EndPress(true);
        break;
      }
  }
  if (returnT_ >= 0) {
    returnT_ += Time::UnscaledDeltaTime();
    float k = Clamp01(returnT_ / kReturnTime);
    // Fast at first, then slowing: half the time gives 0.75 of the way, and k = 1 gives exactly 1,
    // the rest scale.
    float e = 1 - (1 - k) * (1 - k);
    Target()->SetLocalScale(Vec3::Lerp(returnFrom_, restScale_, e));
    if (k >= 1) returnT_ = -1;
  }
}

bool Button::HitTest(Vec2 screen, Vec2, HitRank& rank) const {
  auto* rt = object()->GetComponent<RectTransform>();
  if (!rt || !UiHit::Test(*rt, screen, minHitSize)) return false;
  rank = UiHit::RankOf(*rt, screen);
  return true;
}

ENGINE_REGISTER_COMPONENT(engine::Button)

}  // namespace engine
