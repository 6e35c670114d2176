#pragma once
// A character on the profile menu: on the pick screen it stands for a created
// profile (tap to play, drag onto the bin to delete), on the create screen for
// a profile still to make. It idles with random animations, squashes when
// pressed, jumps when tapped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "playerdata/Profile.h"

namespace engine {
class SkeletonAnimation;
struct PointerEvent;
}  // namespace engine

namespace ProfileMenu {

class ProfileDrag;

class ProfileButton : public engine::Component {
 public:
  enum class ButtonType : int32_t { PICK = 0, CREATE = 1 };

  ButtonType _buttonType = ButtonType::PICK;
  Profiles::Profile::Character Character = Profiles::Profile::Character::Pello;
  float _dragDistance = 10.08f;
  engine::Vec3 _startPosition;
  engine::Vec3 _initialScale{1, 1, 1};
  engine::Ref<ProfileDrag> _drag;
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  bool IsEnabled = true;
  engine::RoutineHandle _mouseUpAnimation;
  float _minRandomTime = 3, _maxRandomTime = 10;
  float _animationTimer = 0, _animationTime = 0;
  bool _restartAnimations = true;
  std::vector<std::string> _randomIdleAnimations;
  Profiles::Profile::Character _audioCharacter = Profiles::Profile::Character::Pello;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnPointerClick(const engine::PointerEvent& e) override;

  bool Animate(const std::string& animationName, bool addToQueue, bool loop);
  engine::Routine RandomAnimation();
  void DragReturned() { IsEnabled = true; }
  void PickAudioPrefix();
  bool IsCreate() const { return _buttonType == ButtonType::CREATE; }

 private:
  engine::Object* SkeletonObject() const;
  // The finger that went down on this button and where it touched: a drag is
  // measured from there, so a tap anywhere on the figure stays a tap.
  bool _pressed = false;
  engine::Vec2 _pressPoint;
};

}  // namespace ProfileMenu

ENGINE_ENUM_NAMES(ProfileMenu::ProfileButton::ButtonType, "PICK", "CREATE")
