/*
 * Shows the closing choice and turns a click into a request to NewFinishScreen. Awake wires both
 * buttons, Reset parks them below their resting place, and InAnimation borrows the two characters
 * from the finish screen, plays their reactions and raises the buttons. A click first runs
 * StopLoopedTransitions, which uses those same borrowed characters, and then asks the finish
 * screen to go back or restart. OnDestroy removes the handlers that Awake added.
 */
#include "finish/PlayAgainScreen.h"

#include "app/sound/ManagerSound.h"
#include "finish/FinishTweens.h"
#include "finish/NewFinishScreen.h"
#include "frontend/menu/AppDefaultButton.h"
#include "gameframe/character/CharacterExpressions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(PlayAgainScreen)

using namespace FinishTweens;
using Expression = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;

namespace {
// The buttons rise from y -6.5 to 0 and keep these x values, so they end side by side at -1.35 and
// 1.35.
const engine::Vec3 kBackStart{-1.35f, -6.5f, 0};
const engine::Vec3 kPlayAgainStart{1.35f, -6.5f, 0};
}  // namespace

void PlayAgainScreen::Fields(engine::FieldList& f) {
  f.Add("BackButton", &PlayAgainScreen::BackButton)
      .Add("PlayAgainButton", &PlayAgainScreen::PlayAgainButton)
      .Add("_playAgainNarration", &PlayAgainScreen::_playAgainNarration)
      .Add("_yPos", &PlayAgainScreen::_yPos)
      .Add("_wolfPos", &PlayAgainScreen::_wolfPos)
      .Add("_characterPos", &PlayAgainScreen::_characterPos)
      .Add("_color", &PlayAgainScreen::_color)
      .Add("_wolf", &PlayAgainScreen::_wolf)
      .Add("_character", &PlayAgainScreen::_character);
}

// Gives null both for an unset reference and for an object without the component, so callers need
// only one test.
AppDefaultButton* PlayAgainScreen::Button(const engine::Ref<engine::Object>& o) const {
  return o ? o->GetComponent<AppDefaultButton>() : nullptr;
}

void PlayAgainScreen::Awake() {
  if (AppDefaultButton* back = Button(BackButton))
    back->_onClick.Add([this] {
      // Disabling both buttons comes before the request, so another click cannot start a second
      // exit routine during its one-second wait.
      StopLoopedTransitions();
      if (NewFinishScreen::Instance) NewFinishScreen::Instance->GoBack();
    }, this);
  if (AppDefaultButton* again = Button(PlayAgainButton))
    again->_onClick.Add([this] {
      StopLoopedTransitions();
      if (NewFinishScreen::Instance) NewFinishScreen::Instance->RestartGame();
    }, this);
}

void PlayAgainScreen::OnDestroy() {
  // The handlers capture this object, so they must not outlive it. They are removed by the same
  // owner key they were added with.
  if (AppDefaultButton* back = Button(BackButton)) back->_onClick.RemoveAll(this);
  if (AppDefaultButton* again = Button(PlayAgainButton)) again->_onClick.RemoveAll(this);
}


void PlayAgainScreen::Reset() {
  obj().SetActive(false);
  if (BackButton) BackButton->SetLocalPosition(kBackStart);
  if (PlayAgainButton) PlayAgainButton->SetLocalPosition(kPlayAgainStart);
}

