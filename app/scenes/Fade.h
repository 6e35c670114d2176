#pragma once
// The persistent full-screen colour flash: raises an image from one colour to
// another, holds it, and lets it fall back, with callbacks at each turn. The
// level frame's wrong-answer flash and some games use it.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}

class Fade : public engine::Component {
 public:
  enum class Option { Standard = 0, Additive = 1, Both = 2 };
  using Callback = std::function<void()>;

  static engine::Ref<Fade> Instance;

  engine::Ref<engine::SpriteRenderer> _imageStandard;
  engine::Ref<engine::SpriteRenderer> _imageAdditive;  // drawn with additive blending
  static void Fields(engine::FieldList& f);

  void Awake() override;

  // Starts Routine on the fade object. Colours are RGBA, times in seconds;
  // callbacks may be empty.
  engine::RoutineHandle FadeTo(engine::Color start, engine::Color end, Option option, float raise, float duration,
                               Callback raiseCallback = {}, Callback durationCallback = {},
                               Callback endCallback = {});
  engine::Routine Routine(engine::Color c1, engine::Color c2, Option option, float r, float d, Callback rC,
                          Callback dC, Callback eC);
};

ENGINE_ENUM_NAMES(Fade::Option, "Standard", "Additive", "Both")
