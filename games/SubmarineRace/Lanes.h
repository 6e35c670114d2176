#pragma once
// Lane arithmetic of the submarine race. No state, no engine objects.
// Lanes are absolute heights listed lowest first; a swipe moves to the next
// lane up or down and does nothing at the top or the bottom, whatever the
// spacing of the lanes.
#include <vector>

namespace SubmarineRace::Lanes {

// The lane whose height is nearest to y (0 for an empty list).
int Nearest(const std::vector<float>& lanes, float y);
// The lane above or below `lane`, or -1 when there is none.
int Up(const std::vector<float>& lanes, int lane);
int Down(const std::vector<float>& lanes, int lane);
// Height along a lane change after `t` of `duration` seconds (linear, held at the end).
float Along(float from, float to, float t, float duration);

}  // namespace SubmarineRace::Lanes
