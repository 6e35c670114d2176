#include "frontend/menu/GamePlaceholder.h"

#include "frontend/canvas/CanvasController.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(GamePlaceholder)

void GamePlaceholder::Start() {
  if (auto* canvas = CanvasController::Instance.Get()) {
    // The same three steps a game's level takes when it starts.
    canvas->ExitState(canvas->_state);
    canvas->EnterState(CanvasController::CanvasState::IN_GAME);
    canvas->_state = CanvasController::CanvasState::IN_GAME;
  }
}
