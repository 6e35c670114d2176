/*
 * Runs a shopping race in which stands slide past and two sides collect items, the first to reach
 * Iterations winning. SpawnRoutine creates a stand, then shows its item in a balloon. The child
 * takes an item through ClickItemPlace, while WolfPickupTimer takes the wanted one for the wolf if
 * it reaches the grab line still shown. Both go through PickupRoutine, which flies a copy of the
 * item to its new owner. Routines that may be cut short are kept by Track and stopped by StopAll
 * or End2; the pickup that decides the race is held apart so that it can land.
 */
#include "games/Carros/Controller.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/movers/Parallax.h"
#include "gameframe/progress/ProgressBar.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/Carros/ItemPlace.h"
#include "games/Carros/ShopMath.h"
#include "games/Carros/Stand.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(Carros::Controller)

namespace Carros {

using engine::Vec2;
using engine::Vec3;
using Curve = CodeAnimation::CurveType;
using Expr = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;

void ColorBarCharacter::Fields(engine::FieldList& f) {
  f.Add("name", &ColorBarCharacter::name).Add("_content", &ColorBarCharacter::_content);
}

void CartPlace::Fields(engine::FieldList& f) {
  f.Add("Character", &CartPlace::Character).Add("Position", &CartPlace::Position).Add("Scale", &CartPlace::Scale);
}

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("standTemplates", &Controller::standTemplates)
      .Add("balloonItemRenderer", &Controller::balloonItemRenderer)
      .Add("balloonTransform", &Controller::balloonTransform)
      .Add("pello", &Controller::pello)
      .Add("wolf", &Controller::wolf)
      .Add("_carro", &Controller::_carro)
      .Add("_srCarro", &Controller::_srCarro)
      .Add("_parallaxs", &Controller::_parallaxs)
      .Add("flyingItem", &Controller::flyingItem)
      .Add("_contents", &Controller::_contents)
      .Add("_others", &Controller::_others)
      .Add("_colorBars", &Controller::_colorBars)
      .Add("_bg", &Controller::_bg)
      .Add("skeletonPello", &Controller::skeletonPello)
      .Add("skeletonWolf", &Controller::skeletonWolf)
      .Add("_barrow", &Controller::_barrow)
      .Add("_pelloBar", &Controller::_pelloBar)
      .Add("_wolfBar", &Controller::_wolfBar)
      .Add("_smoke", &Controller::_smoke)
      .Add("_pelloIterations", &Controller::_pelloIterations)
      .Add("_wolfIterations", &Controller::_wolfIterations)
      .Add("correctAnswer", &Controller::correctAnswer)
      .Add("standIndex", &Controller::standIndex)
      .Add("_endGame", &Controller::_endGame)
      .Add("_handEnabled", &Controller::_handEnabled)
      .Add("_hit", &Controller::_hit)
      .Add("soundFootsteps", &Controller::soundFootsteps)
      .Add("_standSpawn", &Controller::_standSpawn)
      .Add("_standSpeed", &Controller::_standSpeed)
      .Add("_standLife", &Controller::_standLife)
      .Add("_balloonDelay", &Controller::_balloonDelay)
      .Add("_nextStandDelay", &Controller::_nextStandDelay)
      .Add("_grabOffset", &Controller::_grabOffset)
      .Add("_cartPlaces", &Controller::_cartPlaces)
      .Add("_balloonShownAt", &Controller::_balloonShownAt);
}

// Returns the first problem found as text, or an empty string when the scene is usable. Later code
// uses _carro, pello, wolf, flyingItem and balloonTransform without testing them in many places,
// so a new required reference should be tested here as well.
std::string Controller::ConfigurationError() const {
  if (standTemplates.empty()) return "standTemplates: needs at least one stand";
  for (const auto& t : standTemplates) {
    const Stand* s = t && t->Root() ? t->Root()->GetComponent<Stand>() : nullptr;
    if (!s) return "standTemplates: " + (t ? t->path : std::string("?")) + " has no Carros::Stand";
    // Sprites beyond the number of items are allowed; too few are not.
    if (s->items.empty() || s->itemSprites.size() < s->items.size())
      return "standTemplates: " + t->path + " needs at least as many itemSprites as items";
  }
  if (!_carro) return "_carro: no cart";
  int slots = 0;
  for (engine::Object* c : _carro->Children())
    slots += static_cast<int>(c->GetComponentsInChildren<engine::SpriteRenderer>(true).size()) +
             (c->GetComponent<engine::SpriteRenderer>() ? 1 : 0);
  // Each item the child collects fills one slot of the cart, so a full race needs at least
  // Iterations of them.
  if (slots < Iterations)
    return "_carro: " + std::to_string(slots) + " slots for " + std::to_string(Iterations) + " items (Iterations)";
  if (!pello || !wolf || !flyingItem || !balloonTransform) return "pello, wolf, flyingItem and balloonTransform are required";
  return {};
}

