#pragma once
// Plays a scripted hand demonstration: a queue of commands, each a move
// wrapped in its press pattern, replayed in a loop until the game clears it.
// A plain object: the game keeps it (it must outlive the routines it hands
// out) and starts its routines on its own controller:
//
//   _invoker = std::make_unique<HandInvoker>(hand);
//   _invoker->AddCommand(std::make_shared<CommandTeleport>(start));
//   _invoker->AddCommand(std::make_shared<CommandTravel>(target, 1.2f, Hand::HandAnimation::HoldAndRelease));
//   StartRoutine(_invoker->ExecuteLoop());
//   ...                                  // the child made the first move
//   _invoker->ClearQueue();
#include <deque>
#include <functional>

#include "gameframe/hand/Command.h"

class HandInvoker {
 public:
  using Action = std::function<void()>;

  HandInvoker() = default;
  explicit HandInvoker(Hand* hand) : _hand(hand) {}
  void SetHand(Hand* hand) { _hand = hand; }

  // Null changes nothing; otherwise the command gets this invoker's hand and is appended.
  void AddCommand(CommandPtr command);

  // Replays the queue until ClearQueue. Throws std::logic_error when it has
  // to refill from an empty script. `startLoopAction` runs after the first
  // command of every pass, `endLoopAction` after its last.
  engine::Routine ExecuteLoop();
  engine::Routine ExecuteLoop(Action startLoopAction, Action endLoopAction);
  // One command (the first queued one when none is given) with its press pattern.
  engine::Routine AnimationSwitch(float waitTime = 0.5f, CommandPtr command = nullptr);
  // The command's move to its end, then `waitTime` seconds.
  engine::Routine PeekAndExecute(float waitTime = 0.5f, CommandPtr command = nullptr);
  // Queues `command` (if any) and performs the first queued command.
  engine::Routine Execute(CommandPtr command = nullptr, float waitTime = 0.5f);
  // Reverses the first queued command and drops it; the move kinds fail.
  engine::Routine Undo();

  // Ends the loop at its next check, stops the travel under way, empties the script.
  void ClearQueue();
  // Stops the travel under way only.
  void StopCommands();

  bool Looping() const { return _loop; }
  const std::deque<CommandPtr>& Commands() const { return _commands; }

 private:
  CommandPtr FirstOr(CommandPtr command) const;
  std::deque<CommandPtr> _commands;
  engine::Ref<Hand> _hand;
  bool _loop = false;
};
