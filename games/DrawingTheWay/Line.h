#pragma once
// One drawn line: the points of the finger's stroke (at least 0.1 apart),
// the renderer that draws them and, once the finger lets go, a solid band
// along them for the ball to roll on (LineBand). The body is kinematic, so
// the physics also tells a crater when a line lies over it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class LineRenderer;
class PolygonCollider;
class RigidBody;
}  // namespace engine

namespace DrawingTheWay {

class DrawingController;

class Line : public engine::Component {
 public:
  static constexpr float kMinStep = 0.1f;  // a new point is at least this far from the last

  engine::Ref<engine::RigidBody> _rb;
  engine::Ref<engine::PolygonCollider> _col;
  engine::Ref<engine::LineRenderer> _stroke;
  engine::Ref<DrawingController> Surface;  // the owning drawing surface, set when the line is created
  std::vector<engine::Vec2> _points;  // world positions
  float _mergeTolerance = 0.03f;       // points this close to a straight run share one segment
  static void Fields(engine::FieldList& f);

  void Awake() override;
  // The finger is at mousePos (world): the first call starts the line, later
  // ones add a point once the finger has moved more than kMinStep.
  void UpdateLine(engine::Vec2 mousePos);
  // Adds the point while the budget lasts; returns whether it was added.
  bool SetPoint(engine::Vec2 point);
  // The band along the stroke; a line of one point gets a dot.
  void SetCollider();
  int PointsCount() const { return static_cast<int>(_points.size()); }
};

}  // namespace DrawingTheWay
