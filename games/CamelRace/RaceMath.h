#pragma once
// The camel race's timing and stock rules. No state, no engine objects.
namespace CamelRace::RaceMath {

// The arrow's angle in degrees at clock time t: a triangle wave between
// -maxAngle and +maxAngle, a full swing there and back in 4 * maxAngle / velocity s.
float ArrowAngle(float t, float maxAngle, float velocity);

// The time after `from` at which the arrow next points at `angle` (degrees,
// inside the swing); the tests and the tutorial use it to time a throw.
float NextTimeAt(float from, float angle, float maxAngle, float velocity);

// A bobbing obstacle's height above its start at clock time t: a triangle
// wave between 0 and range.
float Bob(float t, float range, float velocity);

// Whether stock child `index` of `count` shows a ball while `reserved` are in
// stock: throws hide from the first child onward, refills show them back from
// the last hidden, so the shown ones are always the last `reserved`.
bool StockShows(int index, int count, int reserved);

}  // namespace CamelRace::RaceMath
