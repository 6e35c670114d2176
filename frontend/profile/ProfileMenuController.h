#pragma once
// The profile menu scene: shows the pick screen when a profile exists and the
// create screen otherwise, loads a picked profile, creates a new one (then the
// intro plays) and deletes one dropped onto the bin after the pop-up's yes.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "playerdata/Profile.h"

namespace ProfileMenu {

class CreateProfileScreen;
class PickProfileScreen;
class RemoveProfilePopUp;

class ProfileMenuController : public engine::Component {
 public:
  static inline engine::Ref<ProfileMenuController> Instance;

  engine::Ref<ProfileMenu::CreateProfileScreen> _createProfile;
  engine::Ref<ProfileMenu::PickProfileScreen> _pickProfile;
  engine::Ref<RemoveProfilePopUp> _removeProfilePopUp;
  engine::Ref<engine::Object> _trashButton;
  engine::Asset<engine::AudioClip> _music;
  engine::Asset<engine::AudioClip> _pickProfileAudio, _createProfileAudio, _deleteProfileAudio;
  bool _pickProfileAudioDone = false, _createProfileAudioDone = false;
  std::vector<std::string> RandomIdleAnimations;
  float MaxDelayOnEnter = 4;
  std::vector<Profiles::Profile::Character> _createdCharacters;
  bool Picked = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckCreateds();
  engine::Routine PickProfileScreen();
  engine::Routine CreateProfileScreen();
  void LoadProfile(Profiles::Profile::Character character, bool toMainMenu);
  void ToMainMenu();
  void CreateProfile(Profiles::Profile::Character character);
  engine::Routine RemoveProfile(Profiles::Profile::Character character);
  void ReturnFromRemove();
  void BinAnimation(bool open);
  void ToogleTrashBucket(bool visible);
  void TooglePickButton(bool enabled);
};

}  // namespace ProfileMenu
