/*
 * Runs the defeat banner as two coroutines, one to bring it in and one to take it away. Start
 * dresses and places the character once, while Reset hides the screen and parks the banner at y
 * 10. InAnimation drops it from there to 0.14, and OutAnimation returns it to the same parking
 * height.
 */
#include "finish/LoseScreen.h"

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "finish/FinishTweens.h"
#include "finish/NewFinishScreen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(LoseScreen)

using namespace FinishTweens;
using Character = Profiles::Profile::Character;

void LoseScreen::Fields(engine::FieldList& f) {
  f.Add("_bgYellow", &LoseScreen::_bgYellow)
      .Add("_youLostNarration", &LoseScreen::_youLostNarration)
      .Add("_music", &LoseScreen::_music)
      .Add("_character", &LoseScreen::_character);
}

// The first frame the screen is shown.
void LoseScreen::Start() {
  if (!_character) return;
  if (Main::Instance)
    if (auto data = Main::Instance->GetProfileDataAsset()) _character->SetSkeletonData(data);
  // The skeleton data is swapped first, so that the looping pose starts on the profile's own
  // skeleton.
  _character->SetAnimation(0, "finish_bad", true);
  const auto& profile = ManagerUser::CurrentProfile;
  const bool odrin = profile && profile->CharacterProfile == Character::Odrin;
  engine::Object& o = _character->obj();
  const engine::Vec3 p = o.LocalPosition();
  // Only y changes. Without a profile the lower height of -3.72 applies.
  o.SetLocalPosition(engine::Vec3(p.x, odrin ? -3.293f : -3.72f, p.z));
}

void LoseScreen::Reset() {
  obj().SetActive(false);
  if (_bgYellow) _bgYellow->SetLocalPosition(engine::Vec3(0, 10, 0));
}

engine::Routine LoseScreen::InAnimation() {
  obj().SetActive(true);
  if (NewFinishScreen::Instance) NewFinishScreen::Instance->ChangeBackGround(false);
  MoveY(_bgYellow.Get(), 0.14f, 0.6f, Curve::OUT_BACK);
  co_await engine::Wait::Seconds(0.5f);
  // The jingle starts 0.1 seconds before the 0.6 second drop ends.
  ManagerSound::PlaySound(_music.ptr, false);
  co_await engine::Wait::Seconds(1.5f);
  ManagerSound::PlayNarration(_youLostNarration.ptr, true);
  co_await engine::Wait::NextFrame();
}

engine::Routine LoseScreen::OutAnimation() {
  co_await engine::Wait::Seconds(0.2f);
  MoveY(_bgYellow.Get(), 10, 0.6f, Curve::IN_BACK);
  // This matches the tween's length, so the banner has left before the object is hidden.
  co_await engine::Wait::Seconds(0.6f);
  obj().SetActive(false);
  co_await engine::Wait::NextFrame();
}
