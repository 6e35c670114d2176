/*
 * Moves one track segment by the speed the controller holds in VelocityBaseModify, read anew each
 * frame, so segments stay in step without knowing of each other. An ordinary segment gets items
 * only once Init is called; the spawning routine makes them as children, so they scroll along with
 * it. The trigger leads back to the controller: the aircraft's entry asks for the next segment or
 * ends the race, once per segment.
 */
#include "games/Running/Ground.h"

#include "games/Running/Controller.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Running::Ground)

namespace Running {

using engine::Vec2;
using engine::Vec3;

void Ground::Fields(engine::FieldList& f) {
  f.Add("_startLevel", &Ground::_startLevel)
      .Add("_endLevel", &Ground::_endLevel)
      .Add("_endLevelPos", &Ground::_endLevelPos)
      .Add("_crashPos", &Ground::_crashPos)
      .Add("_yMinMax", &Ground::_yMinMax)
      .Add("_xMinMax", &Ground::_xMinMax)
      .Add("_minDistance", &Ground::_minDistance)
      .Add("Weight", &Ground::Weight)
      .Add("_order", &Ground::_order)
      .Add("_block", &Ground::_block)
      .Add("_placed", &Ground::_placed);
}

void Ground::Init(int orderInLayer) {
  if (_startLevel || _endLevel) return;
  _order = orderInLayer;
  StartRoutine(SpawnItems());
}

float Ground::GetVelocity() const {
  Controller* c = Controller::Instance.Get();
  return c ? c->VelocityBaseModify : 0.f;
}

void Ground::Update() {
  Vec3 p = obj().LocalPosition();
  p.x -= GetVelocity() * engine::Time::DeltaTime();
  obj().SetLocalPosition(p);
}

void Ground::OnTriggerEnter(engine::Collider* other) {
  if (_block || !other || other->obj().tag != "Player") return;
  Controller* c = Controller::Instance.Get();
  // The aircraft waits inside the start segment before the race: that is no entry.
  if (!c || !c->StartGame) return;
  // Set only after the checks above, so contact before the race does not use up the segment's
  // single report.
  _block = true;
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  // The finish point goes over in world space, but the crash point in local space, with (0, -3, 0)
  // when none is assigned.
  if (_endLevel)
    c->EndLevel(_endLevelPos ? _endLevelPos->Position() : obj().Position(),
                _crashPos ? _crashPos->LocalPosition() : Vec3(0, -3, 0));
  else
    c->CreateLevel();
}

// One attempt a frame: a candidate too close to the previous item is drawn again
// the next frame, so a segment never stalls the frame it is made in.
engine::Routine Ground::SpawnItems() {
  Controller* c = Controller::Instance.Get();
  if (!c || c->Items.empty()) co_return;
  const int count = engine::Random::Range(1, static_cast<int>(c->Items.size()) + 1);
  auto draw = [this] {
    return Vec2(engine::Random::Range(_xMinMax.x, _xMinMax.y), engine::Random::Range(_yMinMax.x, _yMinMax.y));
  };
  Vec2 candidate = draw();
  // The first draw is only a reference point: its distance to itself is 0, so any positive minimum
  // forces a redraw.
  Vec2 previous = candidate;
  for (int i = 0; i < count; ++i) {
    const float minDistance = engine::Random::Range(_minDistance.x, _minDistance.y);
    int attempts = 0;
    // A fit on the 60th redraw leaves attempts at 60 and is used; a failure there raises it to 61,
    // which the check below reads as giving up.
    while ((candidate - previous).Length() < minDistance && attempts++ < 60) {
      candidate = draw();
      co_await engine::Wait::NextFrame();
    }
    if (attempts > 60) continue;  // a crowded range: fewer items rather than none at all
    co_await engine::Wait::NextFrame();
    // Looked up again because the controller may have gone during the waits.
    c = Controller::Instance.Get();
    if (!c || c->Items.empty()) co_return;
    const auto& tpl = c->Items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(c->Items.size())))];
    if (!tpl) continue;
    engine::Object* item = tpl->Instantiate(object());
    item->SetLocalPosition(Vec3(candidate, 0));
    ++_placed;
    // Spacing is measured from the last item placed, so a skipped one does not move the reference.
    previous = candidate;
  }
}

}  // namespace Running
