#pragma once
// A ribbon left behind a moving object. While emitting, the object's world
// position is recorded whenever it has moved minVertexDistance; each point
// lives `time` seconds of game time. The newest end has startWidth and the
// gradient's colour at 0, the oldest fades towards endWidth and colour at 1.
#include <deque>
#include <memory>
#include <vector>

#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace engine {

class PolylineMesh;
struct PolylinePoint;

class TrailRenderer : public Renderer {
 public:
  // Out of line: the mesh is of the render module's SDL-side types.
  TrailRenderer();
  ~TrailRenderer() override;
  float time = 1;  // seconds a point lives
  bool emitting = true;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f, endWidth = 0;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  Gradient colorGradient;  // non-empty: replaces the two colours
  int capVertices = 0;
  static void Fields(FieldList& f);

  // Forgets every point: the trail starts again from where the object is.
  void Clear();
  int PositionCount() const { return static_cast<int>(points_.size()); }
  Vec2 GetPosition(int i) const { return points_[static_cast<size_t>(i)].pos; }  // oldest first
  Color ColorAt(float t) const;

  // Records the object's position and drops points older than `time` (after
  // every frame's movement, so a trail moved where it was made starts there).
  void Record();
  void LateUpdate() override;
  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;

 private:
  struct Point {
    Vec2 pos;
    double born;
  };
  std::deque<Point> points_;
  std::unique_ptr<PolylineMesh> mesh_;
  std::vector<PolylinePoint> scratch_;
};

}  // namespace engine
