/*
 * Computes the race's numbers from its arguments alone, keeping no state between calls.
 */
#include "games/Running/RaceMath.h"

#include <algorithm>
#include <cmath>

namespace Running {

float RaceMath::AddTime(float current, float delta, float playTime) {
  return std::clamp(current + delta, 0.f, std::max(0.f, playTime));
}

float RaceMath::MapX(float current, float playTime) {
  // Without a positive play time the race counts as complete, so the marker sits at 2.8.
  float f = playTime > 0 ? std::clamp(current / playTime, 0.f, 1.f) : 1.f;
  return f * 5.6f - 2.8f;
}

float RaceMath::SurgeStep(bool wolfOffScreen, bool trapImpact, float aircraftX, float wolfX, float recover,
                          float velocityBase) {
  if (!wolfOffScreen) return recover * velocityBase * (trapImpact ? 1.f : -1.f);
  bool favours = trapImpact ? aircraftX > wolfX : aircraftX < wolfX;
  // After an obstacle, an aircraft at 4 and a wolf at -2 give 3, so two halves close the gap of 6.
  return favours ? (aircraftX - wolfX) * 0.5f : 0.f;
}

float RaceMath::TrapVolume(float minDistance, float d) {
  float v = d > 0 ? minDistance / d : 0.45f;
  v = std::clamp(v, 0.f, 0.45f);
  return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10.0) / 10.0);  // the default rounding is to even
}

}  // namespace Running