void Controller::Awake() {
  Instance = this;
  _endGame = false;
  _handEnabled = true;
  // Returns before the code below walks through _carro, which it does not test for null.
  if (std::string problem = ConfigurationError(); !problem.empty()) {
    engine::Log::Error("scenes/Carros.json: Carros::Controller." + problem);
    SetEnabled(false);
    return;
  }
  if (skeletonPello) {
    // The profile's skeleton is put in before the first animation is set, so that the run plays on
    // it.
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) skeletonPello->SetSkeletonData(data);
    skeletonPello->SetAnimation(0, "shopping_run", true);
  }
  // The slots are the sprites below the cart, never the cart itself; they are
  // filled in a shuffled order.
  _srCarro.clear();
  for (engine::Object* c : _carro->Children())
    for (auto* sr : c->GetComponentsInChildren<engine::SpriteRenderer>(true)) _srCarro.emplace_back(sr);
  // Slots start hidden; PickupRoutine gives each its sprite and shows it when an item lands.
  for (auto& sr : _srCarro) sr->obj().SetActive(false);
  std::shuffle(_srCarro.begin(), _srCarro.end(), engine::Random::Engine());
  const auto character =
      ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->CharacterProfile : Profiles::Profile::Character::Pello;
  // The cart's parent is moved, so cart and slots shift together. A character without an entry
  // keeps the scene's placement, and if several entries match, the last one wins.
  for (const CartPlace& place : _cartPlaces)
    if (place.Character == character && _carro->Parent()) {
      _carro->Parent()->SetLocalPosition(place.Position);
      _carro->Parent()->SetLocalScale(place.Scale);
    }
}

void Controller::OnDestroy() {
  // Leaves Instance alone if another controller has taken it over since.
  if (Instance.Get() == this) Instance = nullptr;
  if (footstepsSource) engine::Destroy(&footstepsSource->obj());
}

void Controller::Start2() {
  // The character's enum value is the index into _colorBars, so that list must follow the enum's
  // order. Without a profile index 0 is used; a value past the end leaves the bars' colours as
  // they are.
  const int character = ManagerUser::CurrentProfile ? static_cast<int>(ManagerUser::CurrentProfile->CharacterProfile) : 0;
  if (character >= 0 && character < static_cast<int>(_colorBars.size()))
    for (auto& sr : _contents)
      if (sr) sr->color = _colorBars[static_cast<size_t>(character)]._content;
  for (auto& sr : _others)
    if (sr) sr->color = _bg;
  if (soundFootsteps)
    if (engine::AudioSource* src = ManagerSound::PlaySoundCustom(soundFootsteps.ptr, true)) {
      // Parented here and remembered, because the loop plays on until StopAll or End2 stops it.
      src->obj().SetParent(&obj());
      footstepsSource = src;
    }
  StartRoutine(Handtutorial());
  // The swaying in IdleCharactersRoutine is applied to these children, so the parents stay put and
  // the wolf's grab line does not sway with it.
  if (!pello->Children().empty()) pelloChild = pello->Children().front();
  if (!wolf->Children().empty()) wolfChild = wolf->Children().front();
  flyingItem->obj().SetActive(false);
  // Stands come in a random order, but each template is used once before any comes round again.
  std::shuffle(standTemplates.begin(), standTemplates.end(), engine::Random::Engine());
  // The full size has to be saved before the balloon is shrunk to nothing, as BalloonAnimation
  // grows it back to this.
  balloonScale = balloonTransform->LocalScale();
  balloonTransform->SetLocalScale(Vec3(0, 0, balloonScale.z));
  if (skeletonWolf) {
    // Three pairs of faces, each set in both directions, so that these changes of expression
    // happen at once without a blend.
    for (auto [a, b] : {std::pair{"face_mad", "face_veryhappy"}, {"face_mad", "face_angry"}, {"face_angry", "face_veryhappy"}}) {
      skeletonWolf->SetMix(a, b, 0);
      skeletonWolf->SetMix(b, a, 0);
    }
    skeletonWolf->SetAnimation(0, "carry_run3", true);
    skeletonWolf->SetAnimation(2, "face_mad", true);
  }
  if (_barrow) _barrow->SetAnimation(0, "run", true);
  // Both handles are kept outside _routines, so StopAll and End2 stop them by name.
  _spawn = StartRoutine(SpawnRoutine());
  _characters = StartRoutine(IdleCharactersRoutine());
}

