#pragma once
// Follows one finger stroke and keeps only its corners: the finger's path is
// summed into short chunks (closed after more than `segCount` frames or once
// longer than `segmentDistance`), and a chunk that turns `maxAngleVariance`
// degrees or more from the straight run since the last corner, or from the
// chunk before it, makes a corner where the finger is. No corner is made
// closer than `minPointDistance` to the previous one. The first and last
// points of the stroke are always kept. No engine state; unit-tested alone.
#include <vector>

#include "platform/core/Math.h"

class StrokeReducer {
 public:
  struct Settings {
    int segCount = 20;
    float maxAngleVariance = 30;    // degrees
    float segmentDistance = 0.42f;  // world units
    float minPointDistance = 1.42f;  // world units
  };

  StrokeReducer() = default;
  explicit StrokeReducer(Settings s) : settings_(s) {}

  // A press at p: forgets the last stroke and starts a new polyline at p.
  void Begin(engine::Vec2 p);
  // The finger at p this frame; true when p was added as a corner.
  bool Follow(engine::Vec2 p);
  // The release at p: the last point. Does nothing unless a stroke is under way.
  void End(engine::Vec2 p);
  void Clear();

  bool Drawing() const { return drawing_; }
  const std::vector<engine::Vec2>& Points() const { return points_; }
  const Settings& GetSettings() const { return settings_; }
  Settings& MutableSettings() { return settings_; }

  // Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
  static float UnsignedAngle(engine::Vec2 a, engine::Vec2 b);

 private:
  bool NewSegmentOk(engine::Vec2 finger) const;
  void ResetChunks();
  Settings settings_;
  std::vector<engine::Vec2> points_;
  engine::Vec2 firstSegment_{}, newSegment_{}, prevSegment_{}, prevPos_{};
  bool firstSegmentDone_ = false;
  bool drawing_ = false;
  int newSegmentCount_ = 0;
  float distance_ = 0;
};
