#pragma once
// A pop-up place of one row: a creature drawn from its options rises at one
// of its places, stays for a drawn time, sinks back and is destroyed. A
// creature can be hit only while it is fully up.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace Tirachinas {

class Controller;
class Enemy;

class Spot : public engine::Component {
 public:
  static inline engine::Ref<Controller> controller;

  std::vector<engine::Asset<engine::Template>> enemyOptions;
  std::vector<engine::Ref<engine::Object>> spotPositions;
  engine::Vec3 scale1{0, 0, 0};  // hidden
  engine::Vec3 scale2{1, 1, 1};  // shown
  engine::Ref<engine::Object> hidePosition;
  engine::Ref<Enemy> enemyInstance;
  int spotIndex = 0;
  int sortingOrder = -1;  // drawing order of this row's creatures (-1 keeps the template's)
  static void Fields(engine::FieldList& f);

  // True when the spot holds no creature and can take a new one.
  bool Free() const { return !enemyInstance; }
  void SpawnEnemy();
  void HideEnemy();

 private:
  engine::Routine ShowRoutine(engine::Ref<Enemy> enemy, engine::Ref<engine::Object> place);
  engine::RoutineHandle _enemyRoutine;
};

}  // namespace Tirachinas
