#pragma once
// One track segment: scrolls left at the track speed, fills itself with
// items (unless it is the start or the finish), and tells the controller when
// the aircraft enters it: a new segment is appended, or, for the finish, the
// race ends.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace Running {

class Ground : public engine::Component {
 public:
  bool _startLevel = false;
  bool _endLevel = false;
  engine::Ref<engine::Object> _endLevelPos;
  engine::Ref<engine::Object> _crashPos;
  engine::Vec2 _yMinMax{-2, 2};
  engine::Vec2 _xMinMax{2, 22};
  engine::Vec2 _minDistance{3, 5};
  float Weight = 24;
  int _order = 0;  // draw order given by Init
  bool _block = false;
  int _placed = 0;  // items placed so far
  static void Fields(engine::FieldList& f);

  void Init(int orderInLayer);
  float GetVelocity() const;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Routine SpawnItems();
};

}  // namespace Running
