#pragma once
// Binds a top-bar button to the canvas: its press and release run the
// canvas's button animations, its click runs the canvas operation of its role.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

class CanvasButton : public engine::Component {
 public:
  enum class Role : int32_t { BACK, OPTIONS, LANGUAGE, SOUND, PROFILE };
  Role Action = Role::BACK;
  bool Animated = true;  // press and release animations of the top bar
  static void Fields(engine::FieldList& f);

  void Awake() override;
};

ENGINE_ENUM_NAMES(CanvasButton::Role, "BACK", "OPTIONS", "LANGUAGE", "SOUND", "PROFILE")
