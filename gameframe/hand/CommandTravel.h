#pragma once
// The hand travels to its destination over `_travelTime` seconds (OUT_QUAD);
// the step ends when the travel ends or is stopped.
#include "gameframe/hand/Command.h"

class CommandTravel : public Command {
 public:
  explicit CommandTravel(engine::Vec3 destination, float time = 1,
                         Hand::HandAnimation animation = Hand::HandAnimation::Idle)
      : Command(destination, animation), _travelTime(time) {}
  engine::Routine Execute() override;
  float TravelTime() const { return _travelTime; }

 private:
  float _travelTime;
};
