#pragma once
// Three tiles (the first three children) scrolling at one speed: a tile whose
// centre passes half a tile beyond the left screen edge jumps three widths ahead.
#include <optional>

#include "gameframe/movers/Parallax.h"

class SingleParallax2 : public Parallax {
 public:
  float _distanceOffset = 0;
  float _singleSpeed = 1;
  std::optional<float> _initSpeed;
  float TimeRecoverParallax = 0.5f;
  float limit = 0;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;
  void Stop() override;

 protected:
  void CollectChildren() override { CollectDirectChildren(); }
};
