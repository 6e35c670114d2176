/*
 * Works out the wolf's waiting time and the next free cart slot from plain numbers.
 */
#include "games/Carros/ShopMath.h"

#include <limits>

namespace Carros::ShopMath {

float SecondsBeforeGrab(float itemX, float grabLineX, float speed) {
  if (itemX <= grabLineX) return 0;
  // Tested after the line check, so a standing item already at the line still gives 0, and nothing
  // divides by zero.
  if (speed <= 0) return std::numeric_limits<float>::infinity();
  return (itemX - grabLineX) / speed;
}

int NextSlot(int collected, int slots) { return collected >= 0 && collected < slots ? collected : -1; }

}  // namespace Carros::ShopMath
