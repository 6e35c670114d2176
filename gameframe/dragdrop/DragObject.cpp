/*
 * Moves a piece with the pointer and decides on release whether it landed on a fitting target.
 * Trigger contacts with a DropObject of the same Id record `_isWellPlaced` and `CurrentDragable`;
 * OnPointerUp reads them and either drops both sides or reports a failure and undoes the drag.
 * With `_differentDragObject` set, this object stays put and receives the pointer events, while a
 * clone held in `_dragableChild` moves and collects the contacts. Without a clone, `_canStartDrag`
 * stays false from the pick-up until the drop or the return is over.
 */
#include "gameframe/dragdrop/DragObject.h"

#include <cmath>

#include "app/sound/ManagerSound.h"
#include "gameframe/dragdrop/DropObject.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(DragObject)

void DragObject::Fields(engine::FieldList& f) {
  Dragable::Fields(f);
  f.Add("_hasDrop", &DragObject::_hasDrop)
      .Add("_dragParent", &DragObject::_dragParent)
      .Add("_returnToStartAfterMove", &DragObject::_returnToStartAfterMove)
      .Add("_returnToStartAfterDrop", &DragObject::_returnToStartAfterDrop)
      .Add("_disableOnDrop", &DragObject::_disableOnDrop)
      .Add("_returnToStartTime", &DragObject::_returnToStartTime)
      .Add("_differentDragObject", &DragObject::_differentDragObject)
      .Add("_soundPick", &DragObject::_soundPick)
      .Add("_soundDrop", &DragObject::_soundDrop)
      .Add("_canStartDrag", &DragObject::_canStartDrag)
      .Add("_blockDrag", &DragObject::_blockDrag);
}

void DragObject::Awake() {
  Dragable::Awake();
  if (!_rb) _rb = GetComponent<engine::RigidBody>();
  if (!_rb) _rb = object()->AddComponent<engine::RigidBody>();
  // Kinematic, so the physics simulation does not push the piece or pull it down while this code
  // sets its position.
  _rb->SetKinematic(true);
  _startPosition = object()->Position2();
  _startParent = object()->Parent();
}

void DragObject::OnPointerDown(const engine::PointerEvent&) {
  if (!_canStartDrag || _blockDrag) return;
  if (_soundPick) ManagerSound::PlaySound(_soundPick.ptr, false);
  if (_differentDragObject) {
    engine::Object* copy = _differentDragObject->Instantiate(object()->Position(), nullptr);
    DragObject* clone = copy->GetComponent<DragObject>();
    if (!clone) clone = copy->AddComponent<DragObject>();
    // The clone takes over this piece's Id and drop settings, and its own template is cleared so
    // that it cannot spawn further clones. With `_canStartDrag` false it also ignores presses.
    clone->ChangeDragObjectData(this);
    clone->_canStartDrag = false;
    clone->_hasStartedDragging = true;
    _dragableChild = clone;
    _hasStartedDragging = true;
    return;
  }
  _canStartDrag = false;
  _hasStartedDragging = true;
}

void DragObject::OnPointerDrag(const engine::PointerEvent&) {
  if (!_hasStartedDragging || _blockDrag) return;
  engine::Vec2 world = engine::View::ScreenToWorld(engine::Input::PointerPosition());
  // With a template only the clone follows the pointer. A clone has a `_dragableParent` but no
  // child, so drag events that reach it directly move nothing.
  if (_differentDragObject || _dragableParent) {
    if (_dragableChild) _dragableChild->MoveTo(world);
    return;
  }
  if (_dragParent) object()->SetParent(_dragParent.Get(), true);
  MoveTo(world);
}

void DragObject::MoveTo(engine::Vec2 world) { object()->SetPosition(engine::Vec3(world, 0)); }

void DragObject::OnPointerUp(const engine::PointerEvent&) {
  if (!_hasStartedDragging) return;
  _hasStartedDragging = false;
  DragObject* clone = _dragableChild.Get();
  // Contacts are recorded on the object that was moving, so the clone's state decides whenever
  // there is one.
  const bool wellPlaced = clone ? clone->_isWellPlaced : _isWellPlaced;
  if (wellPlaced) {
    Dragable* target = clone ? clone->CurrentDragable.Get() : CurrentDragable.Get();
    Drop();
    if (target) target->Drop();
    if (clone) DestroyChild();
    return;
  }
  _onDropFailed.Invoke();
  // The original never left its place, so removing the clone is all there is to undo.
  if (clone) {
    DestroyChild();
    return;
  }
  if (_dragParent && _startParent) object()->SetParent(_startParent.Get(), true);
  // The sign of the return time is ignored: -1 glides home in one second, just as 1 does.
  if (_returnToStartAfterMove)
    StartRoutine(ReturnToStartPosition(std::fabs(_returnToStartTime)));
  else
    _canStartDrag = true;
}

