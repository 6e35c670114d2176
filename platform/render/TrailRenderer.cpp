/*
 * Keeps a time-stamped history of the object's positions and draws it as a tapering, colour-fading
 * strip. LateUpdate appends to and trims points_, oldest at the front; Draw and WorldBounds only
 * read it. While emitting, both also include the object's current position, so the strip reaches
 * the object between recorded points.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/PolylineMesh.h"
#include "platform/render/SdlConvert.h"
#include "platform/time/Time.h"

namespace engine {

void TrailRenderer::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("time", &TrailRenderer::time)
      .Add("emitting", &TrailRenderer::emitting)
      .Add("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Add("startWidth", &TrailRenderer::startWidth)
      .Add("endWidth", &TrailRenderer::endWidth)
      .Add("startColor", &TrailRenderer::startColor)
      .Add("endColor", &TrailRenderer::endColor)
      .Add("colorGradient", &TrailRenderer::colorGradient)
      .Add("capVertices", &TrailRenderer::capVertices);
}

void TrailRenderer::Clear() { points_.clear(); }

Color TrailRenderer::ColorAt(float t) const {
  // Only the two-colour blend clamps t; the gradient receives it as passed.
  return colorGradient.Empty() ? Color::Lerp(startColor, endColor, Clamp01(t)) : colorGradient.Evaluate(t);
}

void TrailRenderer::Record() {
  double now = Time::TimeSinceStart();
  while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
  // Old points are dropped before this test, so a trail that stops emitting still dies out.
  if (!emitting || time <= 0) return;
  Vec2 here = object()->Position2();
  // The lower limit keeps a resting object from adding a point each frame when minVertexDistance
  // is 0 or negative.
  float minD = std::max(minVertexDistance, 1e-4f);
  if (points_.empty() || (here - points_.back().pos).SqrLength() >= minD * minD) points_.push_back({here, now});
}

void TrailRenderer::LateUpdate() { Record(); }

bool TrailRenderer::WorldBounds(Rect& out) const {
  if (points_.empty() || time <= 0) return false;
  Vec2 head = object()->Position2();
  Vec2 lo = emitting ? head : points_.front().pos, hi = lo;
  for (const Point& p : points_) {
    lo = {std::min(lo.x, p.pos.x), std::min(lo.y, p.pos.y)};
    hi = {std::max(hi.x, p.pos.x), std::max(hi.y, p.pos.y)};
  }
  // Half the greater width covers the strip on either side of its points: widths 0.2 and 0 give
  // 0.1.
  float pad = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
  out = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
  return true;
}

void TrailRenderer::Draw(const RenderContext& ctx) {
  if (points_.empty() || time <= 0) return;
  double now = Time::TimeSinceStart();
  scratch_.clear();
  auto add = [&](Vec2 p, double born) {
    // A point 0.5 s old with time 2 has t = 0.25, so widths 0.2 to 0 give 0.15 units, then scaled
    // to pixels.
    float t = Clamp01(static_cast<float>((now - born) / time));
    scratch_.push_back({ctx.worldToScreen.Apply(p), Lerp(startWidth, endWidth, t) * ctx.pixelsPerUnit,
                        ToSdlColor(ColorAt(t))});
  };
  // Newest first, so that the strip starts at the object.
  if (emitting) add(object()->Position2(), now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->pos, it->born);
  mesh_->Build(scratch_, capVertices);
  mesh_->Draw(ctx.renderer, ToSdlBlend(ctx.Blend(blend)));
}

ENGINE_REGISTER_COMPONENT(engine::TrailRenderer)

TrailRenderer::TrailRenderer() : mesh_(std::make_unique<PolylineMesh>()) {}
// Defined here, where PolylineMesh is a complete type, as unique_ptr needs that to delete it.
TrailRenderer::~TrailRenderer() = default;

}  // namespace engine