// Finished handles are dropped on each call, so the list stays short over a long race. Whatever is
// passed in gets cut off at the end of the race, so it must be a routine that may stop halfway.
void Controller::Track(engine::RoutineHandle h) {
  std::erase_if(_routines, [](const engine::RoutineHandle& r) { return !r.IsRunning(); });
  _routines.push_back(std::move(h));
}

// The x at which the wolf reaches for an item, read anew on each call.
float Controller::GrabLineX() const { return wolf ? wolf->Position().x + _grabOffset : 0; }

// ---- stands ------------------------------------------------------------------

engine::Routine Controller::SpawnRoutine() {
  // One round lasts _balloonDelay plus _nextStandDelay and a frame. The balloon appears that first
  // delay after its stand, and nothing here waits for the stand to leave, so several can be on the
  // road when _standLife is longer than a round.
  while (!_endGame) {
    CreateStand();
    co_await engine::Wait::Seconds(_balloonDelay);
    // The level may have ended during the wait; the balloon must not pop up then.
    if (_endGame) co_return;
    BalloonAnimation(true);
    co_await engine::Wait::Seconds(_nextStandDelay);
    co_await engine::Wait::NextFrame();
  }
}

void Controller::CreateStand() {
  standIndex += 1;
  // The remainder wraps the growing index round the shuffled list: with 3 templates, index 4 uses
  // template 1.
  const auto& tpl = standTemplates[static_cast<size_t>(standIndex) % standTemplates.size()];
  engine::Object* o = tpl->Instantiate(_standSpawn);
  if (!o) return;
  o->name = "Stand" + std::to_string(standIndex);
  currentStand = o->GetComponent<Stand>();
  // The stand is set up before it is asked for its wanted item below.
  currentStand->SetupStand();
  o->SetPosition(_standSpawn);
  // The routine gets its own reference to the stand, because the next call points currentStand at
  // a new one while this one is still moving.
  Track(StartRoutine(MoveStandRoutine(currentStand)));
  if (ItemPlace* wanted = currentStand->Wanted()) Track(StartRoutine(WolfPickupTimer(wanted)));
}

// Slides the stand left at _standSpeed and destroys it after _standLife seconds. At 2 units a
// second, a 10 s life covers about 20 units, so changing one value also changes where stands
// vanish.
engine::Routine Controller::MoveStandRoutine(engine::Ref<Stand> stand) {
  float t = 0;
  while (t < _standLife && stand) {
    Vec3 p = stand->obj().Position();
    stand->obj().SetPosition(Vec3(p.x - _standSpeed * engine::Time::DeltaTime(), p.y, p.z));
    co_await engine::Wait::NextFrame();
    t += engine::Time::DeltaTime();
  }
  if (stand) engine::Destroy(&stand->obj());
}

void Controller::BalloonAnimation(bool show) {
  if (!balloonTransform || !CodeAnimation::Instance) return;
  // A tween still running would go on writing the scale and fight the new one.
  for (auto& h : _balloonTweens) CodeAnimation::Stop(h);
  _balloonTweens.clear();
  if (show) {
    if (!currentStand || currentStand->itemSprites.empty()) return;
    // The balloon pictures the first sprite of the newest stand.
    if (balloonItemRenderer) balloonItemRenderer->sprite = currentStand->itemSprites[0];
    _balloonShownAt = static_cast<float>(engine::Time::TimeSinceStart());
    balloonTransform->SetLocalScale(Vec3(0, 0, balloonScale.z));
    _balloonTweens.push_back(CodeAnimation::Instance->Animate(balloonTransform.Get(), 0.42f, Curve::IN_BOUNCE, 0,
                                                              balloonScale.x, balloonScale.y));
  } else {
    // The shrink starts from full size even when it interrupts the growing.
    balloonTransform->SetLocalScale(balloonScale);
    _balloonTweens.push_back(CodeAnimation::Instance->Animate(balloonTransform.Get(), 0.42f, Curve::IN_BOUNCE, 0, 0.f, 0.f));
  }
}

