#pragma once
// The pick screen: one layout per number of created profiles, an avatar per
// created profile, a create button while not every profile exists, and the bin.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "playerdata/Profile.h"

namespace engine {
class SpriteRenderer;
}

namespace ProfileMenu {

class ProfileButton;

struct PickProfileSection {
  engine::Ref<engine::Object> Section;  // its children are the slots
  int CreatedProfiles = 0;
  static void Fields(engine::FieldList& f);
};

struct ProfileAvatar {
  Profiles::Profile::Character Character = Profiles::Profile::Character::Pello;
  engine::Ref<engine::Object> Avatar;  // template: a PICK ProfileButton with a ProfileDrag
  static void Fields(engine::FieldList& f);
};

class PickProfileScreen : public engine::Component {
 public:
  std::vector<PickProfileSection> _pickProfileSections;
  engine::Ref<engine::Object> _createProfileTemplate;
  std::vector<ProfileAvatar> _profileAvatars;
  engine::Ref<engine::SpriteRenderer> _trashAnimation;  // the bin's picture
  engine::Asset<engine::Sprite> _trashOpen, _trashClose;
  int _maxCreated = 4;
  engine::Ref<engine::Object> _section;
  std::vector<engine::Ref<ProfileButton>> _buttons;
  float MaxDelayOnEnter = 4;  // copied from the controller
  static void Fields(engine::FieldList& f);

  void Awake() override;

  void ShowSection(int countCreated, const std::vector<Profiles::Profile::Character>& createdCharacters);
  void HideSections();
  engine::Object* FindAvatar(Profiles::Profile::Character character) const;
  void ClearSection();
  void ToogleButtons(bool enabled);
  engine::Routine InAnimation();
  engine::Routine OutAnimation();
  void OpenBin();
  void CloseBin();

 private:
  void PlayBin(const engine::Asset<engine::Sprite>& picture, float pop);
  engine::RoutineHandle _binClip;
};

}  // namespace ProfileMenu
