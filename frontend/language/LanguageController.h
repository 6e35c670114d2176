#pragma once
// The language picker laid over the lobby or the main menu: a window of flag
// buttons with the current language first. Picking stores the language in the
// current profile, saves and reloads the scene below so that every label and
// narration comes back in the new language; the back key or the close button
// take the window away.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

class AppDefaultButton;
namespace engine {
class SpriteRenderer;
}

namespace Language {

class LanguageController : public engine::Component {
 public:
  struct LanguageButton {
    std::string Language;
    engine::Ref<AppDefaultButton> Button;
    static void Fields(engine::FieldList& f);
  };

  static inline bool LanguageOpened = false;

  float _outAnimationTime = 2;
  engine::Ref<engine::Object> _subsceneParent;
  engine::Ref<engine::Object> _window;
  engine::Asset<engine::AudioClip> _narration;
  engine::Ref<engine::SpriteRenderer> _tintImage;
  std::vector<LanguageButton> _languageButtons;
  engine::Ref<AppDefaultButton> _backButton;
  engine::Color _color1{0, 0, 0, 0};
  engine::Color _color2{0, 0, 0, 0};
  bool _closed = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CallbackLenguageButton(AppDefaultButton* button);
  void CallbackClose();
  void Close();

 private:
  engine::Routine BlendTint(engine::Color from, engine::Color to);
  engine::RoutineHandle _tint;
};

}  // namespace Language
