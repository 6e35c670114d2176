/*
 * Checks the shopping race's arithmetic on plain numbers, with no scene or frames: time to the
 * wolf's grab, next cart slot, toy volume.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/Carros/ShopMath.h"
#include "games/Carros/Toy.h"

namespace {

using namespace Carros;

TEST(ShopMathTest, SecondsBeforeTheWolfCanGrab) {
  // Distance over speed: (6.3 + 2) / 2 = 4.15 s.
  EXPECT_FLOAT_EQ(ShopMath::SecondsBeforeGrab(6.3f, -2.f, 2.f), 4.15f);
  EXPECT_FLOAT_EQ(ShopMath::SecondsBeforeGrab(-3.f, -2.f, 2.f), 0.f) << "already past the grab line";
  EXPECT_TRUE(std::isinf(ShopMath::SecondsBeforeGrab(1.f, 0.f, 0.f)));
}

TEST(ShopMathTest, SlotsFillFromTheFirstAndAFullCartHasNone) {
  struct Case { int collected, slots, slot; };
  // -1 means no slot: a full cart, a negative count or a cart without slots.
  for (Case c : {Case{0, 5, 0}, Case{4, 5, 4}, Case{5, 5, -1}, Case{-1, 5, -1}, Case{0, 0, -1}})
    EXPECT_EQ(ShopMath::NextSlot(c.collected, c.slots), c.slot) << c.collected << " of " << c.slots;
}

TEST(ToyTest, VolumeFollowsTheDistanceToOneDecimal) {
  struct Case { float min, d, v; };
  // The values fit min / d capped at 0.8: 1.5 / 3 gives 0.5, and 1.5 / 6 = 0.25 becomes 0.2.
  for (Case c : {Case{1.5f, 0.f, 0.8f}, Case{1.5f, 1.f, 0.8f}, Case{1.5f, 3.f, 0.5f}, Case{1.5f, 6.f, 0.2f},
                 Case{1.5f, 100.f, 0.f}})
    EXPECT_FLOAT_EQ(Toy::VolumeAt(c.min, c.d), c.v) << c.d;
}

}  // namespace
