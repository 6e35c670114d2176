#include "gameframe/hand/Command.h"

#include <stdexcept>

engine::Routine Command::ExecuteUndo() {
  throw std::logic_error("Command: undo is not implemented");
  co_return;
}
