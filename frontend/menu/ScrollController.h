#pragma once
// Fills a scroll view's content with items (copies or the items themselves)
// and scrolls it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollController : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _contentContainer;
  float _scaleMultiplier = 1;
  engine::Event<> _beginScrolling, _endScrolling;
  engine::Ref<engine::ScrollRect> _scrollView;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void PopulateContainer(const std::vector<engine::Object*>& items, bool instantiate, float zOffset);
  void ClearContainer();
  engine::RectTransform* GetContentContainer() const { return _contentContainer.Get(); }
  void ToogleScrolling(bool vertical, bool horitzontal);
  void ScrollToTheTop();
  void ScrollToTheBottom();
};
