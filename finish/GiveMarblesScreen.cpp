/*
 * Plays the marble reward as a chain of timed steps over tweens, skeleton animations and physics.
 * Start counts the completed games and fills both bottles from that count. InAnimation brings in
 * the figures and bottles, picks the narration and starts one MoveMarbles routine per marble, so
 * the flights overlap. OutAnimation sends everything off and hides the screen. The steps are
 * matched by fixed waits and not by waiting for tweens to end, so a changed duration usually means
 * changing a wait as well.
 */
#include "finish/GiveMarblesScreen.h"

#include <string>

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "finish/FinishTweens.h"
#include "finish/NewFinishScreen.h"
#include "gameframe/character/CharacterExpressions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(GiveMarblesScreen)

using namespace FinishTweens;
using Expression = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;
using Profiles::GameData;

// Ties each field to its name in the scene data. The wolf, the character and the count are listed
// too, but the code sets the count in Start and takes both figures from the finish screen when
// there is one.
void GiveMarblesScreen::Fields(engine::FieldList& f) {
  f.Add("StarParticles", &GiveMarblesScreen::StarParticles)
      .Add("_marblesNarrations", &GiveMarblesScreen::_marblesNarrations)
      .Add("_marblesAllNarration", &GiveMarblesScreen::_marblesAllNarration)
      .Add("_clinkMarbles", &GiveMarblesScreen::_clinkMarbles)
      .Add("_avatar", &GiveMarblesScreen::_avatar)
      .Add("_spritesAvatar", &GiveMarblesScreen::_spritesAvatar)
      .Add("_wolfPos", &GiveMarblesScreen::_wolfPos)
      .Add("_characterPos", &GiveMarblesScreen::_characterPos)
      .Add("_marblesWolf", &GiveMarblesScreen::_marblesWolf)
      .Add("_marblesCharacter", &GiveMarblesScreen::_marblesCharacter)
      .Add("_wolfBottle", &GiveMarblesScreen::_wolfBottle)
      .Add("_characterBottle", &GiveMarblesScreen::_characterBottle)
      .Add("_ball", &GiveMarblesScreen::_ball)
      .Add("_marbles", &GiveMarblesScreen::_marbles)
      .Add("_marblesShow", &GiveMarblesScreen::_marblesShow)
      .Add("_wolf", &GiveMarblesScreen::_wolf)
      .Add("_character", &GiveMarblesScreen::_character)
      .Add("_gamesCompleted", &GiveMarblesScreen::_gamesCompleted);
}

void GiveMarblesScreen::Reset() {
  obj().SetActive(false);
  if (StarParticles) StarParticles->SetActive(false);
}

// The first frame the screen is shown.
void GiveMarblesScreen::Start() {
  // Starts from zero, so without a current profile the screen counts no completed games.
  _gamesCompleted = 0;
  if (const auto& profile = ManagerUser::CurrentProfile)
    for (size_t g = 0; g < profile->Games->size(); ++g)
      if (profile->CheckGameState(static_cast<GameData::Games>(g), GameData::GameState::COMPLETED)) ++_gamesCompleted;
  FillBottles();
}

// With 12 marbles on each side and 5 games completed, the child shows marbles 0 to 4 and the wolf
// 0 to 6. With one game completed the child's bottle is still empty and the wolf shows 11. Empty
// references are skipped.
void GiveMarblesScreen::FillBottles() {
  const int c = _gamesCompleted;
  // The child's bottle shows its marbles from the second completed game on;
  // the wolf's bottle has given away one marble per completed game.
  for (size_t i = 0; i < _marblesCharacter.size(); ++i)
    if (_marblesCharacter[i]) _marblesCharacter[i]->SetActive(c >= 2 && static_cast<int>(i) < c);
  // Becomes zero or negative when the count reaches the size of the list; then the loop hides
  // every wolf marble.
  const int wolfShown = static_cast<int>(_marblesWolf.size()) - c;
  for (size_t i = 0; i < _marblesWolf.size(); ++i)
    if (_marblesWolf[i]) _marblesWolf[i]->SetActive(static_cast<int>(i) < wolfShown);
  // With every game won the wolf keeps one last marble until the pour ends.
  if (c >= 12 && !_marblesWolf.empty() && _marblesWolf[0]) _marblesWolf[0]->SetActive(true);
}

