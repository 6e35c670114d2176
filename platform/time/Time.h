#pragma once
// Frame clock. Game time is scaled by TimeScale and stops at 0; real time is not.
namespace engine {

// The clock of one runtime.
struct TimeState {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double time = 0, realTime = 0;
  long frame = 0;
  bool inFixed = false;
};

// Reads the current runtime's clock.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static float DeltaTime() { return S().delta; }           // scaled frame time
  static float UnscaledDeltaTime() { return S().unscaledDelta; }
  static float FixedDeltaTime() { return kFixedStep; }
  static double TimeSinceStart() { return S().time; }      // scaled, sum of DeltaTime
  static double RealTime() { return S().realTime; }        // unscaled seconds since start
  static float TimeScale() { return S().scale; }
  static void SetTimeScale(float s) { S().scale = s < 0 ? 0 : s; }
  static long FrameCount() { return S().frame; }
  static bool InFixedStep() { return S().inFixed; }

  // Called by the frame loop only.
  static void BeginFrame(float realDelta);
  static void SetInFixedStep(bool v) { S().inFixed = v; }

 private:
  static TimeState& S();
};

}  // namespace engine
