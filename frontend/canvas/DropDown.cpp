/*
 * Slides the option buttons out below the drop-down button and back again. Awake collects the
 * items and Start hides them; Drop and Fold are coroutines that start one tween per item, wait for
 * the shared animation time and only then change Opened. The tween handles are kept so that a new
 * move or InstantFold can stop the previous one.
 */
#include "frontend/canvas/DropDown.h"

#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(DropDown)

void DropDown::Fields(engine::FieldList& f) {
  f.Add("Opened", &DropDown::Opened)
      .Add("DropDownButton", &DropDown::DropDownButton)
      .Add("_dropdownItemsParent", &DropDown::_dropdownItemsParent)
      .Add("_dropdownAnimTime", &DropDown::_dropdownAnimTime)
      .Add("_dropdownSpacing", &DropDown::_dropdownSpacing);
}

void DropDown::Awake() {
  _dropdownItems.clear();
  if (_dropdownItemsParent)
    for (engine::Object* child : _dropdownItemsParent->Children())
      if (auto* b = child->GetComponent<engine::Button>()) _dropdownItems.emplace_back(b);
  // The first item's height stands for all of them when Drop works out the spacing.
  if (!_dropdownItems.empty())
    if (auto* rt = _dropdownItems.front()->GetComponent<engine::RectTransform>()) _dropdownItemHeight = rt->Size().y;
  Opened = false;
}

void DropDown::Start() { ToogleDropdownItems(false); }

void DropDown::ToogleDropdownItems(bool visible) {
  for (auto& item : _dropdownItems)
    if (item) item->object()->SetActive(visible);
}

void DropDown::ToogleDropdownButtons(bool interactable) {
  for (auto& item : _dropdownItems)
    if (item) item->SetInteractable(interactable);
}

engine::Routine DropDown::Drop() {
  // A fold still running would pull the items back up against the new tweens.
  StopTweens();
  ToogleDropdownItems(true);
  ToogleDropdownButtons(false);
  for (size_t i = 0; i < _dropdownItems.size(); ++i) {
    engine::Object* item = _dropdownItems[i] ? _dropdownItems[i]->object() : nullptr;
    if (!item || !CodeAnimation::Instance) continue;
    // With a height of 80 and a spacing of 10, items resting at y 0 go to -90, -180 and so on. The
    // offset is added to the current y, so the items should be at their folded place when this
    // starts.
    float y = item->LocalPosition().y - (_dropdownItemHeight + _dropdownSpacing) * static_cast<float>(i + 1);
    _tweens.push_back(
        CodeAnimation::Instance->Animate(item, _dropdownAnimTime, CodeAnimation::CurveType::OUT_QUAD, 0, {}, {}, {}, {}, y));
  }
  co_await engine::Wait::Seconds(_dropdownAnimTime);
  ToogleDropdownButtons(true);
  Opened = true;
}

engine::Routine DropDown::Fold() {
  StopTweens();
  ToogleDropdownButtons(false);
  for (auto& ref : _dropdownItems) {
    engine::Object* item = ref ? ref->object() : nullptr;
    if (!item || !CodeAnimation::Instance) continue;
    _tweens.push_back(
        CodeAnimation::Instance->Animate(item, _dropdownAnimTime, CodeAnimation::CurveType::OUT_QUAD, 0, {}, {}, {}, {}, 0.f));
  }
  co_await engine::Wait::Seconds(_dropdownAnimTime);
  // Hidden only after the wait, so the items are seen sliding back.
  ToogleDropdownItems(false);
  Opened = false;
}

void DropDown::StopTweens() {
  for (auto& t : _tweens) CodeAnimation::Stop(t);
  _tweens.clear();
}

void DropDown::InstantFold() {
  StopTweens();
  for (auto& ref : _dropdownItems) {
    if (!ref) continue;
    engine::Vec3 p = ref->object()->LocalPosition();
    // Changes y alone; x and z keep their values.
    ref->object()->SetLocalPosition(engine::Vec3(p.x, 0, p.z));
  }
  Opened = false;
}