// Runs the entrance, the pour and a short pause. Missing figures, bottles or pictures skip their
// own step, but the waits still happen, so the timing stays the same.
engine::Routine GiveMarblesScreen::InAnimation() {
  NewFinishScreen* finish = NewFinishScreen::Instance.Get();
  const auto& profile = ManagerUser::CurrentProfile;
  if (_avatar && profile) {
    // A character without a picture in the list leaves the avatar's sprite as it was.
    const auto index = static_cast<size_t>(profile->CharacterProfile);
    if (index < _spritesAvatar.size()) _avatar->sprite = _spritesAvatar[index];
  }
  // Uses the finish screen's own figures in place of those set in the fields; without that screen
  // the fields are kept.
  if (finish) {
    finish->ChangeBackGround(true);
    _wolf = finish->Wolf;
    _character = finish->Character;
  }
  if (_wolf) _wolf->object()->SetActive(true);
  if (_character) _character->object()->SetActive(true);
  obj().SetActive(true);
  // The tweens run by themselves while the routine goes on. A bottle that is not set needs no
  // check here, since Tween returns an empty handle for a null target.
  MoveX(_wolfBottle.Get(), -1.5f, 0.7f, Curve::OUT_CUBIC);
  MoveX(_characterBottle.Get(), 1.5f, 0.7f, Curve::OUT_CUBIC);
  if (_character) _character->SetEmptyAnimation(1, 0);
  co_await engine::Wait::Seconds(0.2f);

  // Both run in; the child hops on the way.
  float rememberedY = 0;
  if (_wolf) _wolf->SetAnimation(0, "walk_fast", true);
  if (_character) {
    _character->SetAnimation(0, "fly", true);
    // Taken before the hop starts, so that the child can come down to the height it had.
    rememberedY = _character->obj().Position().y;
  }
  if (_wolf && _wolfPos) {
    const engine::Vec3 s = _wolf->obj().LocalScale();
    Tween(_wolf->object(), 0.5f, Curve::LINEAR, 0, s.x + 0.2f, s.y + 0.2f, {}, _wolfPos->Position().x, {});
  }
  if (_character && _characterPos) {
    const engine::Vec3 s = _character->obj().LocalScale();
    Tween(_character->object(), 0.5f, Curve::LINEAR, 0, s.x + 0.2f, s.y + 0.2f, {}, _characterPos->Position().x, {});
    // The run above leaves y empty, so this tween can lift the child while the other moves it
    // sideways. Up and down take 0.25 seconds each, together the 0.5 seconds of the run.
    MoveY(_character->object(), _characterPos->Position().y + 2, 0.25f, Curve::OUT_QUAD);
  }
  co_await engine::Wait::Seconds(0.25f);
  if (_character) MoveY(_character->object(), rememberedY, 0.25f, Curve::IN_QUAD);
  // The two waits add up to 0.51 seconds, just over the run, so the figures have arrived before
  // they react.
  co_await engine::Wait::Seconds(0.26f);

  CharacterExpressions::PlayCharacterExpression(Expression::BAD_ACTION, Who::WOLF, false);
  CharacterExpressions::PlayCharacterExpression(Expression::GOOD_ACTION, Who::NOTSET, false);
  if (_wolf) {
    _wolf->SetAnimation(1, "face_angry", false);
    _wolf->SetAnimation(0, "angry_long", false);
    // Queued behind angry_long, so the loop takes over when that animation has played.
    _wolf->AddAnimation(0, "angry_loop", true);
  }
  if (_character) {
    _character->SetAnimation(1, "face_happy", false);
    _character->SetAnimation(0, "win", false);
    _character->AddAnimation(0, "idle", true);
  }
  // Read only now, 0.71 seconds after the screen was activated, because Start fills in the count
  // on the first frame shown.
  const int c = _gamesCompleted;
  if (c > 11) {
    engine::Log::Info("Games completed: " + std::to_string(c));
    ManagerSound::PlayNarration(_marblesAllNarration.ptr, true);
  } else if (!_marblesNarrations.empty()) {
    // The result is used directly as an index, so this relies on Range leaving out its upper end.
    const int pick = engine::Random::Range(0, static_cast<int>(_marblesNarrations.size()));
    ManagerSound::PlayNarration(_marblesNarrations[static_cast<size_t>(pick)].ptr, true);
  }
  co_await engine::Wait::Seconds(0.5f);

  // Fades the wolf's body animation out over 0.35 seconds, which ends the angry loop.
  if (_wolf) _wolf->SetEmptyAnimation(0, 0.35f);

  // The pour.
  engine::Object* parent = finish ? finish->SubsceneParent.Get() : nullptr;
  // Launches a marble every 0.05 seconds, so 12 take 0.6 seconds. Without the template or the
  // wolf's bottle no marble is made, but the pauses and the change of mood still run.
  for (int i = 0; i < _marblesShow; ++i) {
    engine::Object* marble = nullptr;
    if (_ball && _wolfBottle) {
      marble = engine::World::Get().Instantiate(_ball.Get(), parent);
      const engine::Vec3 from = _wolfBottle->Position();
      marble->SetPosition(engine::Vec3(from.x, from.y, -1));
      marble->SetLocalScale(engine::Vec3(0.6f, 0.6f, 0));
      if (auto* sprite = marble->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        if (!_marbles.empty())
          sprite->sprite = _marbles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_marbles.size())))];
        sprite->SetSortingLayer("OverlayFront");
      }
      marble->SetActive(true);
      _flown.emplace_back(marble);
    }
    // With 12 marbles, 12 / 1.5 is 8, so this happens at the ninth. The comparison is exact and i
    // is whole, so _marblesShow has to be a multiple of three for the moment to come.
    if (static_cast<float>(i) == static_cast<float>(_marblesShow) / 1.5f) {
      // Two thirds through, the wolf sulks and the child jumps for joy.
      if (_wolf) {
        _wolf->SetAnimation(1, "sad", true);
        _wolf->AddAnimation(0, "idle", true);
      }
      if (_character) {
        _character->SetAnimation(0, "jump", false);
        _character->SetAnimation(1, "face_happy", false);
        _character->AddAnimation(0, "idle", true);
      }
    }
    co_await engine::Wait::Seconds(0.05f);
    // Started and not awaited, so the next marble leaves while this one is still in the air.
    if (marble) StartRoutine(MoveMarbles(marble));
  }
  if (StarParticles) StarParticles->SetActive(true);
  // Hides the last marble, which FillBottles had kept visible for a child with all games won.
  if (c > 11 && !_marblesWolf.empty() && _marblesWolf[0]) _marblesWolf[0]->SetActive(false);
  // A flight lasts 1.05 seconds from its start, so the last marble is still settling for about 0.2
  // seconds when this routine ends.
  co_await engine::Wait::Seconds(0.85f);
}

