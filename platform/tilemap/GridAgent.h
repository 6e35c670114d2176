#pragma once
// Walks its object along the active grid graph (GridPathService) to a
// destination object at up to `maxSpeed` units a second, cell centre to cell
// centre, on every physics step. It plans again whenever the destination
// stands in another cell than the one planned for, and stands still while
// there is no destination or no way to it. A kinematic rigid body on the
// or dynamic rigid body on the object is moved by the physics (so triggers see
// it); otherwise the object is.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/tilemap/GridGraph.h"

namespace engine {

class GridAgent : public Component {
 public:
  float maxSpeed = 1.5f;
  Ref<Object> destination;
  static void Fields(FieldList& f);

  void SetDestination(Object* target);
  void ClearDestination() { SetDestination(nullptr); }
  // Places the agent and forgets its path.
  void Warp(Vec2 world);
  // Plans from where the agent stands to the destination's cell now.
  void Replan();
  // Moves the agent along its path by `dt` seconds of travel.
  void Advance(float dt);

  const std::vector<Cell>& Path() const { return path_; }
  bool HasPath() const { return !path_.empty(); }
  bool ReachedEndOfPath() const { return next_ >= path_.size(); }
  int Replans() const { return replans_; }

  void FixedUpdate() override;

 private:
  Vec2 Here() const;
  void MoveTo(Vec2 p, float dt);
  std::vector<Cell> path_;
  size_t next_ = 0;
  Cell goal_{-1, -1};
  bool planned_ = false;
  int replans_ = 0;
};

}  // namespace engine
