/*
 * Builds a triangle mesh from a polyline and draws it. Build first filters its input into pts_,
 * then finds one direction per segment, then emits two vertices per kept point, one on each side
 * of the line, and joins consecutive pairs into quads. Round ends are added last as fans in the
 * same arrays. Draw sends whatever the last Build left, either to the software canvas or to SDL.
 */
#include "platform/render/PolylineMesh.h"

#include <cmath>

#include "platform/render/SoftCanvas.h"

namespace engine {
namespace {
SDL_Vertex Vertex(Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; }
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
}  // namespace

void PolylineMesh::Build(const std::vector<PolylinePoint>& points, int capSegments, bool loop) {
  vertices_.clear();
  indices_.clear();
  pts_.clear();
  for (const PolylinePoint& p : points) {
    if (!IsFinite(p.pos.x) || !IsFinite(p.pos.y)) continue;
    // Distance is measured from the last kept point, so a run of tiny steps still yields a point
    // once it adds up to 0.1 pixel (0.01 squared).
    if (pts_.empty() || (p.pos - pts_.back().pos).SqrLength() > 0.01f) pts_.push_back(p);
  }
  if (loop && pts_.size() > 2 && (pts_.front().pos - pts_.back().pos).SqrLength() > 0.01f) pts_.push_back(pts_.front());
  size_t n = pts_.size();
  if (n < 2) return;
  // A closed loop holds at least three distinct points plus the repeated first, hence n > 3. Both
  // ends of the strip then use the last and first directions, so their edges meet at the seam.
  bool closed = loop && n > 3;

  // Direction of each segment.
  std::vector<Vec2> dir(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) dir[i] = (pts_[i + 1].pos - pts_[i].pos).Normalized();

  for (size_t i = 0; i < n; ++i) {
    const PolylinePoint& p = pts_[i];
    float hw = std::max(p.width, 0.f) * 0.5f;
    Vec2 before = i > 0 ? dir[i - 1] : (closed ? dir[n - 2] : dir[0]);
    Vec2 after = i + 1 < n ? dir[i] : (closed ? dir[0] : dir[n - 2]);
    Vec2 nb = Perp(before), na = Perp(after);
    Vec2 miter = (nb + na).Normalized();
    float cosHalf = Vec2::Dot(miter, na);
    Vec2 offset;
    if (miter.SqrLength() < 0.5f || cosHalf < 0.5f) {
      // A turn sharper than 120 degrees: a plain offset along the outgoing normal
      // keeps the strip from shooting out; the gap closes under the next segment.
      offset = na * hw;
    } else {
      // Dividing by the cosine keeps the edges hw from the centre line: a 90 degree turn gives hw
      // / 0.707, about 1.41 hw. The 0.5 limit above caps this at 2 hw.
      offset = miter * (hw / cosHalf);
    }
    vertices_.push_back(Vertex(p.pos + offset, p.color));
    vertices_.push_back(Vertex(p.pos - offset, p.color));
    if (i > 0) {
      int a = static_cast<int>(2 * (i - 1));
      // The previous pair is a, a + 1 and the current one a + 2, a + 3; two triangles fill the
      // quad between them.
      indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  if (capSegments > 0 && !closed) {
    AddCap(pts_.front().pos, -dir.front(), std::max(pts_.front().width, 0.f) * 0.5f, pts_.front().color, capSegments);
    AddCap(pts_.back().pos, dir.back(), std::max(pts_.back().width, 0.f) * 0.5f, pts_.back().color, capSegments);
  }
}

// The fan has segments + 1 rim vertices after its centre, so the rim vertex of step s has index
// centre + s + 1. With 4 segments the rim lies at 0, 45, 90, 135 and 180 degrees.
void PolylineMesh::AddCap(Vec2 c, Vec2 out, float hw, SDL_Color color, int segments) {
  if (hw < 0.25f) return;
  // A half disc from one side of the end to the other, through `out`.
  int centre = static_cast<int>(vertices_.size());
  vertices_.push_back(Vertex(c, color));
  Vec2 side = Perp(out);
  for (int s = 0; s <= segments; ++s) {
    float a = 3.14159265f * static_cast<float>(s) / static_cast<float>(segments);
    Vec2 d = side * std::cos(a) + out * std::sin(a);
    vertices_.push_back(Vertex(c + d * hw, color));
    if (s > 0) indices_.insert(indices_.end(), {centre, centre + s, centre + s + 1});
  }
}

void PolylineMesh::Draw(SDL_Renderer* r, SDL_BlendMode blend) const {
  if (indices_.empty()) return;
  if (SoftCanvas* soft = SoftCanvas::For(r)) {
    soft->Triangles(vertices_.data(), indices_.data(), static_cast<int>(indices_.size()), blend);
    return;
  }
  SDL_SetRenderDrawBlendMode(r, blend);
  SDL_RenderGeometry(r, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace engine
