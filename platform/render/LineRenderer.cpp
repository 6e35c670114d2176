/*
 * Turns a list of points into a wide, coloured strip on screen. Draw measures the line in world
 * units, gives each point a width and colour by its share of that length, and passes the
 * screen-space points to PolylineMesh. WorldPoint is the one place where useWorldSpace is applied,
 * so the bounds and the drawing agree on where the line lies.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/render/PolylineMesh.h"
#include "platform/render/SdlConvert.h"

namespace engine {

void LineRenderer::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("positions", &LineRenderer::positions)
      .Add("useWorldSpace", &LineRenderer::useWorldSpace)
      .Add("loop", &LineRenderer::loop)
      .Add("startWidth", &LineRenderer::startWidth)
      .Add("endWidth", &LineRenderer::endWidth)
      .Add("startColor", &LineRenderer::startColor)
      .Add("endColor", &LineRenderer::endColor)
      .Add("colorGradient", &LineRenderer::colorGradient)
      .Add("capVertices", &LineRenderer::capVertices);
}

void LineRenderer::SetPosition(int i, Vec3 p) {
  if (i < 0 || i >= PositionCount()) {
    Log::Error("LineRenderer::SetPosition: index " + std::to_string(i) + " outside 0.." +
               std::to_string(PositionCount() - 1));
    return;
  }
  positions[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
  if (i < 0 || i >= PositionCount()) return {};
  return positions[static_cast<size_t>(i)];
}

// The two-colour blend clamps t itself; the gradient receives it as given.
Color LineRenderer::ColorAt(float t) const {
  return colorGradient.Empty() ? Color::Lerp(startColor, endColor, Clamp01(t)) : colorGradient.Evaluate(t);
}

Vec2 LineRenderer::WorldPoint(size_t i) const {
  Vec2 p = positions[i].xy();
  return useWorldSpace ? p : object()->LocalToWorld().Apply(p);
}

bool LineRenderer::WorldBounds(Rect& out) const {
  if (positions.size() < 2) return false;
  Vec2 lo = WorldPoint(0), hi = lo;
  for (size_t i = 1; i < positions.size(); ++i) {
    Vec2 p = WorldPoint(i);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Half the greater width is added on each side: widths 0.1 and 0.4 pad by 0.2. The absolute
  // value keeps a negative width from shrinking the box.
  float pad = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
  out = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
  return true;
}

void LineRenderer::Draw(const RenderContext& ctx) {
  size_t n = positions.size();
  if (n < 2) return;
  // Width and colour follow the distance along the line.
  float total = 0;
  std::vector<float> along(n, 0.f);
  // Running distance up to each point: points at x = 0, 3 and 4 give 0, 3, 4, hence fractions 0,
  // 0.75 and 1.
  for (size_t i = 1; i < n; ++i) along[i] = total += Vec2::Distance(WorldPoint(i - 1), WorldPoint(i));
  scratch_.clear();
  for (size_t i = 0; i < n; ++i) {
    // When all points coincide the length is zero, so the index supplies the fraction instead of a
    // division by zero.
    float t = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
    scratch_.push_back({ctx.worldToScreen.Apply(WorldPoint(i)), Lerp(startWidth, endWidth, t) * ctx.pixelsPerUnit,
                        ToSdlColor(ColorAt(t))});
  }
  mesh_->Build(scratch_, capVertices, loop);
  mesh_->Draw(ctx.renderer, ToSdlBlend(ctx.Blend(blend)));
}

ENGINE_REGISTER_COMPONENT(engine::LineRenderer)

LineRenderer::LineRenderer() : mesh_(std::make_unique<PolylineMesh>()) {}
// Defined here because unique_ptr needs the complete PolylineMesh to delete it, and the header
// only declares it.
LineRenderer::~LineRenderer() = default;

}  // namespace engine
