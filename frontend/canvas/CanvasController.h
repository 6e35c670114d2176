#pragma once
// The persistent screen-space layer over every scene: the top bar (logo,
// wallet, options drop-down, back button, profile button), the language
// label, the sound toggle and the profile avatar. Other code changes what the
// bar shows only by naming a state (ApplyCanvasState); this is the only
// writer of the containers' visibility. It also turns the back key into
// navigation.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "playerdata/Profile.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class DropDown;

class CanvasController : public engine::Component {
 public:
  enum class CanvasState : int32_t {
    ON_MENU = 0,
    IN_GAME = 1,
    ON_PROFILE = 2,
    ON_PROFILE_CREATE = 3,
    ON_LANGUAGE = 4,
    ON_GETREWARD = 6,
    HIDE = 7,
  };
  struct SpriteImageLink {
    std::string Name;
    engine::Ref<engine::Image> Image;
    engine::Asset<engine::Sprite> Sprite;
    static void Fields(engine::FieldList& f);
  };
  struct SoundImage {
    engine::Ref<engine::Image> Image;
    engine::Asset<engine::Sprite> SoundOn;
    engine::Asset<engine::Sprite> SoundOff;
    static void Fields(engine::FieldList& f);
  };
  struct AvatarSprite {
    std::string Name;
    Profiles::Profile::Character Character = Profiles::Profile::Character::Pello;
    engine::Asset<engine::Sprite> Sprite;
    static void Fields(engine::FieldList& f);
  };
  struct ProfileImage {
    engine::Ref<engine::Image> Image;
    std::vector<AvatarSprite> Avatars;
    static void Fields(engine::FieldList& f);
  };

  static inline engine::Ref<CanvasController> Instance;

  CanvasState _state = CanvasState::ON_MENU;
  bool LogoEnabled = true;
  bool DropdownEnabled = true;
  bool BackEnabled = true;
  bool ProfileEnabled = true;
  bool WalletEnabled = false;
  engine::Ref<engine::Object> _walletContainer, _logoContainer, _dropdownContainer, _backContainer, _profileContainer;
  std::vector<SpriteImageLink> _spriteImageLinks;
  SoundImage _soundImages;
  ProfileImage _profileImages;
  engine::Ref<engine::Text> _scoreText;
  engine::Ref<engine::Text> _languageText;
  engine::Asset<engine::AudioClip> _clickSound;
  engine::Ref<DropDown> _dropdown;
  engine::Vec3 _buttonInitialScale{1, 1, 1};
  engine::RoutineHandle _buttonAnimRoutine;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ApplyCanvasState(CanvasState target);
  void ExitState(CanvasState state);
  void EnterState(CanvasState state);
  CanvasState State() const { return _state; }

  // Top-bar handlers (bound to the buttons by CanvasButton).
  void OnBackPressed();
  void OnOptionsPressed();
  void OnLanguagePressed();
  void OnSoundPressed();
  void OnProfilePressed();
  void PlayClickSound();
  void ButtonDownAnimation(engine::Button* button);
  void ButtonUpAnimation(engine::Button* button);

  void ChangeScore(int32_t value);
  void ChangeProfile(const std::shared_ptr<Profiles::Profile>& profile);
  void ChangeLanguage(const std::string& value);

  static const char* StateName(CanvasState state);

 private:
  engine::Routine DropFoldOptions();
  void RefreshProfileImages();
  static void Show(const engine::Ref<engine::Object>& container, bool visible);
  bool created_ = false;  // creation went through (the drop-down was found)
  bool subscribed_ = false;
};

ENGINE_ENUM_NAMES(CanvasController::CanvasState, "ON_MENU", "IN_GAME", "ON_PROFILE", "ON_PROFILE_CREATE",
                  "ON_LANGUAGE", "(unused)", "ON_GETREWARD", "HIDE")
