#pragma once
// Timing and tally of the shopping race. No state, no engine objects.
namespace Carros::ShopMath {

// Seconds from the moment the balloon shows an item at x until the wolf can
// grab it: stands move left at `speed`, and the wolf takes an item once it is
// no further right than the grab line.
float SecondsBeforeGrab(float itemX, float grabLineX, float speed);
// The cart slot the next item goes to, given how many are in it already:
// slots fill from the first; -1 when the cart is full.
int NextSlot(int collected, int slots);

}  // namespace Carros::ShopMath
