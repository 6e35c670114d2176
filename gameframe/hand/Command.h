#pragma once
// One step of a hand demonstration: a move of the hand to `Destination`,
// performed with the press pattern `Animation` by the invoker that queues it.
#include <memory>

#include "gameframe/hand/Hand.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class Command {
 public:
  Command(engine::Vec3 destination, Hand::HandAnimation animation) : Animation(animation), Destination(destination) {}
  virtual ~Command() = default;

  engine::Ref<Hand> HandReference;  // set when the command is queued
  Hand::HandAnimation Animation;
  engine::Vec3 Destination;

  // Performs the move; a command whose hand is gone ends at once.
  virtual engine::Routine Execute() = 0;
  // Meant to reverse the move; the two move kinds do not implement it and
  // fail with std::logic_error.
  virtual engine::Routine ExecuteUndo();

  void AddHandReference(Hand* hand) { HandReference = hand; }
};

using CommandPtr = std::shared_ptr<Command>;
