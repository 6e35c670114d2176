#pragma once
// A marble on the sand, the child's or the wolf's. The child shoots one of its
// own by pressing it, pulling away from where it should go and letting go:
// it flies opposite to the pull, full strength at a pull of one unit. While the
// child pulls, the pull line changes colour with the strength and the aiming
// guide shows the path. A marble stops below a small speed, leaves a wall with
// the speed it had, and clinks when it strikes something fast enough.
#include "games/Marbles/Controller.h"
#include "games/Marbles/ShotMath.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Gradient.h"
#include "platform/routine/Routine.h"

namespace engine {
class Camera;
class LineRenderer;
class RigidBody;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace Marbles {

class Marble : public engine::Component {
 public:
  static constexpr float kRestSqrSpeed = 1e-10f;

  MarbleType _type = MarbleType::Player;
  float _throwPower = 5;           // force per unit of pull
  float _maxThrowMagnitude = 5;    // cap on the shot strength
  engine::Gradient _lineForceGradient;
  float _marginVelocityToStop = 0.1f;
  engine::Ref<engine::SpriteRenderer> _highlight;  // glow while it waits to be shot; may be absent
  float _highlightTime = 1;
  bool Hitted = false;  // the clink of the current marble-marble contact has played
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

  bool CanPoint() const { return _canPoint; }
  void SetCanPoint(bool v) { _canPoint = v; }
  engine::RigidBody* Rigidbody() const { return _rb.Get(); }
  MarbleType GetMarbleType() const { return _type; }
  bool IsHolding() const { return _isHolding; }
  bool IsHighlighting() const { return _highlightRoutine.IsRunning(); }
  // Scored: it can no longer score, its trail is cleared and hidden.
  void Point();
  // Starts the waiting blink of the glow (it shows whose turn it is), unless it runs.
  void StartHighlight();
  // Ends the waiting blink and hides the glow.
  void StopHighlight();
  bool AtRest() const;

 private:
  ShotMath::Shot ShotFrom(engine::Vec2 screen) const;

  engine::Ref<engine::RigidBody> _rb;
  engine::Ref<engine::LineRenderer> _line;
  engine::Ref<engine::TrailRenderer> _trail;
  bool _isHolding = false;
  engine::Vec2 _startPosition;
  float _startTrailTime = 0;
  engine::Vec2 _lastVelocity;
  engine::RoutineHandle _highlightRoutine;
  bool _canPoint = true;
};

}  // namespace Marbles
