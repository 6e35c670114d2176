#pragma once
// A wide polyline through `positions`: in world units, or in the object's own
// space when useWorldSpace is off. Width runs from startWidth to endWidth and
// colour from startColor to endColor along its length; a non-empty
// colorGradient replaces the two colours.
#include <memory>
#include <vector>

#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace engine {

class PolylineMesh;
struct PolylinePoint;

class LineRenderer : public Renderer {
 public:
  // Out of line: the mesh is of the render module's SDL-side types.
  LineRenderer();
  ~LineRenderer() override;
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  Gradient colorGradient;
  int capVertices = 0;  // > 0: round ends made of this many segments
  static void Fields(FieldList& f);

  int PositionCount() const { return static_cast<int>(positions.size()); }
  // Grows with points at the origin or drops points from the end.
  void SetPositionCount(int n) { positions.resize(n > 0 ? static_cast<size_t>(n) : 0); }
  void SetPosition(int i, Vec3 p);
  Vec3 GetPosition(int i) const;
  void SetPositions(std::vector<Vec3> p) { positions = std::move(p); }
  void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
  void SetColors(Color start, Color end) { startColor = start, endColor = end, colorGradient.keys.clear(); }
  // Colour at a fraction 0..1 of the length.
  Color ColorAt(float t) const;

  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;

 private:
  Vec2 WorldPoint(size_t i) const;
  std::unique_ptr<PolylineMesh> mesh_;
  std::vector<PolylinePoint> scratch_;
};

}  // namespace engine
