#pragma once
// The four machines of the run. Each rolls the marble in turning it by its
// own angle; the third drops it onto its conveyor first (three bounces), the
// fourth carries it to its exit point after working.
#include "games/MarbleRace/Machine.h"

namespace MarbleRace {

// A wheel: rolls the marble in and plays "marble".
class FirstMachine : public Machine {
 protected:
  engine::Routine StartAnimation() override;
  engine::Routine UpdateAnimation() override;
};

class SecondMachine : public Machine {
 public:
  float _rotation = 980;
  static void Fields(engine::FieldList& f);

 protected:
  engine::Routine StartAnimation() override;
  engine::Routine UpdateAnimation() override;
};

class ThirdMachine : public Machine {
 public:
  float _rotation = -360;
  static void Fields(engine::FieldList& f);

 protected:
  engine::Routine StartAnimation() override;
  engine::Routine UpdateAnimation() override;
};

class FourthMachine : public Machine {
 public:
  float _rotation = -270;
  static void Fields(engine::FieldList& f);

 protected:
  engine::Routine StartAnimation() override;
  engine::Routine UpdateAnimation() override;
  void FirstFrame() override;
};

}  // namespace MarbleRace
