/*
 * Plays queued hand commands: each move runs through PeekAndExecute, with the hand's gestures
 * placed before or after it according to the command's animation. ExecuteLoop works through a copy
 * of the queue and takes a fresh one for the next pass, while Execute and Undo act on the front of
 * the queue itself. ClearQueue ends the loop through the shared _loop flag, which is read only
 * between commands, so the loop still waits for the current one to return.
 */
#include "gameframe/hand/HandInvoker.h"

#include <stdexcept>

void HandInvoker::AddCommand(CommandPtr command) {
  if (!command) return;
  // The hand is bound here, so a later SetHand reaches only commands added after it.
  command->HandReference = _hand;
  _commands.push_back(std::move(command));
}

CommandPtr HandInvoker::FirstOr(CommandPtr command) const {
  if (command) return command;
  return _commands.empty() ? nullptr : _commands.front();
}

engine::Routine HandInvoker::ExecuteLoop() { return ExecuteLoop(nullptr, nullptr); }

engine::Routine HandInvoker::ExecuteLoop(Action startLoopAction, Action endLoopAction) {
  std::deque<CommandPtr> working;
  _loop = true;
  bool firstOfPass = true;
  while (_loop) {
    if (working.empty()) {
      if (_commands.empty()) throw std::logic_error("HandInvoker: the loop has no command to play");
      // Working on a copy leaves the script intact for the next pass; commands added meanwhile
      // join when the copy is next refilled.
      working = _commands;
    }
    co_await AnimationSwitch(0.5f, working.front());
    if (firstOfPass && startLoopAction) startLoopAction();
    firstOfPass = false;
    working.pop_front();
    if (working.empty()) {
      if (endLoopAction) endLoopAction();
      firstOfPass = true;
    }
  }
}

engine::Routine HandInvoker::AnimationSwitch(float waitTime, CommandPtr command) {
  command = FirstOr(std::move(command));
  if (!command) co_return;
  engine::Ref<Hand> hand = command->HandReference;
  switch (command->Animation) {
    case Hand::HandAnimation::Click:
      co_await PeekAndExecute(waitTime, command);
      if (hand) co_await hand->Click(0.5f);
      break;
    case Hand::HandAnimation::ClickAndRelease:
      co_await PeekAndExecute(waitTime, command);
      if (hand) co_await hand->Click(0.5f);
      if (hand) co_await hand->Release(0.5f);
      break;
    case Hand::HandAnimation::Hold:
      // Hold and Idle pose the hand before the move, whereas the click cases gesture only after
      // the move and its wait. Without a hand the move still plays.
      if (hand) co_await hand->Hold();
      co_await PeekAndExecute(waitTime, command);
      break;
    case Hand::HandAnimation::Idle:
      if (hand) co_await hand->Idle();
      co_await PeekAndExecute(waitTime, command);
      break;
    case Hand::HandAnimation::HoldAndRelease:
      if (hand) co_await hand->Hold();
      co_await PeekAndExecute(waitTime, command);
      if (hand) co_await hand->Release(0.5f);
      break;
  }
}

engine::Routine HandInvoker::PeekAndExecute(float waitTime, CommandPtr command) {
  command = FirstOr(std::move(command));
  if (!command) co_return;
  co_await command->Execute();
  co_await engine::Wait::Seconds(waitTime);
}

// With A already queued, Execute(B) appends B but plays A, and A stays at the front.
engine::Routine HandInvoker::Execute(CommandPtr command, float waitTime) {
  AddCommand(std::move(command));
  co_await AnimationSwitch(waitTime, nullptr);
}

engine::Routine HandInvoker::Undo() {
  CommandPtr first = FirstOr(nullptr);
  if (!first) co_return;
  co_await first->ExecuteUndo();
  // The queue can change while the undo is awaited, so the front is dropped only if it is still
  // the same command.
  if (!_commands.empty() && _commands.front() == first) _commands.pop_front();
}

void HandInvoker::ClearQueue() {
  _loop = false;
  StopCommands();
  _commands.clear();
}

void HandInvoker::StopCommands() {
  if (_hand) _hand->StopActiveTween();
}
