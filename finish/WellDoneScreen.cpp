/*
 * Plays the victory banner in two coroutines that NewFinishScreen awaits with a pause between
 * them. Awake gives the character the profile's skeleton and height, and the entrance then layers
 * sound, banner, cheer and title by short waits. The exit removes the title first and the banner
 * after it. The object is active only from the start of the entrance to the end of the exit.
 */
#include "finish/WellDoneScreen.h"

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "finish/FinishTweens.h"
#include "finish/NewFinishScreen.h"
#include "gameframe/character/CharacterExpressions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(WellDoneScreen)

using namespace FinishTweens;
using Character = Profiles::Profile::Character;

void WellDoneScreen::Fields(engine::FieldList& f) {
  f.Add("_character", &WellDoneScreen::_character)
      .Add("CharacterAnimationTime", &WellDoneScreen::CharacterAnimationTime)
      .Add("_bgYellow", &WellDoneScreen::_bgYellow)
      .Add("Text", &WellDoneScreen::Text)
      .Add("_narrations", &WellDoneScreen::_narrations)
      .Add("_music", &WellDoneScreen::_music);
}

void WellDoneScreen::Awake() {
  if (!_character) return;
  if (Main::Instance)
    if (auto data = Main::Instance->GetProfileDataAsset()) _character->SetSkeletonData(data);
  const auto& profile = ManagerUser::CurrentProfile;
  const bool odrin = profile && profile->CharacterProfile == Character::Odrin;  // the tallest child stands higher
  engine::Object& o = _character->obj();
  const engine::Vec3 p = o.LocalPosition();
  // The two heights differ by 0.437, and a missing profile gets the lower one.
  o.SetLocalPosition(engine::Vec3(p.x, odrin ? -3.285f : -3.722f, p.z));
}

// Only hides the screen. The banner and title are not moved, so the first entrance starts from
// where the scene places them.
void WellDoneScreen::Reset() { obj().SetActive(false); }

engine::Routine WellDoneScreen::InAnimation() {
  ManagerSound::PlaySound(_music.ptr, false);
  if (NewFinishScreen::Instance) NewFinishScreen::Instance->ChangeBackGround(true);
  obj().SetActive(true);
  // The guard keeps an empty list from being indexed, in which case no praise is spoken.
  if (!_narrations.empty())
    ManagerSound::PlayNarration(_narrations[static_cast<size_t>(engine::Random::Range(0, int(_narrations.size())))].ptr, true);
  if (_bgYellow) MoveY(_bgYellow->object(), 0.14f, 0.6f, Curve::OUT_BACK);
  // The cheer begins 0.1 seconds before the banner settles.
  co_await engine::Wait::Seconds(0.5f);

  CharacterExpressions::PlayCharacterExpression(CharacterExpressions::ExpressionType::WIN,
                                                CharacterExpressions::CharacterID::NOTSET, false);
  if (_character) _character->SetAnimation(0, "finish_ok", false);
  MoveY(Text.Get(), -2.8f, 0.3f, Curve::OUT_QUAD);
  co_await engine::Wait::Seconds(0.3f);

  // Three pulses of 0.4 seconds last 1.2 seconds, but the routine waits for only the first. The
  // others play during the 1.8 second pause in NewFinishScreen.
  if (Text) ScaleXY(Text.Get(), 1.3f, 1.3f, 0.4f, Curve::SOFT_LOOP, 3);
  co_await engine::Wait::Seconds(0.4f);
}

engine::Routine WellDoneScreen::OutAnimation() {
  co_await engine::Wait::Seconds(0.1f);
  MoveY(Text.Get(), -10, 0.2f, Curve::IN_QUAD);
  // With the default of 0.3 the banner starts to leave 0.4 seconds after the title does.
  co_await engine::Wait::Seconds(CharacterAnimationTime + 0.1f);
  if (_bgYellow) MoveY(_bgYellow->object(), 10, 0.2f, Curve::IN_BACK);
  // Equal to the banner's tween, so it is out before the object is hidden.
  co_await engine::Wait::Seconds(0.2f);
  obj().SetActive(false);
}
