#pragma once
// Base of every behaviour attached to an object. The frame loop calls the
// hooks in this order: Awake (created), OnEnable, Start (first frame, before
// the first Update), FixedUpdate (every 0.02 s step), Update, LateUpdate,
// OnDisable, OnDestroy.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Object;
class Routine;
class RoutineHandle;
struct RoutineState;
class Collider;
struct Collision;
struct PointerEvent;

// Where a drawn thing sits in the draw order; pointer hit tests pick the topmost.
struct SortKey {
  int layer = 0;  // sorting layer index (Default = 0, then Overlay, OverlayFront)
  int order = 0;  // order within the layer
};

class Component : public Lifetime {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object* object() const { return object_; }
  Object& obj() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy: the hooks run.
  bool IsActiveAndEnabled() const { return live_; }
  bool IsDestroyed() const { return destroyed_; }
  // The name the component is registered under ("Marbles::Controller").
  std::string TypeName() const;

  // ---- hooks -------------------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  // Pointer notices for the object under the pointer (routed by hit testing).
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  // Physics notices, delivered after each fixed step to both objects.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}

  // A renderer entered or left the camera's view.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Renderers report where they draw, so that hit tests prefer what is on top.
  virtual bool GetSortKey(SortKey&) const { return false; }

  // ---- routines ----------------------------------------------------------
  // Runs the routine now until its first wait. It ends when this component's
  // object is destroyed or deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // ---- conveniences -------------------------------------------------------
  template <class T>
  T* GetComponent() const;

 private:
  friend class Object;
  friend class World;
  friend class Routines;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;       // hooks run
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;  // marked; removed at the end of the frame
  bool prototype_ = false;  // part of a template: never runs
  std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace engine