// ---- the wolf and the child take items -------------------------------------------

engine::Routine Controller::WolfPickupTimer(engine::Ref<ItemPlace> item) {
  while (item && item->obj().Position().x > GrabLineX()) co_await engine::Wait::NextFrame();
  // The loop above ends when the item has moved left to the grab line or is gone. An item that is
  // no longer shown, or one arriving after the race is decided, earns the wolf nothing.
  if (!item || !item->Shown() || GameFinished) co_return;
  _wolfIterations += 1;
  if (_wolfBar) _wolfBar->SetAmount(_wolfIterations / static_cast<float>(Iterations));
  ProgressEffects::WrongOverlayFlash(true);
  // Slot -1 because the wolf's items do not go into the child's cart.
  engine::RoutineHandle pickup = StartRoutine(PickupRoutine(item, false, -1));
  BalloonAnimation(false);
  // The pickup that ends the race is kept apart from the tracked routines, so
  // stopping them at the end never stops it in mid-flight.
  if (_wolfIterations >= Iterations) {
    _finalPickup = pickup;
    // Started after _finalPickup is stored; StopAll stops the tracked routines a tenth of a second
    // later, while the pickup flies for 0.6 s.
    StartRoutine(StopAll(false));
  } else {
    Track(pickup);
  }
}

void Controller::ClickItemPlace(ItemPlace* itemPlace) {
  // Clicks on a hidden item or after the race is decided change nothing.
  if (!itemPlace || GameFinished || !itemPlace->Shown()) return;
  // A wrong choice costs no points on either side; the item shakes off the click and the child may
  // try again.
  if (itemPlace->id != correctAnswer) {
    ProgressEffects::WrongOverlayFlash(true);
    itemPlace->AnimationWrong();
    return;
  }
  ProgressEffects::WinParticlesBurst(Vec3(itemPlace->obj().Position2(), 0), true);
  // The slot is chosen before the count goes up, so the first item fills the
  // first slot and the winning one the last.
  const int slot = ShopMath::NextSlot(static_cast<int>(_pelloIterations), static_cast<int>(_srCarro.size()));
  engine::RoutineHandle pickup = StartRoutine(PickupRoutine(itemPlace, true, slot));
  if (itemPlace->Stand_) ManagerSound::PlaySound(itemPlace->Stand_->ItemSound.ptr, true);
  BalloonAnimation(false);
  _pelloIterations += 1;
  if (_pelloBar) _pelloBar->SetAmount(_pelloIterations / static_cast<float>(Iterations));
  if (_pelloIterations >= Iterations) {
    _finalPickup = pickup;
    StartRoutine(StopAll(true));
  } else {
    Track(pickup);
  }
  // The first right choice ends the hand's demonstration; a wrong one returns earlier and leaves
  // it running.
  _handEnabled = false;
}

