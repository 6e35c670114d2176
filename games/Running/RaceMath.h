#pragma once
// The arithmetic of the aircraft race that needs no engine: the counted race
// time, the map marker, the result, the wolf's surge step and the trap's
// approach volume.
namespace Running {

struct RaceMath {
  // Counted time after adding `delta` (a frame, a boost's +2 or an obstacle's
  // -2): it never leaves [0, playTime].
  static float AddTime(float current, float delta, float playTime);
  // x of the map marker: -2.8 at the start, 2.8 at the finish.
  static float MapX(float current, float playTime);
  // Level with the wolf is a win.
  static bool Won(float aircraftX, float wolfX) { return aircraftX >= wolfX; }
  // The whole-number part of a speed target, toward zero (2.7 gives 2).
  static int Whole(float v) { return static_cast<int>(v); }
  // How far the wolf moves in each half of a surge. An obstacle (trapImpact)
  // lets the wolf gain, a boost makes it fall back. An off-screen wolf moves
  // by half of its gap to the aircraft, and only when the event favours its
  // approach; an on-screen one by recover × velocityBase.
  static float SurgeStep(bool wolfOffScreen, bool trapImpact, float aircraftX, float wolfX, float recover,
                         float velocityBase);
  // Volume of a trap's approach sound at distance d: minDistance / d held to
  // [0, 0.45], rounded to one decimal with halves to even.
  static float TrapVolume(float minDistance, float d);
};

}  // namespace Running
