/*
 * Fills the pick screen with one copy per existing profile and moves it in and out. ShowSection
 * chooses the layout made for the number of profiles and fills its slots, and the other section
 * methods work on that choice and do nothing without one. ClearSection has to run before the next
 * ShowSection, which forgets the old copies but does not destroy them. The bin's open and closed
 * pictures share one short pop animation.
 */
#include "frontend/profile/PickProfileScreen.h"

#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "frontend/profile/ProfileButton.h"
#include "frontend/profile/ProfileMenuController.h"
#include "gameframe/dragdrop/DragObject.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::PickProfileScreen)

namespace ProfileMenu {

void PickProfileSection::Fields(engine::FieldList& f) {
  f.Add("Section", &PickProfileSection::Section).Add("CreatedProfiles", &PickProfileSection::CreatedProfiles);
}
void ProfileAvatar::Fields(engine::FieldList& f) {
  f.Add("Character", &ProfileAvatar::Character).Add("Avatar", &ProfileAvatar::Avatar);
}

void PickProfileScreen::Fields(engine::FieldList& f) {
  f.Add("_pickProfileSections", &PickProfileScreen::_pickProfileSections)
      .Add("_createProfileTemplate", &PickProfileScreen::_createProfileTemplate)
      .Add("_profileAvatars", &PickProfileScreen::_profileAvatars)
      .Add("_trashAnimation", &PickProfileScreen::_trashAnimation)
      .Add("_trashOpen", &PickProfileScreen::_trashOpen)
      .Add("_trashClose", &PickProfileScreen::_trashClose);
}

// This count is the limit ShowSection compares with: once that many profiles are created, no slot
// is given to the create button.
void PickProfileScreen::Awake() { _maxCreated = Profiles::ProfileManager::Instance().Count(); }

void PickProfileScreen::HideSections() {
  for (auto& s : _pickProfileSections)
    if (s.Section) s.Section->SetActive(false);
}

// The first entry for the character wins; null means it has no avatar, and ShowSection then leaves
// the slot empty.
engine::Object* PickProfileScreen::FindAvatar(Profiles::Profile::Character character) const {
  for (auto& a : _profileAvatars)
    if (a.Character == character) return a.Avatar.Get();
  return nullptr;
}

void PickProfileScreen::ShowSection(int countCreated,
                                    const std::vector<Profiles::Profile::Character>& createdCharacters) {
  HideSections();
  _buttons.clear();
  _section = nullptr;
  for (auto& s : _pickProfileSections)
    if (s.Section && s.CreatedProfiles == countCreated) {
      _section = s.Section;
      break;
    }
  if (!_section) return;
  _section->SetActive(true);
  const auto& slots = _section->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    engine::Object* slot = slots[i];
    const bool last = i + 1 == slots.size();
    const engine::Object* original = nullptr;
    // The last slot holds the create button while profiles can still be added. With a limit of 4
    // and 2 created, a section of 3 slots gets avatars in slots 0 and 1 and the template in slot
    // 2; with 4 created, every slot is meant for an avatar.
    if (countCreated >= _maxCreated || !last) {
      if (i < createdCharacters.size()) original = FindAvatar(createdCharacters[i]);
    } else {
      original = _createProfileTemplate.Get();
    }
    if (!original) continue;
    engine::Object* copy = engine::World::Get().Instantiate(original, slot);
    copy->SetLocalPosition(engine::Vec3(0, 0, 0));
    // The copy is switched on explicitly, so the originals may stay inactive in the scene.
    copy->SetActive(true);
    if (auto* button = copy->GetComponent<ProfileButton>()) _buttons.emplace_back(button);
  }
}

void PickProfileScreen::ClearSection() {
  if (!_section) return;
  for (engine::Object* slot : _section->Children())
    if (!slot->Children().empty()) {
      // Off first: a piece marked for destruction must not be drawn in the frame that is left.
      slot->Children().front()->SetActive(false);
      engine::Destroy(slot->Children().front());
    }
  _buttons.clear();
}