// Flies a copy of the item for t = 0.6 s and lets the characters react after tt = 0.1 s. The waits
// on either path must add up to t, or the copy would vanish before landing or hang about
// afterwards. `slot` matters only when toPello is true.
engine::Routine Controller::PickupRoutine(engine::Ref<ItemPlace> item, bool toPello, int slot) {
  constexpr float t = 0.6f, tt = 0.1f;
  engine::Ref<engine::SpriteRenderer> flying = flyingItem;
  if (!item || !flying) co_return;
  flying->sprite = item->itemSprite ? item->itemSprite->sprite : engine::Asset<engine::Sprite>{};
  flying->obj().SetPosition(Vec3(item->obj().Position2(), 0));
  // The previous flight ended at half size, so the scale is reset.
  flying->obj().SetLocalScale(1.f);
  flying->obj().SetActive(true);
  // The item disappears in the same step in which its copy appears on top of it, so the eye sees
  // one object leaving the stand.
  item->obj().SetActive(false);
  auto* tween = CodeAnimation::Instance.Get();
  if (toPello) {
    if (Main* hub = Main::Instance.Get()) hub->GreatAction();
    // The flight aims a little beside and 0.1 to 0.25 below the cart's position, different each
    // time, so items do not all drop on one point.
    const Vec2 cart = _carro->Position2();
    // One draw after the other: as two arguments of one call their order is the compiler's.
    const float dy = engine::Random::Range(-0.25f, -0.1f);
    const float dx = engine::Random::Range(-0.2f, 0.2f);
    if (tween) tween->Animate(&flying->obj(), t, Curve::IN_OUT_QUAD, 0, 0.5f, 0.5f, {}, cart.x + dx, cart.y + dy);
    // The waits of this branch are 0.1, 0.3 and 0.2 s, together the 0.6 s of the flight. The hit
    // sounds at 0.4 s and the slot fills as the copy lands.
    co_await engine::Wait::Seconds(tt);
    if (skeletonPello) {
      skeletonPello->SetAnimation(0, "shopping_findobject", false);
      skeletonPello->AddAnimation(0, "shopping_run", true, 0.37f);
    }
    CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, Who::NOTSET, false);
    if (skeletonWolf) skeletonWolf->SetAnimation(2, "face_angry", true);
    co_await engine::Wait::Seconds(0.3f);
    ManagerSound::PlaySound(_hit.ptr, true);
    co_await engine::Wait::Seconds(0.2f);
    if (skeletonWolf) skeletonWolf->AddAnimation(2, "face_mad", true, 2.f);
    // A slot outside the cart fills nothing, and the flying sprite is tested again because time
    // has passed since it was last used.
    if (slot >= 0 && slot < static_cast<int>(_srCarro.size()) && flying) {
      engine::SpriteRenderer* into = _srCarro[static_cast<size_t>(slot)].Get();
      if (into) {
        // Copied from the flying sprite, since the item may have been destroyed together with its
        // stand during the flight.
        into->sprite = flying->sprite;
        into->obj().SetActive(true);
        if (tween) {
          // Shrunk only when a tween is there to grow it back; without one the slot shows at its
          // own size.
          into->obj().SetLocalScale(0.2f);
          tween->Animate(&into->obj(), 0.3f, Curve::OUT_BACK, 0, 1.f, 1.f);
        }
      }
    }
  } else {
    // into the barrow's tub (or to the wolf without one)
    const Vec2 w = _barrow ? _barrow->obj().Position2() + Vec2(0, 0.8f) : wolf->Position2();
    if (tween) tween->Animate(&flying->obj(), t, Curve::IN_OUT_QUAD, 0, 0.5f, 0.5f, {}, w.x, w.y);
    co_await engine::Wait::Seconds(tt);
    if (skeletonWolf) {
      skeletonWolf->SetAnimation(1, "carry_getitem2", false);
      // Fades track 1 out over 0.2 s after the grab, so that the run on track 0 takes over the
      // whole body again.
      skeletonWolf->AddEmptyAnimation(1, 0.2f, 0);
      skeletonWolf->SetAnimation(2, engine::Random::Chance(0.5f) ? "face_happy" : "face_veryhappy", true);
    }
    CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, Who::WOLF, false);
    // With the 0.1 s already waited this makes up the full 0.6 s, so the copy is hidden below on
    // landing.
    co_await engine::Wait::Seconds(t - tt);
    if (skeletonWolf) skeletonWolf->AddAnimation(2, "face_mad", true, 2.f);
  }
  if (flying) flying->obj().SetActive(false);
  co_await engine::Wait::NextFrame();
}

// ---- jostle, hand, end -------------------------------------------------------

engine::Routine Controller::IdleCharactersRoutine() {
  // Each round draws a new place for both characters and lasts as long as the 1 s tween; the extra
  // frame gives the tween time to finish before the next one starts on the same object.
  while (!_endGame) {
    if (auto* tween = CodeAnimation::Instance.Get()) {
      if (pelloChild)
        tween->Animate(pelloChild.Get(), 1.f, Curve::IN_OUT_SINE, 0, {}, {}, {}, engine::Random::Range(-0.42f, 0.42f));
      if (wolfChild)
        tween->Animate(wolfChild.Get(), 1.f, Curve::IN_OUT_SINE, 0, {}, {}, {}, engine::Random::Range(-0.42f, 0.42f));
    }
    co_await engine::Wait::Seconds(1.f);
    co_await engine::Wait::NextFrame();
  }
}

