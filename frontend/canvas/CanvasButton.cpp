/*
 * Forwards the events of the button on the same object to the canvas. Awake adds the three
 * handlers once, and each looks up the canvas when it fires, so the canvas may appear later or be
 * absent.
 */
#include "frontend/canvas/CanvasButton.h"

#include "frontend/canvas/CanvasController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

ENGINE_REGISTER_COMPONENT(CanvasButton)

void CanvasButton::Fields(engine::FieldList& f) {
  f.Add("Action", &CanvasButton::Action).Add("Animated", &CanvasButton::Animated);
}

void CanvasButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  // Without a button there is nothing to bind, and the component stays idle.
  if (!button) return;
  button->onPress.Add(
      [this, button] {
        // Animated is read on each press, so changing it later takes effect. It does not affect
        // the click.
        if (Animated && CanvasController::Instance) CanvasController::Instance->ButtonDownAnimation(button);
      },
      this);
  button->onRelease.Add(
      [this, button] {
        if (Animated && CanvasController::Instance) CanvasController::Instance->ButtonUpAnimation(button);
      },
      this);
  button->onClick.Add(
      [this] {
        CanvasController* canvas = CanvasController::Instance.Get();
        if (!canvas) return;
        // The role is also read at click time, and each click runs exactly one canvas operation.
        switch (Action) {
          case Role::BACK: canvas->OnBackPressed(); break;
          case Role::OPTIONS: canvas->OnOptionsPressed(); break;
          case Role::LANGUAGE: canvas->OnLanguagePressed(); break;
          case Role::SOUND: canvas->OnSoundPressed(); break;
          case Role::PROFILE: canvas->OnProfilePressed(); break;
        }
      },
      this);
}
