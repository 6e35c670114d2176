#pragma once
// The pressable sprite button of every menu: a component on an object with a
// hit area (collider or hit shape) whose visible sprite is a child. A press
// squashes the sprite, the release springs it back, a click (release over the
// same button) plays the touch particles and the sound and runs _onClick.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
struct PointerEvent;
}  // namespace engine

class AppDefaultButton : public engine::Component {
 public:
  engine::Asset<engine::AudioClip> _soundFX;
  bool _showParticles = true;
  bool _isEnabled = true;
  bool _mustPlayIdleAnimation = false;
  engine::Event<> _onClick;
  engine::Event<> _onHoldDown;
  engine::Event<> _onHoldUp;
  engine::Ref<engine::ParticleSystem> _touchParticles;
  engine::Ref<engine::SpriteRenderer> _sprite;
  engine::Vec3 _initialScale{1, 1, 1};
  engine::RoutineHandle _mouseUpAnimation, _idleAnimation;
  bool _isPressed = false;
  static void Fields(engine::FieldList& f);

  bool IsEnabled() const { return _isEnabled; }
  void Enable(bool enabled) { _isEnabled = enabled; }
  void StartIdleAnimation(float duration);

  void Awake() override;
  void Start() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnPointerClick(const engine::PointerEvent& e) override;

 protected:
  virtual void MouseDownAction() { _onHoldDown.Invoke(); }
  virtual void MouseUpAction() { _onHoldUp.Invoke(); }
  // What a click does; the base plays the feedback and runs MouseUpAsButtonAction.
  virtual void OnClicked();
  virtual void MouseUpAsButtonAction() { _onClick.Invoke(); }
  void PlayClickFeedback();
  void SpringBack();
  engine::Object* SpriteObject() const;

 private:
  engine::Routine Release();
};