// Carries one marble in an arc from the wolf's bottle to the child's. Marble and bottle are held
// as references and tested again after every wait, because either may be gone by then; the flight
// then simply stops.
engine::Routine GiveMarblesScreen::MoveMarbles(engine::Object* marbleObject) {
  engine::Ref<engine::Object> marble = marbleObject;
  engine::Ref<engine::Object> bottle = _characterBottle;
  if (!bottle) co_return;
  auto* sprite = marble->GetComponentInChildren<engine::SpriteRenderer>(true);

  engine::Vec3 b = bottle->Position();
  // Moves sideways at even speed for a whole second and leaves y to the separate rise and fall
  // below, which together make the arc. The random offset of up to 0.3 spreads the marbles across
  // the bottle.
  Tween(marble.Get(), 1, Curve::LINEAR, 0, {}, {}, {}, b.x + engine::Random::Range(-0.3f, 0.3f), {}, b.z);
  co_await engine::Wait::Seconds(0.1f);
  if (!marble || !bottle) co_return;

  // Drawn in front while it rises; the order drops to 2 for the fall.
  if (sprite) sprite->sortingOrder = 10;
  // The position is read again before each stage, so the marble follows a bottle that has moved
  // meanwhile.
  b = bottle->Position();
  Tween(marble.Get(), 0.5f, Curve::OUT_QUAD, 0, 0.9f, 0.9f, {}, {}, b.y + 3);
  co_await engine::Wait::Seconds(0.4f);
  if (!marble || !bottle) co_return;

  // From here on it falls and settles among the others.
  marble->AddComponent<engine::CircleCollider>()->radius = 0.18f;  // the marble picture, not its square
  // The body is added only at the top of the arc; until then the tweens alone move the marble.
  auto* body = marble->AddComponent<engine::RigidBody>();
  // Continuous detection keeps a small, fast marble from passing through a thin collider between
  // two physics steps.
  body->SetDetection(engine::CollisionDetection::Continuous);
  body->SetGravityScale(1);
  if (sprite) sprite->sortingOrder = 2;
  b = bottle->Position();
  Tween(marble.Get(), 0.5f, Curve::IN_QUAD, 0, 0.6f, 0.6f, {}, {}, b.y);
  co_await engine::Wait::Seconds(0.4f);
  if (!marble || !bottle) co_return;

  ManagerSound::PlaySound(_clinkMarbles.ptr, true);
  co_await engine::Wait::Seconds(0.15f);
  // Keeps the marble's place in the world while making it a child of the bottle, so it travels
  // along when OutAnimation slides the bottle away.
  if (marble && bottle) marble->SetParent(bottle.Get(), true);
}

// Turns both figures round and sends the wolf off to the left and the child to the right, with the
// bottles following half a second later.
engine::Routine GiveMarblesScreen::OutAnimation() {
  CharacterExpressions::PlayCharacterExpression(Expression::LOSE, Who::WOLF, false);
  // Flipping the sign mirrors the figure and keeps its size.
  if (_wolf) _wolf->scaleX = -_wolf->scaleX;
  if (_character) _character->scaleX = -_character->scaleX;
  if (_character) _character->AddAnimation(1, "face_normal", false);
  if (_wolf) _wolf->AddAnimation(0, "walk_fast", true);
  if (_character) _character->SetAnimation(0, "fly", true);
  if (_wolf) MoveX(_wolf->object(), -13, 0.75f, Curve::LINEAR, 0.13f);
  if (_character) MoveX(_character->object(), 13, 1, Curve::LINEAR, 0.13f);
  co_await engine::Wait::Seconds(0.5f);
  MoveX(_wolfBottle.Get(), -13, 0.7f, Curve::IN_CIRC);
  MoveX(_characterBottle.Get(), 13, 0.7f, Curve::IN_CIRC);
  // The child's run ends 1.13 seconds after the start and the bottles' slide at 1.2, so the 2
  // seconds waited in all cover both before the screen is hidden.
  co_await engine::Wait::Seconds(1.5f);
  obj().SetActive(false);
  co_await engine::Wait::NextFrame();
}
