#include "gameframe/hand/Command.h"

#include <stdexcept>

// Not a routine itself: the error reaches the caller's routine, which stops there.
engine::Routine Command::ExecuteUndo() { throw std::logic_error("Command: undo is not implemented"); }
