#pragma once
// A rectangle of `size` around `offset`, in the object's space.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};
  static void Fields(FieldList& f);

 protected:
  void BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const override;
  void HashShape(std::size_t& h) const override;
};

}  // namespace engine
