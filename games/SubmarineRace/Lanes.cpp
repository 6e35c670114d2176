/*
 * Works out lane indexes and in-between heights from a list sorted lowest first, keeping no state.
 */
#include "games/SubmarineRace/Lanes.h"

#include <algorithm>
#include <cmath>

namespace SubmarineRace::Lanes {

int Nearest(const std::vector<float>& lanes, float y) {
  int best = 0;
  // The strict comparison leaves a tie with the lower index; an empty list also gives 0.
  for (int i = 1; i < static_cast<int>(lanes.size()); ++i)
    if (std::fabs(lanes[static_cast<size_t>(i)] - y) < std::fabs(lanes[static_cast<size_t>(best)] - y)) best = i;
  return best;
}

int Up(const std::vector<float>& lanes, int lane) {
  return lane >= 0 && lane + 1 < static_cast<int>(lanes.size()) ? lane + 1 : -1;
}

int Down(const std::vector<float>& lanes, int lane) {
  return lane > 0 && lane < static_cast<int>(lanes.size()) ? lane - 1 : -1;
}

float Along(float from, float to, float t, float duration) {
  // A duration of zero counts as finished and gives the target.
  float k = duration > 0 ? std::clamp(t / duration, 0.f, 1.f) : 1.f;
  return from + (to - from) * k;
}

}  // namespace SubmarineRace::Lanes
