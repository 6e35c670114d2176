#pragma once
// Stands in for a mini-game that is not built yet: its scene names the game
// and the top bar shows the back button, as in a game.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

class GamePlaceholder : public engine::Component {
 public:
  static void Fields(engine::FieldList&) {}
  void Start() override;
};