engine::Routine PlayAgainScreen::InAnimation() {
  NewFinishScreen* finish = NewFinishScreen::Instance.Get();
  // Without a finish screen the outcome counts as a victory, in line with how a missing level is
  // read.
  const bool victory = !finish || finish->IsVictory();

  obj().SetActive(true);
  // Gives 0 or 1. The pick is made on a defeat too, where it does not choose the wolf's animation
  // but still decides the side step below.
  _sadPick = engine::Random::Range(0, 2);
  const char* sad = _sadPick == 0 ? "sad" : "sad2";
  if (finish) {
    // These references stay set after the routine ends, because the click reaction needs them
    // later.
    _wolf = finish->Wolf;
    _character = finish->Character;
  }
  if (_character) {
    _character->SetFlipX(true);
    _character->Initialize();
  }
  if (_wolf) {
    _wolf->SetFlipX(false);
    _wolf->Initialize();
  }
  if (finish) finish->ChangeBackGround(false, _color);

  if (_wolf && _character) {
    _wolf->object()->SetActive(true);
    _character->object()->SetActive(true);
    engine::Object& w = _wolf->obj();
    engine::Object& c = _character->obj();
    const engine::Vec3 ws = w.LocalScale();
    // Both characters take the wolf's scale plus 0.28, whatever the child's own scale was. A wolf
    // at 1 puts both at 1.28.
    const engine::Vec3 grown{ws.x + 0.28f, ws.y + 0.28f, ws.z + 0.28f};
    w.SetLocalScale(grown);
    c.SetLocalScale(grown);
    w.SetLocalPosition(engine::Vec3(w.LocalPosition().x, _yPos, 0));
    c.SetLocalPosition(engine::Vec3(c.LocalPosition().x, _yPos, 0));
    // The winner steps a little towards the middle, the loser a little back.
    const float d = _sadPick == 1 ? 0.f : (victory ? 0.55f : -0.55f);
    // The shift has opposite signs for the two. With markers at 2 for the wolf and -2 for the
    // child, a victory with pick 0 sends them to 1.45 and -1.45, and a defeat to 2.55 and -2.55.
    // Pick 1 leaves both on their markers.
    if (_wolfPos) MoveX(&w, _wolfPos->Position().x - d, 0.5f, Curve::LINEAR);
    if (_characterPos) MoveX(&c, _characterPos->Position().x + d, 0.5f, Curve::LINEAR);
  }
  co_await engine::Wait::NextFrame();

  if (_character) _character->AddAnimation(0, "fly", true);
  if (_wolf) _wolf->SetAnimation(0, "walk_fast", false);
  // As long as the two walks, so the reactions start when both have arrived.
  co_await engine::Wait::Seconds(0.5f);

  ManagerSound::PlayNarration(_playAgainNarration.ptr, true);
  // Empties the wolf's second track at once, so nothing left on it lies over the reaction on track
  // 0.
  if (_wolf) _wolf->SetEmptyAnimation(1, 0);
  if (victory) {
    CharacterExpressions::PlayCharacterExpression(Expression::GOOD_ACTION, Who::NOTSET, false);
    // Replaces the walk at once, whereas the defeat branch queues "win2" behind it.
    if (_wolf) _wolf->SetAnimation(0, sad, true);
    if (_character) {
      _character->AddAnimation(0, "jump2", false);
      _character->AddAnimation(0, "idle", true, 0.4f);
    }
  } else {
    CharacterExpressions::PlayCharacterExpression(Expression::WIN, Who::WOLF, false);
    if (_wolf) _wolf->AddAnimation(0, "win2", true);
    if (_character) _character->SetAnimation(0, "sad", true);
  }
  // The routine returns a frame after this, so the finish sequence ends while the buttons are
  // still rising for 0.4 seconds.
  MoveY(BackButton.Get(), 0, 0.4f, Curve::OUT_QUAD);
  MoveY(PlayAgainButton.Get(), 0, 0.4f, Curve::OUT_QUAD);
  co_await engine::Wait::NextFrame();
}

engine::Routine PlayAgainScreen::OutAnimation() {
  obj().SetActive(false);
  co_await engine::Wait::NextFrame();
}

void PlayAgainScreen::StopLoopedTransitions() {
  if (_character) {
    // Setting instead of adding drops whatever loops or waits on the track, so the jump answers
    // the click immediately.
    _character->SetAnimation(0, "jump2", false);
    _character->AddAnimation(0, "idle", true);
  }
  CharacterExpressions::PlayCharacterExpression(Expression::GOOD_ACTION, Who::NOTSET, false);
  CharacterExpressions::PlayCharacterExpression(Expression::GOOD_ACTION, Who::WOLF, false);
  if (_wolf) _wolf->SetAnimation(0, "evil", true);
  // Nothing in this class enables the buttons again, so the first choice is final.
  if (AppDefaultButton* back = Button(BackButton)) back->Enable(false);
  if (AppDefaultButton* again = Button(PlayAgainButton)) again->Enable(false);
}
