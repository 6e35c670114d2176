#pragma once
// One or more closed outlines (paths), each filled; concave outlines are cut
// into triangles. Points are in the object's space, moved by `offset`.
#include "platform/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  std::vector<std::vector<Vec2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  static void Fields(FieldList& f);

  int PathCount() const { return static_cast<int>(paths.size()); }
  void SetPathCount(int n);
  const std::vector<Vec2>& GetPath(int i) const;
  void SetPath(int i, std::vector<Vec2> points);  // grows the path list when needed

 protected:
  void BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const override;
  void HashShape(std::size_t& h) const override;
};

}  // namespace engine
