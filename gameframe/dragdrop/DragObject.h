#pragma once
// A piece the child picks up with a finger and drops on a fitting target
// (same Id). Dropped elsewhere it glides back to where it started; dropped on
// its target it plays its sound, runs its actions and jumps back or switches
// off. With _differentDragObject a press makes a clone of that template that
// follows the finger instead.
#include "gameframe/dragdrop/Dragable.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class RigidBody;
struct PointerEvent;
}  // namespace engine

class DragObject : public Dragable {
 public:
  engine::Event<> _onDropFailed, _onReturn, _onEnterDrop, _onExitDrop;
  bool _hasDrop = true;
  engine::Ref<engine::Object> _dragParent;
  bool _returnToStartAfterMove = true;
  bool _returnToStartAfterDrop = true;
  bool _disableOnDrop = true;
  float _returnToStartTime = 1;
  engine::Asset<engine::Template> _differentDragObject;
  engine::Asset<engine::AudioClip> _soundPick, _soundDrop;
  engine::Ref<engine::RigidBody> _rb;
  engine::Vec2 _startPosition;
  engine::Ref<engine::Object> _startParent;
  engine::Ref<DragObject> _dragableChild;
  engine::Ref<DragObject> _dragableParent;
  bool _canStartDrag = true;
  bool _isWellPlaced = false;
  bool _hasStartedDragging = false;
  bool _blockDrag = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Drop() override;
  virtual void ReturnedToStart() { _onReturn.Invoke(); }
  virtual void EnterDropObject() { _onEnterDrop.Invoke(); }
  virtual void ExitDropObject() { _onExitDrop.Invoke(); }

  void Block(bool state) { _blockDrag = state; }
  bool IsBlocked() const { return _blockDrag; }
  bool IsWellPlaced() const { return _isWellPlaced; }
  bool IsDragging() const { return _hasStartedDragging; }
  void ChangeStartPosition(engine::Vec2 newPos) { _startPosition = newPos; }
  void SetDragParent(engine::Object* parent) { _dragParent = parent; }
  void SetStartParent(engine::Object* parent) { _startParent = parent; }
  engine::Routine ReturnToStartPosition(float timeToReturn);
  void ChangeDragObjectData(DragObject* parentDragObject);
  void DestroyChild();

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // One critically damped step of `current` toward `target` (velocity kept
  // between calls), reaching it in about `smoothTime`.
  static engine::Vec2 SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                                 float dt);

 private:
  void MoveTo(engine::Vec2 world);
  bool FitsTarget(engine::Collider* other, Dragable*& target) const;
};
