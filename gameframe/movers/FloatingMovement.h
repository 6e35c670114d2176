#pragma once
// Gentle floating about the object's place: a sine sway on each axis with
// its own amplitude and phase, and optionally a slow rocking turn.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

class FloatingMovement : public engine::Component {
 public:
  float _xMinAmplitude = 0.01f, _yMinAmplitude = 0.01f;
  float _xMaxAmplitude = 0.05f, _yMaxAmplitude = 0.05f;
  float _xSpeed = 0.01f, _ySpeed = 0.01f;  // radians a frame
  bool _canRotate = false;
  float _maxRotation = 15;
  float _rotationSpeed = 0.5f;
  float _xAngle = 0, _yAngle = 0, _xAmplitude = 0, _yAmplitude = 0;
  engine::Vec3 _originalPosition;
  bool Enabled = true;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;
  // Switches the floating on again from the current place.
  void Enable();

 private:
  void SetUp();
  void Place();
};
