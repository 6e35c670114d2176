#pragma once
// The hand jumps to its destination; the step ends one frame later.
#include "gameframe/hand/Command.h"

class CommandTeleport : public Command {
 public:
  explicit CommandTeleport(engine::Vec3 destination, Hand::HandAnimation animation = Hand::HandAnimation::Idle)
      : Command(destination, animation) {}
  engine::Routine Execute() override;
};
