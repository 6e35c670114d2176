#pragma once
// Follows the child's finger while the shapes game lets it trace: any press
// on the screen starts a stroke, drawn as two trails (line and outline); the
// stroke is reduced to its corners as it goes (each gets two markers, a line
// pair and a tick), and the release hands the corner polyline to the
// controller. The finished stroke stays on screen for a second, during which
// the drawer ignores touches; then it clears and, if the controller still
// waits for the child, listens again.
#include <vector>

#include "gameframe/stroke/StrokeReducer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/TrailRenderer.h"

namespace Shapes {

class Controller;

class ShapeDrawer : public engine::Component {
 public:
  static inline engine::Ref<Controller> _controller;

  engine::Ref<engine::TrailRenderer> _trail, _trail2;
  engine::Ref<engine::Object> pointsParent, pointsParent2;
  engine::Ref<engine::Object> pointTemplate, pointTemplate2;
  engine::Ref<engine::Object> linesParent;
  engine::Ref<engine::Object> lineTemplate, lineTemplate2;
  bool _drawing = false;
  bool _disabled = true;
  int _segCount = 20;
  float _maxAngleVariance = 30;
  float _segmentDistance = 0.42f;
  float _minPointDistance = 1.42f;
  bool traceStarted = false;
  std::vector<engine::Asset<engine::AudioClip>> pointSounds;
  int _strokes = 0;  // strokes handed to the controller
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;

  void StartDrawing();
  void Enable() { _disabled = false; }
  void Disable();
  void ClearPoints();
  void CreatePoint(engine::Vec2 pos);
  void CreateSegment(engine::Vec2 from, engine::Vec2 to);
  const std::vector<engine::Vec2>& Points() const { return _reducer.Points(); }
  static engine::Vec2 GetMousePosition();

 private:
  void StartStroke(engine::Vec2 p);
  void FollowStroke(engine::Vec2 p);
  void EndStroke(engine::Vec2 p);
  void RenewTrail(engine::Ref<engine::TrailRenderer>& trail, engine::Vec2 p);
  void ShowContainers(bool show);
  StrokeReducer _reducer;
  std::vector<engine::Vec2> _points;  // the polyline as markers were made for it
  int _generation = 0;  // Disable voids the re-enable of a stroke's last second
};

}  // namespace Shapes
