/*
 * Subscribes on enable and unsubscribes on disable under the key `this`, so the event does not
 * keep a lambda that points to a disabled listener.
 */
#include "app/scenes/ScreenResizeListener.h"

#include "app/scenes/ScreenResolution.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ScreenResizeListener)

void ScreenResizeListener::OnEnable() {
  ScreenResolution::OnResizeCamera.Add(
      [this] {
        // Iterates over a copy, so an action may change the list while it runs.
        auto actions = _onResizeScreen;
        for (auto& a : actions)
          if (a) a();
      },
      this);
}

void ScreenResizeListener::OnDisable() { ScreenResolution::OnResizeCamera.RemoveAll(this); }
