/*
 * Starts Hand::Travel and awaits its tween; after an instant jump the handle is empty and the step
 * ends.
 */
#include "gameframe/hand/CommandTravel.h"

engine::Routine CommandTravel::Execute() {
  if (!HandReference) co_return;
  engine::RoutineHandle travel = Hand::Travel(HandReference.Get(), _travelTime, Destination);
  if (travel) co_await travel;
}
