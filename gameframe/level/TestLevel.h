#pragma once
// A tiny level for trying the game frame and the finish flow by hand or from
// scripts (scene "TestLevel", reached only with --scene): its pads answer
// right (and move on a stage), answer wrong, or lose the game at once.
#include "gameframe/level/Level.h"

class TestLevel : public Level {
 public:
  int wrongAnswers = 0;  // wrong answers so far in this play
  static void Fields(engine::FieldList& f);

  void Good();
  void Wrong();
  void Lose();

  void Restart2() override;
};
