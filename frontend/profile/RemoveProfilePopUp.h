#pragma once
// The delete confirmation over the pick screen: the profile's avatar, a tick
// that deletes it and a cross that keeps it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "playerdata/Profile.h"

class AppDefaultButton;
namespace engine {
class SpriteRenderer;
}

namespace ProfileMenu {

class RemoveProfilePopUp : public engine::Component {
 public:
  float _showAnimationTime = 1;
  engine::Ref<AppDefaultButton> _acceptButton, _cancelButton;
  engine::Ref<engine::Object> _content;
  Profiles::Profile::Character ProfileCharacter = Profiles::Profile::Character::Pello;
  bool _block = false;
  // Shows whose profile would go: the avatar picture per character.
  engine::Ref<engine::SpriteRenderer> _avatar;
  std::vector<engine::Asset<engine::Sprite>> _avatars;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnEnable() override;
  engine::Routine InAnimation();
  engine::Routine OutAnimation();
  void Accept();
  void Cancel();

 private:
  void SetButtons(bool enabled);
  engine::Routine Finish(bool accepted);
};

}  // namespace ProfileMenu
