/*
 * Checks the loaded curve files against formulas computed here. Formulas() returns the reference
 * functions in enum order, so one index picks both the formula and, through CurvePath, the file to
 * load. The family test samples each pair densely; the other tests cover overshoot below 0 and
 * above 1, and the two shapes with no formula in the list, a step and a loop back to zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/curve/Curve.h"
#include "platform/asset/Assets.h"
#include "platform/log/Log.h"
#include "tests/app/AppFixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four parabolas, each shifted to its own stretch of t; the comma operator moves t before the
// value is computed. For t = 0.5 the second applies: t becomes about -0.045 and the result is
// about 0.766.
double OutBounce(double t) {
  const double n1 = 7.5625, d1 = 2.75;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) return t -= 1.5 / d1, n1 * t * t + 0.75;
  if (t < 2.5 / d1) return t -= 2.25 / d1, n1 * t * t + 0.9375;
  return t -= 2.625 / d1, n1 * t * t + 0.984375;
}

// Builds the two-sided curve by squeezing `in` into the first half and its mirror image into the
// second. With t squared, 0.25 gives 0.125 and 0.75 gives 0.875.
std::function<double(double)> InOut(std::function<double(double)> in) {
  return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

// The easing family the curve files are made from, in CurveType order.
std::vector<std::function<double(double)>> Formulas() {
  // c3 is c1 + 1 so that the back curve, c3 * t^3 - c1 * t^2, comes to 1 at t = 1. The returned
  // lambdas copy these constants, since they outlive this function.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
  auto p = [](int n) { return [n](double t) { return std::pow(t, n); }; };
  auto o = [](int n) { return [n](double t) { return 1 - std::pow(1 - t, n); }; };
  return {
      [](double t) { return t; }, p(2), o(2), InOut(p(2)), p(3), o(3), InOut(p(3)), p(4), o(4), InOut(p(4)),
      p(5), o(5), InOut(p(5)),
      [](double t) { return 1 - std::cos(t * kPi / 2); }, [](double t) { return std::sin(t * kPi / 2); },
      [](double t) { return -(std::cos(kPi * t) - 1) / 2; },
      [](double t) { return t <= 0 ? 0 : std::pow(2, 10 * t - 10); },
      [](double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); },
      InOut([](double t) { return t <= 0 ? 0 : std::pow(2, 10 * t - 10); }),
      [](double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); },
      [](double t) { return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1))); },
      InOut([](double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }),
      [=](double t) { return t <= 0 ? 0 : t >= 1 ? 1 : -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * c4); },
      [=](double t) { return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * c4) + 1; },
      [=](double t) {
        // The ends are given outright, since the sine terms don't reach 0 and 1 exactly; both
        // values are doubles because the lambda's two returns must have one type.
        if (t <= 0 || t >= 1) return t <= 0 ? 0.0 : 1.0;
        return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                       : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5)) / 2 + 1;
      },
      [=](double t) { return c3 * t * t * t - c1 * t * t; },
      [=](double t) { return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2); },
      [=](double t) {
        return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                       : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
      },
      [](double t) { return 1 - OutBounce(1 - t); }, OutBounce,
      [](double t) { return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; },
  };
}

std::shared_ptr<engine::Curve> LoadCurve(int i) { return engine::Assets::Load<engine::Curve>(app_test::CurvePath(i)); }

TEST(EasingCurves, TheFamilyCurvesFollowTheirFormulasAndHoldTheirEnds) {
  auto formulas = Formulas();
  ASSERT_EQ(formulas.size(), 31u);
  for (int i = 0; i < 31; ++i) {
    auto curve = LoadCurve(i);
    ASSERT_TRUE(curve) << app_test::CurvePath(i);
    double worst = 0;
    for (int s = 0; s <= 1000; ++s) {
      double t = s / 1000.0;
      worst = std::max(worst, std::abs(curve->Evaluate(static_cast<float>(t)) - formulas[i](t)));
    }
    EXPECT_LT(worst, 0.005) << app_test::CurvePath(i);
    EXPECT_NEAR(curve->Evaluate(0), 0, 1e-3) << app_test::CurvePath(i);
    // Progress past the end (the last frame of a pass) holds the end value.
    EXPECT_FLOAT_EQ(curve->Evaluate(1.f), 1.f) << app_test::CurvePath(i);
    EXPECT_FLOAT_EQ(curve->Evaluate(1.37f), 1.f) << app_test::CurvePath(i);
  }
}

TEST(EasingCurves, OvershootingCurvesLeaveTheUnitRange) {
  using C = CodeAnimation::CurveType;
  struct Case {
    C type;
    float t;
    bool above;  // past 1, else below 0
  };
  // By the formulas OUT_BACK is about 1.10 at 0.6 and IN_BACK about -0.08 at 0.3.
  for (Case c : {Case{C::OUT_BACK, 0.6f, true}, Case{C::IN_BACK, 0.3f, false}, Case{C::OUT_ELASTIC, 0.15f, true},
                 Case{C::IN_ELASTIC, 0.85f, false}}) {
    float v = LoadCurve(static_cast<int>(c.type))->Evaluate(c.t);
    if (c.above) EXPECT_GT(v, 1.f) << static_cast<int>(c.type);
    else EXPECT_LT(v, 0.f) << static_cast<int>(c.type);
  }
}

TEST(EasingCurves, StepJumpsHalfWayAndSoftLoopComesBackToZero) {
  auto step = LoadCurve(static_cast<int>(CodeAnimation::CurveType::STEP));
  EXPECT_FLOAT_EQ(step->Evaluate(0.25f), 0.f);
  EXPECT_FLOAT_EQ(step->Evaluate(0.49f), 0.f);
  // The jump belongs to the upper side: 0.5 itself is already 1.
  EXPECT_FLOAT_EQ(step->Evaluate(0.5f), 1.f);
  EXPECT_FLOAT_EQ(step->Evaluate(0.9f), 1.f);
  EXPECT_FLOAT_EQ(step->Evaluate(2.f), 1.f);

  auto soft = LoadCurve(static_cast<int>(CodeAnimation::CurveType::SOFT_LOOP));
  EXPECT_FLOAT_EQ(soft->Evaluate(0.f), 0.f);
  EXPECT_NEAR(soft->Evaluate(0.5f), 1.f, 1e-4);
  EXPECT_FLOAT_EQ(soft->Evaluate(1.f), 0.f);
  EXPECT_FLOAT_EQ(soft->Evaluate(1.2f), 0.f);
  // One full cosine period: 0 at t = 0, 1 at 0.5 and 0 again at 1.
  for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) EXPECT_NEAR(soft->Evaluate(t), (1 - std::cos(2 * kPi * t)) / 2, 0.005);
}

}  // namespace
