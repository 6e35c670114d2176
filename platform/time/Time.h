#pragma once
// Frame clock. Game time is scaled by TimeScale and stops at 0; real time is not.
namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static float DeltaTime() { return delta_; }             // scaled frame time
  static float UnscaledDeltaTime() { return unscaledDelta_; }
  static float FixedDeltaTime() { return kFixedStep; }
  static double TimeSinceStart() { return time_; }         // scaled, sum of DeltaTime
  static double RealTime() { return realTime_; }           // unscaled seconds since start
  static float TimeScale() { return scale_; }
  static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
  static long FrameCount() { return frame_; }
  static bool InFixedStep() { return inFixed_; }

  // Called by the frame loop only.
  static void BeginFrame(float realDelta);
  static void SetInFixedStep(bool v) { inFixed_ = v; }
  static void Reset();

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double time_ = 0, realTime_ = 0;
  static inline long frame_ = 0;
  static inline bool inFixed_ = false;
};

}  // namespace engine