engine::Routine Controller::Handtutorial() {
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate) co_return;
  _handObject = Hand::Spawn(*hub->HandTemplate.ptr, obj().Position());
  _handObject->obj().name = "TutorialHand";
  _handObject->obj().SetParent(nullptr);
  // Kept out of sight until a stand with a wanted item exists.
  _handObject->obj().SetActive(false);
  while (_handEnabled) {
    // The wait also ends when _handEnabled is cleared. Without that, a race that ends before
    // another stand appears would leave the routine waiting and the hand undeleted.
    co_await engine::Wait::Until([this] { return !_handEnabled || (currentStand && currentStand->Wanted()); });
    if (!_handEnabled || !_handObject) break;
    // Asked anew each round, because the current stand changes between rounds.
    ItemPlace* wanted = currentStand->Wanted();
    _handObject->obj().SetActive(true);
    // As a child of the item the hand travels with the stand. It may also be destroyed with it,
    // hence the tests of _handObject after the waits.
    _handObject->obj().SetParent(&wanted->obj(), false);
    _handObject->obj().SetLocalPosition(Vec3(0.1f, -0.3f, -1));  // below the toy, so it stays in sight
    co_await _handObject->Click(0.5f);
    if (!_handObject) break;
    co_await _handObject->Release(0.5f);
    co_await engine::Wait::Seconds(0.5f);
  }
  co_await engine::Wait::NextFrame();
  if (_handObject) engine::Destroy(&_handObject->obj());
}

// Closes the race in steps: movement stops after 0.1 s, the final poses come at 0.6 s, the wolf's
// expression at 1.1 s, and End is called at 2.6 s. The caller must have stored _finalPickup and
// kept it out of _routines.
engine::Routine Controller::StopAll(bool win) {
  // Set before the first wait, so clicks and wolf pickups during the next tenth of a second no
  // longer count.
  GameFinished = true;
  co_await engine::Wait::Seconds(0.1f);
  DelegateStop.Invoke();
  for (auto& p : _parallaxs)
    if (p) p->Stop();
  _characters.Stop();
  _spawn.Stop();
  if (footstepsSource) footstepsSource->Stop();
  // Everything that moves stops, but the pickup that ended the race lands.
  for (auto& r : _routines) r.Stop();
  if (skeletonWolf) {
    skeletonWolf->SetEmptyAnimation(1, 0);
    skeletonWolf->SetEmptyAnimation(2, 0);
  }
  co_await engine::Wait::Seconds(0.5f);
  if (skeletonWolf) {
    // Emptied a second time because the last pickup was still running during the wait and may have
    // put a face or a grab back on these tracks, which would lie over the final pose.
    skeletonWolf->SetEmptyAnimation(1, 0);
    skeletonWolf->SetEmptyAnimation(2, 0);
  }
  if (win) {
    if (skeletonPello) skeletonPello->SetAnimation(0, "derision_loop", true);
    if (skeletonWolf) skeletonWolf->SetAnimation(0, engine::Random::Chance(0.5f) ? "carry_lose" : "carry_lose2", true);
    CharacterExpressions::PlayCharacterExpression(Expr::DERISION, Who::NOTSET, true);
  } else {
    if (skeletonPello) {
      skeletonPello->SetAnimation(0, "sit", true);
      skeletonPello->SetAnimation(1, "face_bad", true);
    }
    if (skeletonWolf) skeletonWolf->SetAnimation(0, "carry_win", true);
  }
  co_await engine::Wait::Seconds(0.5f);
  CharacterExpressions::PlayCharacterExpression(win ? Expr::LOSE : Expr::WIN, Who::WOLF, true);
  for (auto& s : _smoke)
    if (s) s->Stop();
  if (_barrow) _barrow->ClearTracks();
  co_await engine::Wait::Seconds(1.5f);
  End(win);
}

// Repeats the stops of StopAll, so the level also shuts down properly when it is ended without a
// winner.
void Controller::End2() {
  if (_handObject) _handEnabled = false;
  _characters.Stop();
  _spawn.Stop();
  if (footstepsSource) {
    footstepsSource->Stop();
    engine::Destroy(&footstepsSource->obj());
    // Forgotten once destroyed, so that OnDestroy does not destroy it a second time.
    footstepsSource = nullptr;
  }
  for (auto& r : _routines) r.Stop();
  for (auto& p : _parallaxs)
    if (p) p->SetEnabled(false);
  // Ends the loops of SpawnRoutine and IdleCharactersRoutine, which test this flag and not
  // GameFinished.
  _endGame = true;
  // The controller is passed as a parameter because the coroutine outlives the lambda object it
  // was made from; a captured pointer would be read from a dead object after the wait.
  StartRoutine([](Controller* self) -> engine::Routine {
    co_await engine::Wait::Seconds(1.f);
    if (self->wolf) self->wolf->SetActive(false);
    if (self->pello) self->pello->SetActive(false);
  }(this));
}

}  // namespace Carros
