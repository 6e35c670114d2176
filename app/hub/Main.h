#pragma once
// The app hub: created by the first scene, alive for the whole process and
// reachable through Main::Instance. It loads the user record, chooses the
// current profile, owns the persistent canvas, holds the shared feedback clips
// and per-character assets, and is where a finished mini-game reports its end.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonData.h"
#include "playerdata/GameData.h"
#include "playerdata/Profile.h"
#include "playerdata/ProfileHub.h"
#include "playerdata/User.h"

namespace engine {
class Text;
}

class Main : public engine::Component {
 public:
  using ProfilePtr = std::shared_ptr<Profiles::Profile>;
  using CurrentProfileChange = ProfileHub::ProfileChange;

  // Build settings: fixed at start.
  static const std::string GameName;                  // "Pello"
  static const std::vector<std::string>& Languages;   // "es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"

  static inline engine::Ref<Main> Instance;

  bool ForceCharacterProfile = false;                 // authoring switch: always use ForcedProfile
  engine::Asset<Profiles::Profile> ForcedProfile;     // "Profiles/Data/02_Mina"
  std::shared_ptr<User> UserInfo;                     // the same record as ManagerUser::UserInfo
  engine::Ref<engine::Object> CanvasController;       // the persistent canvas object
  engine::Asset<engine::Template> HandTemplate;       // the tutorial hand, cloned by the game frame
  engine::Asset<engine::AudioClip> WrongAnswer;
  engine::Asset<engine::AudioClip> ClickButtonMenu;
  std::vector<engine::Asset<engine::AudioClip>> _genericWellDone;   // praise narrations, two or more
  std::vector<engine::Asset<engine::AudioClip>> _genericWrongDone;  // encouragements, one or more
  std::vector<engine::Asset<engine::SkeletonData>> _dataAssets;     // per character
  std::vector<engine::Asset<engine::Sprite>> _jarPlayerIcons;       // per character
  engine::Ref<engine::Text> _languageLabel;                         // the canvas's language label
  engine::Color WrongColor{1, 0, 0, 1};
  engine::Color WrongColorStart{1, 0, 0, 0};
  int _prev = 999;  // praise clip played last; 999: none yet
  engine::Ref<engine::Component> _endedLevel;
  CurrentProfileChange OnCurrentProfileChanged;
  // Fired with the level that ended, before the finish scene opens.
  static inline engine::Event<engine::Component*> OnLevelEnded;
  // The level the last EndLevel handed on; the finish scene takes it when it wakes.
  engine::Component* TakeEndedLevel() {
    engine::Component* level = _endedLevel.Get();
    _endedLevel = nullptr;
    return level;
  }
  static void Fields(engine::FieldList& f);

  Main();
  ~Main() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static ProfilePtr CurrentProfile();
  // Stores the profile in ManagerUser::CurrentProfile, then raises OnCurrentProfileChanged.
  static void SetCurrentProfile(ProfilePtr profile);

  void GreatAction();
  void BadAction();
  void LevelDone(Profiles::GameData::Games gameName);
  // Ends a mini-game: records a win, stops the narration, hands the level to
  // the finish flow and opens "FinishScreen" on top. `L` is the game frame's
  // Level (fields Victory and GameName).
  template <class L>
  void OnEndLevel(L* level) {
    if (!level) return;
    EndLevel(level, level->Victory, level->GameName);
  }
  void EndLevel(engine::Component* level, bool victory, Profiles::GameData::Games game);
  void StartLevelEvents();
  std::shared_ptr<engine::SkeletonData> GetProfileDataAsset() const;
  std::shared_ptr<engine::SkeletonData> GetProfileDataAsset(Profiles::Profile::Character character) const;
  std::shared_ptr<engine::Sprite> GetProfileJarIcon() const;
  void OnLanguageChange(const std::string& code);
  void OnClickBack();
  void OnClickLanguage();

 private:
  class Hub;
  void ChooseCurrentProfile();
  std::unique_ptr<Hub> hub_;
};
