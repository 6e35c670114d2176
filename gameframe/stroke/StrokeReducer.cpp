/*
 * Reduces a finger's path to its start, its corners and its end. Begin opens a stroke, Follow
 * gathers small steps into chunks and compares each chunk's direction with the run so far, and End
 * closes it; Follow and End do nothing outside a stroke.
 */
#include "gameframe/stroke/StrokeReducer.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

float StrokeReducer::UnsignedAngle(Vec2 a, Vec2 b) {
  double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y), lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
  double den = la * lb;
  if (den < 1e-15) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  double c = std::clamp((double(a.x) * b.x + double(a.y) * b.y) / den, -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

void StrokeReducer::ResetChunks() {
  firstSegment_ = newSegment_ = prevSegment_ = Vec2{};
  firstSegmentDone_ = false;
  newSegmentCount_ = 0;
  distance_ = 0;
}

void StrokeReducer::Clear() {
  points_.clear();
  drawing_ = false;
  ResetChunks();
}

void StrokeReducer::Begin(Vec2 p) {
  Clear();
  drawing_ = true;
  points_.push_back(p);
  prevPos_ = p;
}

bool StrokeReducer::NewSegmentOk(Vec2 finger) const {
  // Close to the last kept point any direction passes, so jitter there adds no corner.
  if (!points_.empty() && Vec2::Distance(finger, points_.back()) < settings_.minPointDistance) return true;
  return UnsignedAngle(firstSegment_, newSegment_) < settings_.maxAngleVariance &&
         UnsignedAngle(prevSegment_, newSegment_) < settings_.maxAngleVariance;
}

bool StrokeReducer::Follow(Vec2 p) {
  if (!drawing_) return false;
  bool corner = false;
  ++newSegmentCount_;
  Vec2 step = p - prevPos_;
  newSegment_ = newSegment_ + step;
  distance_ += step.Length();
  // Both limits are strict: with segCount 4, the fifth step closes the chunk.
  if (newSegmentCount_ > settings_.segCount || distance_ > settings_.segmentDistance) {
    if (!firstSegmentDone_) {
      // The first chunk after a start or corner only sets the reference direction.
      firstSegment_ = prevSegment_ = newSegment_;
      firstSegmentDone_ = true;
    } else if (NewSegmentOk(p)) {
      firstSegment_ = firstSegment_ + newSegment_;
      prevSegment_ = newSegment_;
    } else {
      // The corner is put at the finger's present place, where the deviating chunk ends.
      points_.push_back(p);
      firstSegment_ = prevSegment_ = Vec2{};
      firstSegmentDone_ = false;
      corner = true;
    }
    newSegment_ = Vec2{};
    newSegmentCount_ = 0;
    distance_ = 0;
  }
  prevPos_ = p;
  return corner;
}

void StrokeReducer::End(Vec2 p) {
  if (!drawing_) return;
  drawing_ = false;
  points_.push_back(p);
}
