/*
 * Places a list of objects under the scroll content and passes the scroll rect's drag start and
 * end on as its own events. PopulateContainer empties the container before filling it, so a second
 * call replaces the earlier items. The drag events are hooked up in Awake, so a scroll view
 * assigned later would move but raise neither of them.
 */
#include "frontend/menu/ScrollController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

ENGINE_REGISTER_COMPONENT(ScrollController)

void ScrollController::Fields(engine::FieldList& f) {
  f.Add("_contentContainer", &ScrollController::_contentContainer)
      .Add("_scaleMultiplier", &ScrollController::_scaleMultiplier)
      .Add("_scrollView", &ScrollController::_scrollView);
}

void ScrollController::Awake() {
  if (!_scrollView) _scrollView = object()->GetComponentInChildren<engine::ScrollRect>(true);
  if (_scrollView) {
    _scrollView->onBeginDrag.Add([this] { _beginScrolling.Invoke(); }, this);
    _scrollView->onEndDrag.Add([this] { _endScrolling.Invoke(); }, this);
  }
}

// Existing children are destroyed before the first item is placed, so with instantiate off the
// items must not already sit in this container. Null items are skipped.
void ScrollController::PopulateContainer(const std::vector<engine::Object*>& items, bool instantiate, float zOffset) {
  if (!_contentContainer) {
    engine::Log::Error("The ScrollController needs to have a Content Container defined.");
    return;
  }
  engine::Object* container = _contentContainer->object();
  if (!container->Children().empty()) ClearContainer();
  for (engine::Object* item : items) {
    if (!item) continue;
    engine::Object* placed = item;
    if (instantiate) {
      placed = engine::World::Get().Instantiate(item, container);
    } else {
      item->SetParent(container, false);
      // The reset keeps the multiplier from compounding when the same item is placed again. With a
      // multiplier of 0.5, an adopted item of scale 2 ends at 0.5, while a copy keeps its scale of
      // 2 and ends at 1.
      item->SetLocalScale(engine::Vec3(1, 1, 1));
    }
    if (!placed->GetComponent<engine::LayoutElement>()) placed->AddComponent<engine::LayoutElement>();
    engine::Vec3 s = placed->LocalScale();
    placed->SetLocalScale(engine::Vec3(s.x * _scaleMultiplier, s.y * _scaleMultiplier, s.z * _scaleMultiplier));
    placed->SetLocalPosition(engine::Vec3(0, 0, zOffset));
  }
}

void ScrollController::ClearContainer() {
  if (!_contentContainer) return;
  for (engine::Object* child : _contentContainer->object()->Children()) engine::Destroy(child);
}

void ScrollController::ToogleScrolling(bool vertical, bool horitzontal) {
  if (!_scrollView) return;
  _scrollView->vertical = vertical;
  _scrollView->horizontal = horitzontal;
}

// The vertical position is normalized with 1 at the top and 0 at the bottom.
void ScrollController::ScrollToTheTop() {
  if (_scrollView) _scrollView->SetNormalizedPosition({0, 1});
}

void ScrollController::ScrollToTheBottom() {
  if (_scrollView) _scrollView->SetNormalizedPosition({0, 0});
}
