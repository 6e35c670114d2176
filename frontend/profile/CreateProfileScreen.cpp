/*
 * Stages the create screen: the wolf comes in from the left, the characters still free to choose
 * come down from above, and the wolf teases at random intervals. Show must run before InAnimation,
 * since it puts both groups at their offscreen starting points and selects the visible buttons.
 * InAnimation ends by setting _canStartAnimations, which lets Update run the teasing, and
 * OutAnimation clears it before moving everything away.
 */
#include "frontend/profile/CreateProfileScreen.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "frontend/profile/ProfileButton.h"
#include "gameframe/character/CharacterExpressions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::CreateProfileScreen)

namespace ProfileMenu {

void CreateProfileScreen::Fields(engine::FieldList& f) {
  f.Add("_wolf", &CreateProfileScreen::_wolf)
      .Add("_profiles", &CreateProfileScreen::_profiles)
      .Add("_profileButtons", &CreateProfileScreen::_profileButtons)
      .Add("_minRandomTime", &CreateProfileScreen::_minRandomTime)
      .Add("_maxRandomTime", &CreateProfileScreen::_maxRandomTime)
      .Add("_wolfRandomAnimation", &CreateProfileScreen::_wolfRandomAnimation)
      .Add("_wolfIdleAnimations", &CreateProfileScreen::_wolfIdleAnimations);
}

engine::SkeletonAnimation* CreateProfileScreen::WolfSkeleton() const { return _wolfSkeleton.Get(); }

// The authored places are recorded here, before Show moves the groups away, because InAnimation
// uses them as its targets.
void CreateProfileScreen::Awake() {
  if (_wolf) {
    _wolfStartPos = _wolf->Position();
    _wolfSkeleton = _wolf->GetComponentInChildren<engine::SkeletonAnimation>(true);
  }
  if (_profiles) _profilesStartPos = _profiles->Position();
  // The wolf's figure wakes after this group; Show starts its walk.
}

void CreateProfileScreen::Show(const std::vector<Profiles::Profile::Character>& createdCharacters) {
  if (_wolf) _wolf->SetPosition(engine::Vec3(-10, _wolfStartPos.y, _wolfStartPos.z));
  if (_profiles) _profiles->SetPosition(engine::Vec3(_profilesStartPos.x, 10, _profilesStartPos.z));
  // A walk that is already playing is left alone, as setting it again would restart it from its
  // first frame.
  if (auto* wolf = WolfSkeleton(); wolf && wolf->CurrentName(0) != "walk_fast") wolf->SetAnimation(0, "walk_fast", true);
  // All buttons go off first, so those left on by an earlier showing cannot stay visible for a
  // character that has a profile by now.
  HideButtons();
  for (auto& b : _profileButtons) {
    if (!b) continue;
    bool created = std::find(createdCharacters.begin(), createdCharacters.end(), b->Character) != createdCharacters.end();
    if (!created) b->object()->SetActive(true);
  }
}

void CreateProfileScreen::HideButtons() {
  for (auto& b : _profileButtons)
    if (b) b->object()->SetActive(false);
}

void CreateProfileScreen::ToogleButtons(bool enabled) {
  for (auto& b : _profileButtons)
    if (b) b->IsEnabled = enabled;
}

// The voice plays even when the figure lacks the animation. Callers must accept a null entry,
// which means there is nothing to wait for.
engine::TrackEntryPtr CreateProfileScreen::StartWolfAnim() {
  CharacterExpressions::PlayCharacterExpression(CharacterExpressions::ExpressionType::BAD_ACTION,
                                                CharacterExpressions::CharacterID::WOLF, false);
  auto* wolf = WolfSkeleton();
  if (!wolf || !wolf->HasAnimation("angry")) return nullptr;
  // The anger plays a little slower than written; only this entry, not the whole figure.
  auto entry = wolf->SetAnimation(0, "angry", false);
  if (entry) entry->timeScale = 0.75f;
  return entry;
}

// The anger starts at 0.8 s, while the wolf's one-second walk is still under way, and the buttons
// accept presses at 1.0 s. Buttons of characters with a profile are inactive and are passed over.
engine::Routine CreateProfileScreen::InAnimation() {
  _canStartAnimations = false;
  if (CodeAnimation::Instance) {
    if (_wolf)
      CodeAnimation::Instance->Animate(_wolf.Get(), 1.f, CodeAnimation::CurveType::IN_OUT_QUAD, 0, {}, {}, {},
                                       _wolfStartPos.x);
    if (_profiles)
      CodeAnimation::Instance->Animate(_profiles.Get(), 1.f, CodeAnimation::CurveType::IN_OUT_QUAD, 0.2f, {}, {}, {},
                                       {}, _profilesStartPos.y);
  }
  co_await engine::Wait::Seconds(0.8f);
  const engine::TrackEntryPtr angry = StartWolfAnim();
  for (auto& b : _profileButtons)
    if (b && b->object()->ActiveSelf()) b->Animate("menu_idle", true, true);
  co_await engine::Wait::Seconds(0.2f);
  ToogleButtons(true);
  for (auto& b : _profileButtons)
    if (b && b->object()->ActiveSelf()) b->Animate("menu_defense", false, true);
  if (angry) {
    auto done = angry->WaitComplete();  // a named awaiter: see ProfileButton::RandomAnimation
    co_await done;
  }
  // The queued idle replaces the walk or the finished anger; only after that may Update put its
  // own animations on the same track.
  if (auto* wolf = WolfSkeleton()) wolf->AddAnimation(0, "idle", true, 0);
  _canStartAnimations = true;
}

engine::Routine CreateProfileScreen::OutAnimation() {
  // Cleared first so that Update starts no new tease while the wolf is leaving.
  _canStartAnimations = false;
  if (!CodeAnimation::Instance) co_return;
  if (_wolf)
    CodeAnimation::Instance->Animate(_wolf.Get(), 1.f, CodeAnimation::CurveType::IN_OUT_QUAD, 0, {}, {}, {}, -10.f);
  // Only this move is awaited: the wolf's was started just before and runs alongside it, so the
  // caller resumes when the profiles are away.
  if (_profiles)
    co_await CodeAnimation::Instance->StartAnimation(_profiles.Get(), 1.f, CodeAnimation::CurveType::IN_OUT_QUAD, 0.2f,
                                                     {}, {}, {}, {}, 10.f);
}

void CreateProfileScreen::Update() {
  if (!_canStartAnimations || _wolfRandomAnimation.empty()) return;
  // A timer of exactly 0 marks a new round and draws its length. If 5 s is drawn, the timer grows
  // by frame time until it reaches 5, a tease plays, and the reset to 0 below makes the next frame
  // draw again. While animations are not allowed the timer keeps its value.
  if (_animationTimer == 0) _animationTime = engine::Random::Range(_minRandomTime, _maxRandomTime);
  _animationTimer += engine::Time::DeltaTime();
  if (_animationTimer < _animationTime) return;
  const std::string& name =
      _wolfRandomAnimation[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_wolfRandomAnimation.size())))];
  using Expr = CharacterExpressions::ExpressionType;
  const auto voice = CharacterExpressions::CharacterID::WOLF;
  // The voice is picked by the first matching part of the animation's name, so "evil" wins over
  // "scare" if a name holds both. A name with none of the three plays silently.
  if (name.find("evil") != std::string::npos)
    CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, voice, false);
  else if (name.find("derision") != std::string::npos)
    CharacterExpressions::PlayCharacterExpression(Expr::WIN, voice, false);
  else if (name.find("scare") != std::string::npos)
    CharacterExpressions::PlayCharacterExpression(Expr::BAD_ACTION, voice, false);
  // The idle is queued only behind a tease that really started; an unknown name leaves the current
  // animation running, and the round still ends.
  if (auto* wolf = WolfSkeleton(); wolf && wolf->HasAnimation(name)) {
    wolf->SetAnimation(0, name, false);
    if (!_wolfIdleAnimations.empty())
      wolf->AddAnimation(0,
                         _wolfIdleAnimations[static_cast<size_t>(
                             engine::Random::Range(0, static_cast<int>(_wolfIdleAnimations.size())))],
                         true, 0);
  }
  _animationTimer = 0;
}

}  // namespace ProfileMenu
