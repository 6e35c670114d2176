/*
 * Checks keyframe curves: their values between and outside the keys, their JSON form and their
 * loading as assets. The expected numbers are worked out by hand, so a change to the interpolation
 * shows as a wrong value and not just as a difference. A holder component brings curves in as
 * scene fields, alone and in a list. One curve read from JSON is also written out and read again,
 * to show that steps, weights and wrap modes survive the trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/asset/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/curve/Curve.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"

namespace CurveTestTypes {
class Holder : public engine::Component {
 public:
  engine::Curve curve;
  std::vector<engine::Curve> curves;
  static void Fields(engine::FieldList& f) { f.Add("curve", &Holder::curve).Add("curves", &Holder::curves); }
};
ENGINE_REGISTER_COMPONENT(CurveTestTypes::Holder)
}  // namespace CurveTestTypes

namespace engine {
namespace {

// The defaults give a key with flat slopes and plain, unweighted handles, so a test spells out
// only what it is about.
Curve::Key K(float t, float v, float in = 0, float out = 0, float inW = Curve::kUnweighted, float outW = Curve::kUnweighted) {
  Curve::Key k;
  k.time = t, k.value = v, k.inTangent = in, k.outTangent = out, k.inWeight = inW, k.outWeight = outW;
  return k;
}

TEST(CurveTest, EvaluatesAgainstHandComputedValues) {
  // An infinite slope marks a step: the segment holds its left value until the next key.
  const float step = std::numeric_limits<float>::infinity();
  const Curve flat({K(0, 0), K(1, 1)});                          // zero slopes: smoothstep
  const Curve sloped({K(0, 0, 0, 2), K(2, 1)});                  // leaves at slope 2
  const Curve line = Curve::Linear(0, 0, 2, 4);
  const Curve stepped({K(0, 0, 0, step), K(1, 1)});
  const Curve weighted({K(0, 0, 0, 0, Curve::kUnweighted, 1), K(1, 1)});  // long handle out of the first key
  const Curve three({K(0, 0), K(1, 1), K(3, -1)});
  struct Case {
    const char* what;
    // A reference, so the curves above must outlive the table.
    const Curve& c;
    float t, want;
  };
  // Between two flat keys the curve is 3u² - 2u³, which at 1/4 is 0.1875 - 0.03125 = 0.15625. For
  // the slope of 2 over 2 s, the middle gets 0.125 * 2 * 2 = 0.5 from the slope and 0.5 from the
  // right value, so 1.
  const Case cases[] = {
      {"smoothstep at 1/4", flat, 0.25f, 0.15625f},
      {"smoothstep at 1/2", flat, 0.5f, 0.5f},
      {"slope 2 over a 2 s segment, middle", sloped, 1, 1},
      {"a linear curve is a line", line, 0.5f, 1},
      {"a linear curve is a line", line, 1.5f, 3},
      {"a step holds the left value", stepped, 0.99f, 0},
      {"a step reaches the right value at its key", stepped, 1, 1},
      // Handle points x (1, 2/3), y (0, 1): at u = 1/2 the time is 0.75 and the value 0.5.
      {"weighted handles", weighted, 0.75f, 0.5f},
      {"second segment, smoothstep down", three, 2, 0},
      {"on a key", three, 1, 1},
      {"before the first key holds it", three, -5, 0},
      {"after the last key holds it", three, 10, -1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.c.Evaluate(c.t), c.want, 1e-4f) << c.what;
  // A curve without keys gives 0, and one with a single key gives that key's value at any time.
  EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
  EXPECT_FLOAT_EQ(Curve({K(2, 7)}).Evaluate(-3), 7);
}

TEST(CurveTest, WrapModesOutsideTheKeys) {
  Curve c = Curve::Linear(1, 0, 2, 1);  // keys from 1 s to 2 s
  struct Case {
    CurveWrap pre, post;
    float t, want;
  };
  // Time is folded back into the 1 s span that starts at 1. With Loop, 5.5 is 4.5 past the start,
  // so it lands at 1.5 and gives 0.5. With PingPong, 2.25 is 0.25 past the end, runs backwards to
  // 1.75 and gives 0.75.
  const Case cases[] = {
      {CurveWrap::Clamp, CurveWrap::Clamp, 0, 0},        {CurveWrap::Clamp, CurveWrap::Clamp, 3, 1},
      {CurveWrap::Clamp, CurveWrap::Loop, 2.25f, 0.25f}, {CurveWrap::Clamp, CurveWrap::Loop, 5.5f, 0.5f},
      {CurveWrap::Loop, CurveWrap::Clamp, 0.75f, 0.75f}, {CurveWrap::Loop, CurveWrap::Clamp, -1.25f, 0.75f},
      {CurveWrap::Clamp, CurveWrap::PingPong, 2.25f, 0.75f}, {CurveWrap::Clamp, CurveWrap::PingPong, 3.25f, 0.25f},
      {CurveWrap::PingPong, CurveWrap::Clamp, 0.75f, 0.25f}, {CurveWrap::PingPong, CurveWrap::Clamp, -0.25f, 0.75f},
  };
  for (const auto& k : cases) {
    // Both modes are set for each case because the one curve is reused and would otherwise keep
    // those of the case before.
    c.preWrap = k.pre, c.postWrap = k.post;
    EXPECT_NEAR(c.Evaluate(k.t), k.want, 1e-4f) << "t " << k.t;
  }
}

TEST(CurveTest, ReadsFilesAndSceneFields) {
  Curve c = Curve::FromJson(Json::parse(R"({"keys":[{"time":0,"value":0,"out":"step"},{"time":1,"value":1,"in":2,"out":2,
      "inWeight":0.5}],"postWrap":"Loop"})"), "curves/Blink.curve.json");
  ASSERT_EQ(c.keys.size(), 2u);
  // The word "step" in the file becomes the infinite slope, as JSON has no number for it.
  EXPECT_TRUE(std::isinf(c.keys[0].outTangent));
  EXPECT_FLOAT_EQ(c.keys[1].inWeight, 0.5f);
  EXPECT_EQ(c.postWrap, CurveWrap::Loop);
  // 1.5 loops to 0.5, between a stepped key and the next, so the left value 0 holds.
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 0);  // looped back into the step

  // Each text breaks one rule, and the message must name the key or word at fault. Equal key times
  // count as an error, not just decreasing ones.
  const std::pair<const char*, const char*> bad[] = {
      {R"([1, 2])", "expected an object"},
      {R"({"keys":[{"time":0}]})", "keys[0]: a key needs \"time\" and \"value\""},
      {R"({"keys":[{"time":1,"value":0},{"time":1,"value":2}]})", "keys[1]: key times must increase"},
      {R"({"keys":[{"time":0,"value":0,"in":"flat"}]})", "in: expected a number or \"step\""},
      {R"({"keys":[{"time":0,"value":0,"outWeight":2}]})", "weights must lie in 0..1"},
      {R"({"keys":[{"time":0,"value":0,"slope":1}]})", "unknown key 'slope'"},
      {R"({"keys":[],"postWrap":"Bounce"})", "unknown value 'Bounce'"},
      {R"({"keys":[],"wrap":"Loop"})", "unknown key 'wrap'"},
  };
  for (const auto& [text, message] : bad) {
    try {
      Curve::FromJson(Json::parse(text), "curves/Bad.curve.json");
      ADD_FAILURE() << "accepted " << text;
    } catch (const LoadError& e) {
      std::string m = e.what();
      // The name passed to FromJson must appear in the message, so that a broken file can be
      // found.
      EXPECT_NE(m.find("curves/Bad.curve.json"), std::string::npos) << m;
      EXPECT_NE(m.find(message), std::string::npos) << m << " / wanted " << message;
    }
  }

  // As fields of a scene object, written back the same way.
  auto t = SceneFile::Parse(R"({"objects":[{"name":"Tweens","components":[{"type":"CurveTestTypes::Holder",
      "curve":{"keys":[{"time":0,"value":0,"in":0,"out":3},{"time":1,"value":1}],"preWrap":"PingPong"},
      "curves":[{"keys":[{"time":0,"value":1}]},{"keys":[]}]}]}]})",
                            "scenes/Tweens.json");
  auto* h = t->Root()->GetComponent<CurveTestTypes::Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_FLOAT_EQ(h->curve.keys[0].outTangent, 3);
  EXPECT_EQ(h->curve.preWrap, CurveWrap::PingPong);
  ASSERT_EQ(h->curves.size(), 2u);
  // The list's first curve has a single key, so even a time far beyond it gives 1.
  EXPECT_FLOAT_EQ(h->curves[0].Evaluate(9), 1);
  WriteContext w;
  Json back = FieldTraits<Curve>::Write(c, w);
  // The infinite slope must go back out as the word, or the file could not be read again.
  EXPECT_EQ(back["keys"][0]["out"], "step");
  EXPECT_EQ(back["postWrap"], "Loop");
  Curve again = Curve::FromJson(back, "again");
  EXPECT_FLOAT_EQ(again.Evaluate(0.6f), c.Evaluate(0.6f));
  EXPECT_FLOAT_EQ(again.keys[1].inWeight, 0.5f);
}

TEST(CurveTest, LoadsCurveAssets) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "pello-curve-test";
  fs::create_directories(dir / "curves");
  std::ofstream(dir / "curves" / "Ease.curve.json") << R"({"keys":[{"time":0,"value":0},{"time":1,"value":1}]})";
  // Its key times run backwards, which the reader rejects.
  std::ofstream(dir / "curves" / "Broken.curve.json") << R"({"keys":[{"time":1,"value":0},{"time":0,"value":1}]})";
  // The roots are global, so they are saved here and put back before the first ASSERT, which could
  // leave the test early and strand later tests on the temporary folder.
  auto roots = Assets::Roots();
  Assets::SetRoots({dir});
  auto ease = Assets::Load<Curve>("curves/Ease");
  auto broken = Assets::Load<Curve>("curves/Broken", false);
  Assets::SetRoots(roots);
  fs::remove_all(dir);
  ASSERT_NE(ease, nullptr);
  EXPECT_NEAR(ease->Evaluate(0.25f), 0.15625f, 1e-5f);
  // A curve that can't be read comes back as null here and does not throw, unlike a direct
  // FromJson.
  EXPECT_EQ(broken, nullptr);
}

}  // namespace
}  // namespace engine
