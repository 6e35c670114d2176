#pragma once
// Background layers of the shapes game that slide out while the wolf winds up
// and back as the outline appears. Each layer's end is its start with x scaled
// by 1 - 2 x factor (factor clamped to 0..1); the first layer always mirrors.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace Shapes {

class Parallax : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> parallaxLayers;
  std::vector<float> parallaxFactors;
  std::vector<engine::Vec3> startPositions, endPositions;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void StartMovement1(float duration);  // to the end positions
  void StartMovement2(float duration);  // back to the start positions
  void UpdatePositions(float t);

 private:
  void MoveAll(const std::vector<engine::Vec3>& to, float duration);
};

}  // namespace Shapes
