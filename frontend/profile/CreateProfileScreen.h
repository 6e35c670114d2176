#pragma once
// The create screen: the characters whose profile does not exist yet stand up
// to the wolf, who walks in, gets angry and teases them now and then.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/skeleton/TrackEntry.h"
#include "playerdata/Profile.h"

namespace engine {
class SkeletonAnimation;
}

namespace ProfileMenu {

class ProfileButton;

class CreateProfileScreen : public engine::Component {
 public:
  engine::Ref<engine::Object> _wolf;
  engine::Ref<engine::Object> _profiles;
  std::vector<engine::Ref<ProfileButton>> _profileButtons;
  engine::Vec3 _wolfStartPos, _profilesStartPos;
  bool _canStartAnimations = false;
  float _minRandomTime = 3, _maxRandomTime = 10;
  float _animationTimer = 0, _animationTime = 0;
  std::vector<std::string> _wolfRandomAnimation;
  std::vector<std::string> _wolfIdleAnimations;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;

  void Show(const std::vector<Profiles::Profile::Character>& createdCharacters);
  void HideButtons();
  void ToogleButtons(bool enabled);
  engine::Routine InAnimation();
  engine::Routine OutAnimation();
  // Plays "angry" once at 0.75 x speed; the entry (null when the wolf has no such animation).
  engine::TrackEntryPtr StartWolfAnim();

 private:
  engine::SkeletonAnimation* WolfSkeleton() const;
  engine::Ref<engine::SkeletonAnimation> _wolfSkeleton;
};

}  // namespace ProfileMenu
