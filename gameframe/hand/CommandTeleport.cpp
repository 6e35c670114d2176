/*
 * Awaits Hand::Teleport, so the step lasts as long as that routine.
 */
#include "gameframe/hand/CommandTeleport.h"

engine::Routine CommandTeleport::Execute() {
  if (!HandReference) co_return;
  co_await Hand::Teleport(HandReference, Destination);
}
