#pragma once
// The solid band of a drawn line. No state, no engine objects.
// A stroke arrives as many points about 0.1 apart; the band merges the points
// that lie within `tolerance` of a straight run into one segment, then gives
// every segment a rectangle reaching `halfWidth` to each side, across the
// segment (so a stroke carries the same thickness at every angle), and every
// joint and end a round cap, so the ball rolls over bends without a gap. Each
// piece is convex with at most eight corners: one physics fixture.
#include <vector>

#include "platform/core/Math.h"

namespace DrawingTheWay::LineBand {

using engine::Vec2;

// Keeps the first and last point and those needed so that no dropped point is
// further than `tolerance` from the segment that replaces it.
std::vector<Vec2> Simplify(const std::vector<Vec2>& points, float tolerance);

// Convex outlines, counter-clockwise: a cap (octagon inside the circle of
// `halfWidth`) at every kept point and a rectangle along every segment. A
// single point gives one cap (a dot); no points give nothing.
std::vector<std::vector<Vec2>> Band(const std::vector<Vec2>& points, float halfWidth, float tolerance = 0.03f);

// Length of the polyline.
float Length(const std::vector<Vec2>& points);

}  // namespace DrawingTheWay::LineBand
