#pragma once
// Runs its actions whenever ScreenResolution.OnResizeCamera is raised, while enabled.
#include <functional>
#include <vector>

#include "platform/core/Component.h"

class ScreenResizeListener : public engine::Component {
 public:
  std::vector<std::function<void()>> _onResizeScreen;  // set up by the scene's code
  void OnEnable() override;
  void OnDisable() override;
};
