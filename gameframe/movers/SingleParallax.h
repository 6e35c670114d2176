#pragma once
// Two equal tiles (the first two children) scrolling at one speed: a tile
// that has moved a whole width past the origin jumps two widths ahead.
#include <optional>

#include "gameframe/movers/Parallax.h"

class SingleParallax : public Parallax {
 public:
  float _distanceOffset = 0;
  float _singleSpeed = 1;
  std::optional<float> _initSpeed;
  float TimeRecoverParallax = 0.5f;
  engine::RoutineHandle _routine;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;
  void Stop() override;
  // Blends the speed to `value`, or back to the start speed without one, over TimeRecoverParallax.
  void ModifySpeed(std::optional<float> value = {});

 protected:
  void CollectChildren() override { CollectDirectChildren(); }

 private:
  engine::Routine Blend(float from, float to);
};
