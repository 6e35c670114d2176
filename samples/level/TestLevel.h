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

  // Started on its own (--scene), the forced profile has not been created
  // yet: create it, so that wins are recorded as in a real play.
  void Awake() override;
  void Restart2() override;
};
