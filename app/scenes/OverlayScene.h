#pragma once
// The root component of a scene laid on top of another (the language picker,
// the finish flow). When created it registers itself as an open overlay and
// runs its opening animation; closing runs the closing animation, unregisters
// and destroys its own objects only.
#include <string>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace engine {
class FieldList;
}

class OverlayScene : public engine::Component {
 public:
  std::string SceneName;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;

  void OpenOverlay();
  void CloseOverlay();
  bool IsClosing() const { return closing_; }

  // Overridable animations; both wait one frame by default.
  virtual engine::Routine InAnimation();
  virtual engine::Routine OutAnimation();

 private:
  engine::Routine Opening();
  engine::Routine Closing();
  bool closing_ = false;
};
