/*
 * Works out the arrow's swing, the obstacles' bobbing and the visible stock purely from the
 * numbers passed in.
 */
#include "games/CamelRace/RaceMath.h"

#include <cmath>
#include <initializer_list>

namespace CamelRace::RaceMath {

// Folds the phase back at half a period. With maxAngle 50 and velocity 70, t = 1 gives phase 70
// and 20 degrees; t = 2 gives phase 140 and 10 degrees on the way back.
float ArrowAngle(float t, float maxAngle, float velocity) {
  if (maxAngle <= 0) return 0;
  float period = 4 * maxAngle;
  float p = std::fmod(t * velocity, period);
  if (p < 0) p += period;
  return 2 * maxAngle - std::abs(p - 2 * maxAngle) - maxAngle;
}

float NextTimeAt(float from, float angle, float maxAngle, float velocity) {
  if (maxAngle <= 0 || velocity <= 0) return from;
  float period = 4 * maxAngle;
  // Within one period the phase p meets the angle twice: p = angle + maxAngle
  // going up and p = 3 * maxAngle - angle coming back.
  float up = angle + maxAngle, down = 3 * maxAngle - angle;
  // Searching starts at the period containing `from`, whose meetings may both be past, so later
  // periods are tried too. For angle 20, maxAngle 50, velocity 70 and from = 2, phases 70 and 130
  // come too early, and 270 / 70 gives about 3.86 s.
  float base = std::floor(from * velocity / period) * period;
  float best = -1;
  for (int k = 0; k < 3 && best < 0; ++k)
    for (float p : {up, down}) {
      float tt = (base + k * period + p) / velocity;
      if (tt >= from && (best < 0 || tt < best)) best = tt;
    }
  return best;
}

// With range 0.8 the phase runs to 1.6: phase 0.6 gives 0.6 going up, phase 1.2 gives 0.4 coming
// down.
float Bob(float t, float range, float velocity) {
  if (range <= 0) return 0;
  float p = std::fmod(t * velocity, 2 * range);
  if (p < 0) p += 2 * range;
  return range - std::abs(p - range);
}

bool StockShows(int index, int count, int reserved) { return index >= count - reserved && index < count; }

}  // namespace CamelRace::RaceMath
