#pragma once
// The aiming guide: while the child pulls a marble, it walks the shot forward
// in physics steps with the marble's drag, bends it where it meets a wall
// (found with a circle cast from the marble) and ends it at the first marble or
// the hole in the way; then it draws the path as a first line plus one line
// (with its outline) per bounce. The walk is bounded by a step budget.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Template.h"

namespace engine {
class LineRenderer;
class RigidBody;
}  // namespace engine

namespace Marbles {

class Marble;

class TrajectorySimulation : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> _lineRenderer;        // the first segment
  engine::Ref<engine::LineRenderer> _borderLineRenderer;  // its outline
  int _maxIterations = 10000;
  int _maxSegmentCount = 300;
  float _segmentStepModulo = 10;
  engine::LayerMask _bounceLayerMask = engine::kAllLayers;
  engine::Asset<engine::Template> _lineTemplate, _borderLineTemplate;
  static void Fields(engine::FieldList& f);

  void Start() override;

  bool Enabled() const;
  void SetEnabled(bool show);
  void SimulatePath(engine::RigidBody* marble, engine::Vec2 forceDirection);
  void Draw(const std::vector<engine::Vec3>& points);

  // What the last walk found (tests, dumps).
  int NumSegments() const { return _numSegments; }
  bool HasBounced() const { return _hasBounced; }
  const std::vector<engine::Vec3>& Segments() const { return _segments; }
  const std::vector<engine::Vec3>& BouncePoints() const { return _bouncePoints; }
  const std::vector<engine::Vec3>& LastPath() const { return _path; }
  size_t ExtraLineCount() const { return _bounceLines.size(); }

 private:
  engine::Vec2 CheckBounce(engine::RigidBody* marble, engine::Vec3 position, engine::Vec3 velocity);
  void RemoveExtraSegments();

  std::vector<engine::Vec3> _segments;
  int _numSegments = 0;
  bool _hasBounced = false;
  engine::Vec3 _bounceVel;
  std::vector<engine::Ref<engine::LineRenderer>> _bounceLines, _bounceBorderLines;
  std::vector<engine::Vec3> _bouncePoints;
  engine::Ref<Marble> _fromMarble;
  std::vector<engine::Vec3> _path;
  std::vector<engine::Rect> _wallBoxes, _stopBoxes;
};

}  // namespace Marbles
