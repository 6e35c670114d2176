#pragma once
// A circle; its radius grows with the larger of the object's two world scales.
#include "platform/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  static void Fields(FieldList& f);
  // The radius in world units.
  float WorldRadius() const;

 protected:
  void BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const override;
  void HashShape(std::size_t& h) const override;
};

}  // namespace engine