void PickProfileScreen::ToogleButtons(bool enabled) {
  if (!_section) return;
  for (auto* b : _section->GetComponentsInChildren<ProfileButton>(true)) b->IsEnabled = enabled;
}

engine::Routine PickProfileScreen::InAnimation() {
  if (!_section || !CodeAnimation::Instance) co_return;
  // The routine keeps its own reference across the waits, because ShowSection may change _section
  // meanwhile and the blocked pieces of this section still have to be released.
  engine::Ref<engine::Object> section = _section;
  section->SetPosition(engine::Vec3(0, 10, 0));
  // Nothing is picked up while the avatars slide in.
  for (auto* drag : section->GetComponentsInChildren<DragObject>(true)) drag->Block(true);
  co_await CodeAnimation::Instance->StartAnimation(section.Get(), 1.f, CodeAnimation::CurveType::IN_OUT_QUAD, 0, {},
                                                   {}, {}, {}, 0.f);
  // The section can be destroyed during the slide, so it is tested before its pieces are touched.
  if (!section) co_return;
  // The avatars now stand in their slots: that is where a failed drag returns
  // them, wherever a finger may have held one meanwhile.
  for (auto* drag : section->GetComponentsInChildren<DragObject>(true)) {
    engine::Object* slot = drag->object()->Parent();
    const engine::Vec2 home = slot ? slot->Position2() : drag->object()->Position2();
    // A piece held by a finger is not pulled away, but it still gets the slot as its new return
    // point. The others snap to the slot and keep their own depth.
    if (!drag->IsDragging()) drag->object()->SetPosition(engine::Vec3(home, drag->object()->Position().z));
    drag->ChangeStartPosition(home);
    drag->Block(false);
  }
  ToogleButtons(true);
  float maxDelay = ProfileMenuController::Instance ? ProfileMenuController::Instance->MaxDelayOnEnter : MaxDelayOnEnter;
  // The random pause varies when the idle begins. The absolute value keeps the range valid for a
  // negative setting: -2 gives 0 to 2 s.
  co_await engine::Wait::Seconds(engine::Random::Range(0.f, std::fabs(maxDelay)));
  for (auto& b : _buttons)
    if (b) b->Animate("menu_idle", true, true);
}

// Finishes when the section has arrived at height 10, so a caller that awaits it can clear the
// slots out of sight.
engine::Routine PickProfileScreen::OutAnimation() {
  if (!_section || !CodeAnimation::Instance) co_return;
  co_await CodeAnimation::Instance->StartAnimation(_section.Get(), 1.f, CodeAnimation::CurveType::IN_OUT_QUAD, 0, {},
                                                   {}, {}, {}, 10.f);
}

void PickProfileScreen::PlayBin(const engine::Asset<engine::Sprite>& picture, float pop) {
  if (!_trashAnimation) return;
  // A quick open and close would otherwise leave two clips writing the bin's scale at once.
  CodeAnimation::Stop(_binClip);
  _trashAnimation->sprite = picture;
  engine::Object* bin = _trashAnimation->object();
  bin->SetLocalScale(engine::Vec3(pop, pop, 1));
  if (CodeAnimation::Instance)
    _binClip = CodeAnimation::Instance->Animate(bin, 0.4f, CodeAnimation::CurveType::OUT_BACK, 0, 1.f, 1.f, 1.f);
}

// Starts at 1.25 times the size and shrinks to 1, so opening reads as a swell.
void PickProfileScreen::OpenBin() { PlayBin(_trashOpen, 1.25f); }
// Starts slightly small and grows back; the OUT_BACK curve carries it a little past 1 before it
// settles.
void PickProfileScreen::CloseBin() { PlayBin(_trashClose, 0.9f); }

}  // namespace ProfileMenu
