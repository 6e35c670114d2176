/*
 * Feeds simulated finger strokes to the reducer, which boils them down to a start, corners and an
 * end, and matches the directions of the resulting edges against the accepted ways of drawing each
 * shape. The helpers go from corners to a tour, to per-frame finger positions, to reduced points.
 * Further cases cover strokes that are no shape, the press and release order, and angle arithmetic
 * on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameframe/stroke/StrokeMatch.h"
#include "gameframe/stroke/StrokeReducer.h"
#include "tests/gameframe/stroke/StrokeRecording.h"

namespace {

using engine::Vec2;
using namespace strokes;

struct Shape {
  const char* name;
  std::vector<Vec2> corners;
};

// Edges must be longer than the 1.42 that corners need between them: 2.4 for the square, 2.6 for
// the triangle and about 2.57 for the star. The centres differ, but only directions are compared,
// so position does not count.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> s = {
      {"square", Square(2.4f, {0.3f, -0.2f})},
      {"triangle", Triangle(2.6f, {-0.5f, 0.4f})},
      {"star", Star(1.35f, {1.f, 0.f})},
  };
  return s;
}

// Which shape's accepted lists the drawn angles match first, or "none".
std::string Recognise(const std::vector<Vec2>& points, float tolerance = 30) {
  // A square has 8 accepted lists (4 starting corners, 2 directions), and a stroke must have as
  // many edges as a list to match it. The tolerance is in degrees for each edge.
  auto drawn = StrokeMatch::EdgeAngles(points);
  for (const Shape& s : Shapes())
    if (StrokeMatch::FirstMatch(AllTours(s.corners), drawn, tolerance) >= 0) return s.name;
  return "none";
}

TEST(StrokeReducerTest, EveryShapeFromEveryCornerInBothDirectionsAtEverySpeedIsRecognised) {
  // 0.01 units a frame closes chunks by frame count (21 frames), the others by length.
  const float speeds[] = {0.01f, 0.05f, 0.3f};
  const float shakes[] = {0.f, 0.05f};
  for (const Shape& s : Shapes())
    for (int start = 0; start < static_cast<int>(s.corners.size()); ++start)
      for (bool forward : {true, false})
        for (float speed : speeds)
          for (float shake : shakes) {
            // The seed depends on the starting corner, so the wobble begins at a different phase
            // for each corner yet repeats from run to run.
            auto points = Reduce(Walk(Tour(s.corners, start, forward), speed, shake, static_cast<uint32_t>(start + 7)));
            std::string what = std::string(s.name) + " from corner " + std::to_string(start) +
                               (forward ? " forwards" : " backwards") + " at " + std::to_string(speed) +
                               (shake > 0 ? " shaky" : "");
            // The tour returns to its first corner, which is counted again as the end: a square
            // gives 5 points.
            EXPECT_EQ(points.size(), s.corners.size() + 1) << what;
            EXPECT_EQ(Recognise(points), s.name) << what;
          }
}

TEST(StrokeReducerTest, StrokesThatAreNoShape) {
  struct Case {
    const char* name;
    std::vector<Vec2> finger;
    size_t points;  // 0: not checked
  };
  // The numbers sit close to the limits. The last bend has its corner 1 unit from the start and
  // its end about 1.414 away, both under 1.42; the gentle bend turns by about 19.9 degrees.
  const Case cases[] = {
      {"a circle turns too often for any polygon", Walk(Circle(1.2f), 0.05f), 0},
      {"a square too small for corners 1.42 apart", Walk(Tour(Square(1.0f), 0, true), 0.05f), 0},
      {"a straight line is two points", Walk({{-2, 0}, {2, 0.1f}}, 0.05f), 2},
      {"a bend of 20 degrees makes no corner", Walk({{-2, 0}, {0, 0}, {1.88f, 0.68f}}, 0.05f), 2},
      {"a sharp turn inside 1.42 of the start makes none", Walk({{0, 0}, {1, 0}, {1, -1}}, 0.05f), 2},
      {"a tap is two points at the same place", {{1, 1}}, 2},
  };
  for (const Case& c : cases) {
    auto points = Reduce(c.finger);
    if (c.points) {
      EXPECT_EQ(points.size(), c.points) << c.name;
    }
    EXPECT_EQ(Recognise(points), "none") << c.name;
  }
}

TEST(StrokeReducerTest, ACornerIsReportedWhenItIsMadeAndTheStrokeEndsOnlyOnce) {
  StrokeReducer r;
  auto finger = Walk(Tour(Square(2.4f), 0, true), 0.05f);
  r.Begin(finger.front());
  int corners = 0;
  for (size_t i = 1; i < finger.size(); ++i) corners += r.Follow(finger[i]) ? 1 : 0;
  // The fourth corner is the starting point, which the release adds and Follow does not report:
  // start, 3 corners and end make 5.
  EXPECT_EQ(corners, 3);
  r.End(finger.back());
  r.End(finger.back());  // a second release adds nothing
  EXPECT_EQ(r.Points().size(), 5u);
  EXPECT_FALSE(r.Drawing());
  StrokeReducer idle;
  idle.End({1, 1});  // a release with no press
  EXPECT_TRUE(idle.Points().empty());
}

TEST(StrokeMatchTest, DirectionsAndTheirDifferencesWrapOnTheCircle) {
  EXPECT_FLOAT_EQ(StrokeMatch::DirectionAngle({0, 0}, {1, 0}), 0);
  EXPECT_FLOAT_EQ(StrokeMatch::DirectionAngle({0, 0}, {0, 1}), 90);
  EXPECT_FLOAT_EQ(StrokeMatch::DirectionAngle({0, 0}, {-1, 0}), 180);
  EXPECT_FLOAT_EQ(StrokeMatch::DirectionAngle({0, 0}, {0, -1}), -90);
  struct Case {
    float a, b, diff;
  };
  // A plain subtraction of 180 and -179 gives 359; the short way round is 1.
  for (Case c : {Case{180, -179, 1}, Case{-170, 170, 20}, Case{10, -10, 20}, Case{0, 180, 180}, Case{90, -90, 180},
                 Case{45, 45, 0}})
    EXPECT_NEAR(StrokeMatch::AngleDifference(c.a, c.b), c.diff, 1e-4f) << c.a << " vs " << c.b;
  // A leftward edge drifting to -179 still matches an expected 180.
  EXPECT_TRUE(StrokeMatch::Matches({180, 90}, {-179, 95}, 10));
  // The second edge is off by 11 degrees, just over the tolerance, and one bad edge rejects the
  // whole list.
  EXPECT_FALSE(StrokeMatch::Matches({180, 90}, {-179, 101}, 10));
  EXPECT_FALSE(StrokeMatch::Matches({180}, {-179, 95}, 10)) << "lengths differ";
  EXPECT_FALSE(StrokeMatch::Matches({}, {}, 10)) << "an empty list matches nothing";
  // -178 is 2 degrees from 180, so the lists at 1 and 2 both fit and the lower index is returned.
  EXPECT_EQ(StrokeMatch::FirstMatch({{0}, {180}, {180}}, {-178}, 5), 1);
  EXPECT_TRUE(StrokeMatch::EdgeAngles({{1, 1}}).empty());
}

}  // namespace
