/*
 * Turns the outlines into convex pieces in host space. BuildPieces transforms a path, turns it
 * counter-clockwise, and passes it on whole when ConvexSmall agrees or as triangles otherwise.
 * HashShape folds the untransformed paths into a hash.
 */
#include "platform/physics/PolygonCollider.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/physics/Triangulator.h"

namespace engine {

namespace {
// Convex and at most 8 points: one piece is enough.
bool ConvexSmall(const std::vector<Vec2>& pts) {
  if (pts.size() < 3 || pts.size() > 8) return false;
  for (size_t i = 0; i < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
    // Expects counter-clockwise points. Each turn must be clearly to the left: in a unit square it
    // is 1, while a point on a straight edge or a repeated point gives 0 and sends the path to the
    // triangulator.
    if (Vec2::Cross(b - a, c - b) <= 1e-7f) return false;
  }
  return true;
}
}  // namespace

void PolygonCollider::Fields(FieldList& f) {
  Collider::Fields(f);
  f.Add("paths", &PolygonCollider::paths);
}

void PolygonCollider::SetPathCount(int n) { paths.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

const std::vector<Vec2>& PolygonCollider::GetPath(int i) const {
  static const std::vector<Vec2> none;
  return i >= 0 && static_cast<size_t>(i) < paths.size() ? paths[static_cast<size_t>(i)] : none;
}

void PolygonCollider::SetPath(int i, std::vector<Vec2> points) {
  if (i < 0) {
    Log::Error("PolygonCollider: path index " + std::to_string(i) + " out of range");
    return;
  }
  // Paths in the gap stay empty: setting index 3 when there is one path leaves 1 and 2 without
  // points.
  if (static_cast<size_t>(i) >= paths.size()) paths.resize(static_cast<size_t>(i) + 1);
  paths[static_cast<size_t>(i)] = std::move(points);
}

void PolygonCollider::BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const {
  for (const auto& path : paths) {
    std::vector<Vec2> pts;
    pts.reserve(path.size());
    for (Vec2 p : path) pts.push_back(toHost.Apply(p + offset));
    // Checked after toHost, because a mirroring transform reverses the winding.
    if (Triangulator::SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (ConvexSmall(pts)) {
      ColliderPiece piece;
      piece.points = std::move(pts);
      out.push_back(std::move(piece));
      continue;
    }
    for (const auto& t : Triangulator::Triangulate(pts)) {
      ColliderPiece piece;
      piece.points = {t[0], t[1], t[2]};
      out.push_back(std::move(piece));
    }
  }
}

void PolygonCollider::HashShape(std::size_t& h) const {
  Mix(h, static_cast<float>(paths.size()));
  for (const auto& path : paths) {
    // The count goes in before the points, so moving a point from one path to the next changes
    // what is hashed.
    Mix(h, static_cast<float>(path.size()));
    for (Vec2 p : path) {
      Mix(h, p.x);
      Mix(h, p.y);
    }
  }
}

ENGINE_REGISTER_COMPONENT(engine::PolygonCollider)

}  // namespace engine
