#pragma once
// A rounded box: a vertical capsule of size (w, h) has caps of radius w / 2 at
// the ends of its height; a horizontal one has caps of radius h / 2 at the
// ends of its width. When the long side is not longer than the short one it is
// a circle across the shorter side.
#include "platform/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
 public:
  Vec2 size{0.5f, 1};
  CapsuleDirection direction = CapsuleDirection::Vertical;
  static void Fields(FieldList& f);

 protected:
  void BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const override;
  void HashShape(std::size_t& h) const override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CapsuleDirection, "Vertical", "Horizontal")
