/*
 * Runs the delete confirmation from its growing entrance until its object is switched off.
 * InAnimation clears _block, sets the picture and enables the buttons once the content has reached
 * full size. Accept and Cancel each set _block and start the same Finish routine on the menu
 * controller. Finish in turn starts OutAnimation on the pop-up, waits for it and then hands
 * control back to the pick screen.
 */
#include "frontend/profile/RemoveProfilePopUp.h"

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/menu/AppDefaultButton.h"
#include "frontend/profile/ProfileMenuController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::RemoveProfilePopUp)

namespace ProfileMenu {

void RemoveProfilePopUp::Fields(engine::FieldList& f) {
  f.Add("_showAnimationTime", &RemoveProfilePopUp::_showAnimationTime)
      .Add("_acceptButton", &RemoveProfilePopUp::_acceptButton)
      .Add("_cancelButton", &RemoveProfilePopUp::_cancelButton)
      .Add("_content", &RemoveProfilePopUp::_content)
      .Add("ProfileCharacter", &RemoveProfilePopUp::ProfileCharacter)
      .Add("_avatar", &RemoveProfilePopUp::_avatar)
      .Add("_avatars", &RemoveProfilePopUp::_avatars);
}

void RemoveProfilePopUp::Awake() {
  if (_acceptButton) _acceptButton->_onClick.Add([this] { Accept(); }, this);
  if (_cancelButton) _cancelButton->_onClick.Add([this] { Cancel(); }, this);
}

void RemoveProfilePopUp::OnEnable() {
  const int i = static_cast<int>(ProfileCharacter);
  // A character number outside the _avatars list leaves the sprite as it was.
  if (_avatar && i >= 0 && i < static_cast<int>(_avatars.size())) _avatar->sprite = _avatars[static_cast<size_t>(i)];
}

void RemoveProfilePopUp::SetButtons(bool enabled) {
  if (_acceptButton) _acceptButton->Enable(enabled);
  if (_cancelButton) _cancelButton->Enable(enabled);
}

engine::Routine RemoveProfilePopUp::InAnimation() {
  _block = false;
  // Called by hand so that the avatar matches the ProfileCharacter set by now, whenever the object
  // itself was enabled.
  OnEnable();
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::HIDE);
  if (_content) {
    _content->SetLocalScale(engine::Vec3(0, 0, 1));
    if (CodeAnimation::Instance)
      CodeAnimation::Instance->Animate(_content.Get(), _showAnimationTime, CodeAnimation::CurveType::OUT_ELASTIC, 0,
                                       1.f, 1.f);
  }
  // Lasts as long as the growing animation, so the buttons are enabled only when the content has
  // its full size.
  co_await engine::Wait::Seconds(_showAnimationTime);
  SetButtons(true);
}

engine::Routine RemoveProfilePopUp::OutAnimation() {
  if (_content) _content->SetLocalScale(engine::Vec3(1, 1, 1));
  SetButtons(false);
  if (_content && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(_content.Get(), _showAnimationTime / 2, CodeAnimation::CurveType::IN_EXPO, 0, 0.f,
                                     0.f);
  // Closing takes half the opening time. The bin and the canvas state come back only after the
  // content has shrunk away.
  co_await engine::Wait::Seconds(_showAnimationTime / 2);
  if (auto* menu = ProfileMenuController::Instance.Get()) menu->ToogleTrashBucket(true);
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::ON_PROFILE);
  co_await engine::Wait::NextFrame();
  _block = false;
}

void RemoveProfilePopUp::Accept() {
  // _block lets one answer through: after a first Accept or Cancel, another tap on either button
  // does nothing.
  if (_block) return;
  _block = true;
  ManagerSound::StopNarration();
  SetButtons(false);
  // The profile is reset at once, before the closing animation. Only the menu's own update waits,
  // in Finish.
  Profiles::ProfileManager::Instance().RestartProfile(ProfileCharacter);
  // The pop-up's own object goes inactive at the end, so the steps run on the controller.
  if (auto* menu = ProfileMenuController::Instance.Get()) menu->StartRoutine(Finish(true));
}

void RemoveProfilePopUp::Cancel() {
  if (_block) return;
  _block = true;
  ManagerSound::StopNarration();
  SetButtons(false);
  if (auto* menu = ProfileMenuController::Instance.Get()) menu->StartRoutine(Finish(false));
}

engine::Routine RemoveProfilePopUp::Finish(bool accepted) {
  // The routine runs on the controller and can outlive the pop-up, so self is tested after the
  // wait before members are touched.
  engine::Ref<RemoveProfilePopUp> self = this;
  StartRoutine(OutAnimation());
  // OutAnimation needs half this time plus a frame. With the default of 1 it is through shortly
  // after 0.5 seconds and this wait ends at 1, so its last steps run before the object goes
  // inactive.
  co_await engine::Wait::Seconds(_showAnimationTime);
  if (!self) co_return;
  auto* menu = ProfileMenuController::Instance.Get();
  if (accepted && menu) menu->ReturnFromRemove();
  if (menu) menu->TooglePickButton(true);
  engine::Ref<AppDefaultButton> button = accepted ? _acceptButton : _cancelButton;
  if (button) button->object()->SetLocalScale(engine::Vec3(1, 1, 1));
  object()->SetActive(false);
}

}  // namespace ProfileMenu
