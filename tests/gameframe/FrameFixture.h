#pragma once
// An engine with a live tween engine, stepped at 60 frames a second, with a
// clock of game time and a way to step until a condition holds.
#include <functional>

#include "platform/scene/SceneFile.h"
#include "platform/time/Time.h"
#include "tests/app/AppFixture.h"

namespace gameframe_test {

class FrameFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneFile::RegisterLoader();
    app_test::MakeTweenEngine();
  }
  static double Now() { return engine::Time::TimeSinceStart(); }
  // Steps frames until `done` or `seconds` of game time; true when done.
  static bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    const double end = Now() + seconds;
    while (Now() < end) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace gameframe_test