void DragObject::Drop() {
  // While a clone is out, this object was not the one moved, so it neither jumps back nor switches
  // off; the sound and the actions still run.
  if (!_dragableChild) {
    if (_returnToStartAfterDrop) object()->SetPosition(engine::Vec3(_startPosition, 0));
    if (_disableOnDrop) object()->SetActive(false);
  }
  if (_soundDrop) ManagerSound::PlaySound(_soundDrop.ptr, false);
  ExecuteOnDrop();
  _canStartDrag = true;
}

// Follows a critically damped spring, with `decay` as a polynomial approximation of exp(-x). For
// example, at rest 10 units from the target with `smoothTime` 1 and `dt` 0.1, `omega` is 2, `x` is
// 0.2 and `decay` is about 0.819; `temp` is 2, so the new distance is 12 * 0.819, about 9.83.
engine::Vec2 DragObject::SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                                   float dt) {
  // The floor keeps the division below finite when no time is left.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  engine::Vec2 change{current.x - target.x, current.y - target.y};
  engine::Vec2 temp{(velocity.x + omega * change.x) * dt, (velocity.y + omega * change.y) * dt};
  velocity = {(velocity.x - omega * temp.x) * decay, (velocity.y - omega * temp.y) * decay};
  engine::Vec2 out{target.x + (change.x + temp.x) * decay, target.y + (change.y + temp.y) * decay};
  // Never overshoot the target.
  engine::Vec2 toTarget{target.x - current.x, target.y - current.y};
  engine::Vec2 toOut{out.x - target.x, out.y - target.y};
  // `toOut` points the same way as `toTarget` only once the step has passed the target. Clearing
  // the velocity as well keeps the next step from carrying on beyond it.
  if (toTarget.x * toOut.x + toTarget.y * toOut.y > 0) {
    out = target;
    velocity = {0, 0};
  }
  return out;
}

engine::Routine DragObject::ReturnToStartPosition(float timeToReturn) {
  _canStartDrag = false;
  engine::Vec2 velocity{0, 0};
  float elapsed = 0;
  while (elapsed < timeToReturn) {
    float dt = engine::Time::DeltaTime();
    // Smoothing over the time left, not the full time, pulls harder as the deadline nears.
    engine::Vec2 p = SmoothDamp(object()->Position2(), _startPosition, velocity, timeToReturn - elapsed, dt);
    object()->SetPosition(engine::Vec3(p, 0));
    co_await engine::Wait::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // Smoothing only approaches the target, so the exact place is set here. With a time of 0 the
  // loop is skipped and the piece jumps home at once.
  object()->SetPosition(engine::Vec3(_startPosition, 0));
  _canStartDrag = true;
  ReturnedToStart();
}

void DragObject::ChangeDragObjectData(DragObject* parentDragObject) {
  if (!parentDragObject) return;
  Id = parentDragObject->Id;
  _hasDrop = parentDragObject->_hasDrop;
  _returnToStartAfterMove = parentDragObject->_returnToStartAfterMove;
  _returnToStartAfterDrop = parentDragObject->_returnToStartAfterDrop;
  _soundDrop = parentDragObject->_soundDrop;
  OnDrop = parentDragObject->OnDrop;
  _dragableParent = parentDragObject;
  _differentDragObject = {};
}

void DragObject::DestroyChild() {
  if (_dragableChild) engine::Destroy(_dragableChild->object());
  _dragableChild = nullptr;
}

bool DragObject::FitsTarget(engine::Collider* other, Dragable*& target) const {
  if (!other) return false;
  auto* drop = other->object()->GetComponent<DropObject>();
  if (!drop || drop->Id != Id) return false;
  target = drop;
  return true;
}

void DragObject::OnTriggerEnter(engine::Collider* other) {
  Dragable* target = nullptr;
  if (!FitsTarget(other, target)) return;
  CurrentDragable = target;
  _isWellPlaced = true;
  EnterDropObject();
}

void DragObject::OnTriggerExit(engine::Collider* other) {
  Dragable* target = nullptr;
  if (!FitsTarget(other, target)) return;
  // `CurrentDragable` is left as it is; OnPointerUp uses it only while `_isWellPlaced` is set.
  _isWellPlaced = false;
  ExitDropObject();
}
