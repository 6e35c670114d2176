/*
 * Runs a marble match as a loop over _turns. Start2 picks the child's assets, spawns both sets of
 * marbles and files them in their side's Turn; after that Update2 drives the match each frame. A
 * shot raises TurnTimerCheck, which starts the turn clock, and NextTurn moves _currentTurn on once
 * the side has settled or the time is up. Point runs beside this as a routine and holds back
 * settling through _isPointing while it scores. When a side has _maxPoints, EndGame sets _ended,
 * which stops the turn logic, and starts the closing routines.
 */
#include "games/Marbles/Controller.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "finish/MarblesAnimationEnd.h"
#include "gameframe/character/InGameCharacter.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/movers/RangeSpawner2D.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/Marbles/EnemyMarbleFSM.h"
#include "games/Marbles/Hole.h"
#include "games/Marbles/Marble.h"
#include "games/Marbles/ShotMath.h"
#include "games/Marbles/TrajectorySimulation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(Marbles::Controller)

namespace Marbles {

using engine::Vec2;
using engine::Vec3;
using Curve = CodeAnimation::CurveType;

void Controller::AssetsByProfile::Fields(engine::FieldList& f) {
  f.Add("Marble", &AssetsByProfile::Marble).Add("ProfileCharacter", &AssetsByProfile::ProfileCharacter);
}

// The two marble lists, the hand with its invoker, _currentAssets and _wolfShooter are left out
// here because they are filled while the game runs.
void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("_maxPoints", &Controller::_maxPoints)
      .Add("_trajectory", &Controller::_trajectory)
      .Add("_walls", &Controller::_walls)
      .Add("_marbleTemplate", &Controller::_marbleTemplate)
      .Add("_hole", &Controller::_hole)
      .Add("_wolfMarbleTemplate", &Controller::_wolfMarbleTemplate)
      .Add("_competitorSpawner", &Controller::_competitorSpawner)
      .Add("_playerSpawner", &Controller::_playerSpawner)
      .Add("_colliders", &Controller::_colliders)
      .Add("_hitSoundMinVelocity", &Controller::_hitSoundMinVelocity)
      .Add("_marbleHits", &Controller::_marbleHits)
      .Add("_pointSound", &Controller::_pointSound)
      .Add("_turnTime", &Controller::_turnTime)
      .Add("_turnTimer", &Controller::_turnTimer)
      .Add("TurnTimerCheck", &Controller::TurnTimerCheck)
      .Add("_currentTurn", &Controller::_currentTurn)
      .Add("_turns", &Controller::_turns)
      .Add("_pelloPoints", &Controller::_pelloPoints)
      .Add("_wolfPoints", &Controller::_wolfPoints)
      .Add("_pelloParticlePoints", &Controller::_pelloParticlePoints)
      .Add("_wolfParticlePoints", &Controller::_wolfParticlePoints)
      .Add("_profilesInGameCharacter", &Controller::_profilesInGameCharacter)
      .Add("_playerInGameCharacter", &Controller::_playerInGameCharacter)
      .Add("_wolfInGameCharacter", &Controller::_wolfInGameCharacter)
      .Add("_wolfJar", &Controller::_wolfJar)
      .Add("_pelloJar", &Controller::_pelloJar)
      .Add("_marblesAnimationEnd", &Controller::_marblesAnimationEnd)
      .Add("_tutorialCheck", &Controller::_tutorialCheck)
      .Add("_ended", &Controller::_ended)
      .Add("_isPointing", &Controller::_isPointing);
}

void Controller::Awake() { Instance = this; }

void Controller::OnDestroy() {
  // Instance is cleared only if it still points here, so a controller that woke up in the meantime
  // keeps its place.
  if (Instance.Get() == this) Instance = nullptr;
  if (_handInvoker) _handInvoker->ClearQueue();
}

// ---- set-up ---------------------------------------------------------------

void Controller::Start2() {
  // Without a current profile the child plays as Pello. The choice has to be made before
  // SpawnMarbles, which reads the marble template from _currentAssets.
  auto character = ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->CharacterProfile
                                               : Profiles::Profile::Character::Pello;
  for (const auto& entry : _profilesInGameCharacter)
    if (entry.ProfileCharacter == character) {
      _currentAssets = entry;
      break;
    }
  if (_playerInGameCharacter) {
    _playerInGameCharacter->obj().SetActive(true);
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) _playerInGameCharacter->SetSkeleton(data);
  }
  // The marbles must exist before the tutorial starts, since HandTutorial takes its start point
  // from the first of _playerMarbles and gives up if there is none.
  SpawnMarbles();
  StartRoutine(HandTutorial());
}

void Controller::SpawnMarbles() {
  // Every candidate point is tested against the marbles placed so far (and
  // the hole), so each new marble is made known to the physics at once.
  auto spawn = [this](RangeSpawner2D* spawner, const engine::Template* marble, const char* prefix,
                      std::vector<engine::Ref<engine::Object>>& into) {
    if (!spawner || !marble) return;
    // Both handlers are registered under this controller as their key, so the RemoveAll(this)
    // calls below can take them off once the spawn is over.
    spawner->_collideChecker.Add([this](Vec2 p, RangeSpawner2D* s) { WillCollide(p, s); }, this);
    spawner->_instantiateEvent.Add([](engine::Object*) { engine::Physics::SyncTransforms(); }, this);
    for (engine::Object* o : spawner->CustomSpawn(marble, _maxPoints)) {
      // Numbering starts at 1 because the name is made before the marble joins the list: the first
      // becomes ChildMarble1 or WolfMarble1.
      o->name = prefix + std::to_string(into.size() + 1);
      into.emplace_back(o);
    }
    spawner->_collideChecker.RemoveAll(this);
    spawner->_instantiateEvent.RemoveAll(this);
    // The area is a collider with a component on it, so it would take the
    // child's presses on the marbles inside it; it is not needed again.
    if (auto* area = spawner->GetComponent<engine::Collider>()) area->SetEnabled(false);
    if (static_cast<int>(into.size()) < _maxPoints)
      engine::Log::Warning(spawner->obj().name + ": placed " + std::to_string(into.size()) + " of " +
                           std::to_string(_maxPoints) + " marbles");
  };
  spawn(_playerSpawner.Get(), _currentAssets.Marble.ptr.get(), "ChildMarble", _playerMarbles);
  spawn(_competitorSpawner.Get(), _wolfMarbleTemplate.ptr.get(), "WolfMarble", _wolfMarbles);
  // Each Turn gets its own list of Marble components next to the object lists. Point erases scored
  // marbles from the Turn lists but not from _playerMarbles or _wolfMarbles, so users of those two
  // must expect empty references.
  auto fill = [](Turn* t, const std::vector<engine::Ref<engine::Object>>& objs) {
    if (!t) return;
    for (const auto& o : objs)
      if (o) t->Marbles.emplace_back(o->GetComponent<Marble>());
  };
  fill(FindTurn(Competitor::Player), _playerMarbles);
  fill(FindTurn(Competitor::Wolf), _wolfMarbles);
}

// Tests a circle of one marble radius around the candidate point; only colliders tagged Player or
// Finish refuse it. Collides is set here but not reset, so a point that passes leaves the flag as
// it was.
void Controller::WillCollide(Vec2 pos, RangeSpawner2D* spawner) {
  if (!spawner) return;
  for (engine::Collider* c : engine::Physics::OverlapCircleAll(pos, GetMarbleRadius()))
    if (c->obj().tag == "Player" || c->obj().tag == "Finish") spawner->Collides = true;
}

Turn* Controller::FindTurn(Competitor name) {
  for (Turn& t : _turns)
    if (t.Name == name) return &t;
  return nullptr;
}

// ---- turns ----------------------------------------------------------------

void Controller::Update2() {
  // The score is looked at before the clock, so a winning point ends the match instead of passing
  // the turn. Testing _ended keeps EndGame from running twice.
  for (const Turn& t : _turns)
    if (t.Points >= _maxPoints && !_ended) {
      EndGame();
      return;
    }
  // Until the side has shot the clock stands still, so time spent aiming does not count towards
  // _turnTime.
  if (!TurnTimerCheck || _ended) return;
  _turnTimer += engine::Time::DeltaTime();
  if (CurrentSideSettled() || _turnTimer >= _turnTime) {
    // Timer and flag are reset before the turn passes, so the next side starts at zero.
    // CheckPlayerTurn also needs the flag down, or the child could not shoot.
    _turnTimer = 0;
    TurnTimerCheck = false;
    NextTurn();
  }
}

// Looks at all marbles of the side, not just the one that was shot, because a hit can set others
// rolling. A side with no marbles left counts as settled, whereas an empty reference counts as
// unsettled and leaves the turn to the time limit.
bool Controller::CurrentSideSettled() const {
  if (_isPointing) return false;
  if (_currentTurn < 0 || _currentTurn >= static_cast<int>(_turns.size())) return true;
  for (const auto& m : _turns[static_cast<size_t>(_currentTurn)].Marbles)
    if (!m || !m->AtRest()) return false;
  return true;
}

void Controller::NextTurn() {
  if (_turns.empty()) return;
  bool childEnds = _turns[static_cast<size_t>(_currentTurn)].Name == Competitor::Player;
  if (childEnds)
    for (const auto& m : _playerMarbles)
      if (m)
        if (auto* marble = m->GetComponent<Marble>()) marble->StopHighlight();
  Turn* wolf = FindTurn(Competitor::Wolf);
  auto wolfFsm = [&](int i) -> EnemyMarbleFSM* {
    if (!wolf || i < 0 || i >= static_cast<int>(wolf->Marbles.size()) || !wolf->Marbles[static_cast<size_t>(i)])
      return nullptr;
    return wolf->Marbles[static_cast<size_t>(i)]->GetComponent<EnemyMarbleFSM>();
  };
  int drawn = -1;
  if (wolf && !wolf->Marbles.empty()) {
    // Scored marbles leave the list, so every entry normally exists; a
    // destroyed one is drawn past.
    bool any = std::any_of(wolf->Marbles.begin(), wolf->Marbles.end(), [](const auto& m) { return bool(m); });
    // The draw repeats until it meets an existing marble. The check for at least one is what keeps
    // this loop from running forever.
    if (any) do drawn = engine::Random::Range(0, static_cast<int>(wolf->Marbles.size()));
      while (!wolf->Marbles[static_cast<size_t>(drawn)]);
  }
  if (!childEnds)
    if (EnemyMarbleFSM* f = wolfFsm(drawn)) f->_inTurn = false;
  // Wraps round at the end of the list: with two sides, 0 goes to 1 and 1 goes back to 0.
  _currentTurn = (_currentTurn + 1) % static_cast<int>(_turns.size());
  // The index stays -1 unless the wolf is next and the drawn marble has an EnemyMarbleFSM. It
  // refers to the wolf's current Marbles list, which shrinks when a marble scores.
  _wolfShooter = -1;
  if (_turns[static_cast<size_t>(_currentTurn)].Name == Competitor::Wolf)
    if (EnemyMarbleFSM* f = wolfFsm(drawn)) {
      f->_inTurn = true;
      _wolfShooter = drawn;
    }
}

// TurnTimerCheck is up from the shot until the turn passes, so the child gets one shot per turn
// and cannot touch a marble while the others are still rolling.
bool Controller::CheckPlayerTurn(const Marble* marble) const {
  if (_currentTurn < 0 || _currentTurn >= static_cast<int>(_turns.size())) return false;
  return _turns[static_cast<size_t>(_currentTurn)].Name == Competitor::Player && !TurnTimerCheck && marble &&
         marble->GetMarbleType() == MarbleType::Player;
}

// ---- the guide's tests ------------------------------------------------------

void Controller::UpdateTrajectory(engine::RigidBody* body, Vec2 force) {
  if (_trajectory) _trajectory->SimulatePath(body, force);
}

void Controller::ToogleTrajectoryHint(bool show) {
  if (_trajectory) _trajectory->SetEnabled(show);
}

Vec2 Controller::CalculateBounce(Vec2 velocity, Vec2 normal) const { return ShotMath::Bounce(velocity, normal); }

std::vector<engine::Rect> Controller::MarbleBoxes(const Marble* fromMarble) const {
  std::vector<engine::Rect> out;
  for (const Turn& t : _turns)
    for (const auto& m : t.Marbles) {
      if (!m || m.Get() == fromMarble) continue;
      if (auto* col = m->obj().GetComponent<engine::Collider>()) out.push_back(col->Bounds());
    }
  return out;
}

std::optional<engine::Rect> Controller::HoleBox() const {
  if (!_hole || !_hole->Collider()) return std::nullopt;
  return _hole->Collider()->Bounds();
}

bool Controller::CheckLineInMarbles(Vec2 position, const Marble* fromMarble) const {
  for (const engine::Rect& r : MarbleBoxes(fromMarble))
    if (r.Contains(position)) return true;
  return false;
}

bool Controller::CheckLineInHole(Vec2 position) const {
  auto box = HoleBox();
  return box && box->Contains(position);
}

// Read from the template, so it works before any marble is spawned. The result is 0 if the
// template or its circle collider is missing.
float Controller::GetMarbleRadius() const {
  if (!_marbleTemplate || !_marbleTemplate->Root()) return 0;
  auto* c = _marbleTemplate->Root()->GetComponent<engine::CircleCollider>();
  return c ? c->radius : 0;
}

engine::Object* Controller::GetHole() const { return _hole ? &_hole->obj() : nullptr; }

void Controller::MarbleHitSound() {
  if (_marbleHits.empty()) return;
  // The clip count serves as an exclusive upper bound: three clips give an index from 0 to 2.
  int i = engine::Random::Range(0, static_cast<int>(_marbleHits.size()));
  ManagerSound::PlaySound(_marbleHits[static_cast<size_t>(i)].ptr, true);
}

// ---- scoring --------------------------------------------------------------

engine::Routine Controller::Point(Marble* pointMarble, engine::RoutineHandle fall, Vec2 particlesPosition) {
  // Held as a Ref because the marble may be destroyed during the half second wait, when the plain
  // pointer would dangle.
  engine::Ref<Marble> marble = pointMarble;
  _isPointing = true;
  co_await engine::Wait::Seconds(0.5f);
  ProgressEffects::WinParticlesBurst(Vec3(particlesPosition, 0), true);
  ManagerSound::PlaySound(_pointSound.ptr, false);
  if (marble) {
    bool wolf = marble->GetMarbleType() == MarbleType::AI;
    if (_turns.size() >= 2) {
      // Relies on the order of _turns, child at 0 and wolf at 1. The side follows from the
      // marble's type, not from _currentTurn, so a marble knocked in by the opponent still scores
      // for its owner.
      Turn& side = _turns[wolf ? 1 : 0];
      ScoreFor(side, wolf ? _wolfJar.Get() : _pelloJar.Get(), wolf ? _wolfPoints.Get() : _pelloPoints.Get(),
               wolf ? _wolfParticlePoints.Get() : _pelloParticlePoints.Get(),
               wolf ? _wolfInGameCharacter.Get() : _playerInGameCharacter.Get());
    }
    if (marble->Rigidbody()) marble->Rigidbody()->SetVelocity({0, 0});
    // The marble leaves the turn lists before it is destroyed; an empty reference left behind
    // would keep CurrentSideSettled false.
    for (Turn& t : _turns)
      std::erase_if(t.Marbles, [&](const engine::Ref<Marble>& m) { return m.Get() == marble.Get(); });
    CodeAnimation::Stop(fall);
    engine::Destroy(&marble->obj());
  }
  // Reached even when the marble has vanished, since a flag left up would block settling for the
  // rest of the match.
  _isPointing = false;
}

void Controller::ScoreFor(Turn& side, engine::Object* jar, engine::Text* label, engine::ParticleSystem* particles,
                          InGameCharacter* figure) {
  ++side.Points;
  if (jar && !jar->Children().empty()) {
    const auto& pictures = jar->Children().front()->Children();
    // Points has already gone up, so the third point shows picture 2. Points beyond the number of
    // pictures still count and update the label.
    size_t i = static_cast<size_t>(side.Points - 1);
    if (i < pictures.size()) pictures[i]->SetActive(true);
  }
  if (label) label->SetText(std::to_string(side.Points));
  if (particles) particles->Play();
  if (figure) figure->StartWinAnimation(true, false);
}

// ---- the end ---------------------------------------------------------------

int Controller::FindWinner(const std::vector<Turn>& turns) {
  int best = -1;
  for (size_t i = 0; i < turns.size(); ++i)
    if (best < 0 || turns[i].Points > turns[static_cast<size_t>(best)].Points) best = static_cast<int>(i);
  return best;
}

void Controller::EndGame() {
  // Set first, so that Update2 does not come back here on the next frame, even when no winner is
  // found.
  _ended = true;
  int w = FindWinner(_turns);
  if (w < 0) {
    engine::Log::Info("Winner not found");
    return;
  }
  const bool victory = _turns[static_cast<size_t>(w)].Name == Competitor::Player;
  // The win is the child's from the moment the fifth marble drops: it is
  // saved now, not after the end-of-match show, which the child may leave.
  if (victory)
    if (Main* hub = Main::Instance.Get()) hub->LevelDone(GameName);
  StartRoutine(Finish(victory));
}

engine::Routine Controller::Finish(bool victory) {
  // Runs alongside this routine: hiding takes 1.5 s and the wait is 2 s, so the marbles are gone
  // before the end show begins.
  StartRoutine(HideMarbles());
  co_await engine::Wait::Seconds(2.f);
  if (_marblesAnimationEnd) co_await _marblesAnimationEnd->Show(victory);
  co_await engine::Wait::Seconds(0.25f);
  End(victory);
}

engine::Routine Controller::HideMarbles() {
  // Gathers the marbles that still exist into one local list, so the same set is animated and
  // later switched off. The second null test covers a marble that Point destroys during the wait.
  std::vector<engine::Ref<engine::Object>> all;
  for (const auto& list : {_playerMarbles, _wolfMarbles})
    for (const auto& m : list)
      if (m) all.push_back(m);
  if (CodeAnimation::Instance)
    for (const auto& m : all) CodeAnimation::Instance->Animate(m.Get(), 1.5f, Curve::IN_BACK, 0, 0.f, 0.f);
  co_await engine::Wait::Seconds(1.5f);
  for (const auto& m : all)
    if (m) m->SetActive(false);
}

void Controller::End2() {
  for (const auto& c : _colliders)
    if (c) c->SetEnabled(false);
}

// ---- the tutorial hand ------------------------------------------------------

engine::Routine Controller::HandTutorial() {
  if (!_hole || _playerMarbles.empty() || !_playerMarbles.front()) co_return;
  Vec2 start = _playerMarbles.front()->Position2();
  // Points from the hole to the marble, so adding it pulls away from the hole. With the hole at
  // (0, 0) and the marble at (3, 0) the direction is (1, 0) and the hand travels to (5, 0).
  Vec2 d = ShotMath::Normalized(start - _hole->obj().Position2());
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate) co_return;
  _hand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(start, -1));
  _handObject = &_hand->obj();
  _handObject->name = "TutorialHand";
  // Onto the marble and hold it, pull it straight back from the hole over
  // 1.5 s, let go, and again.
  _handInvoker = std::make_unique<HandInvoker>(_hand.Get());
  _handInvoker->AddCommand(std::make_shared<CommandTeleport>(Vec3(start, -1), Hand::HandAnimation::Hold));
  _handInvoker->AddCommand(
      std::make_shared<CommandTravel>(Vec3(start + d * 2, -1), 1.5f, Hand::HandAnimation::HoldAndRelease));
  StartRoutine(_handInvoker->ExecuteLoop());
  // TutorialDone raises this flag. The queue is then cleared before the hand is destroyed, because
  // the looping commands work on that hand.
  co_await engine::Wait::Until([this] { return _tutorialCheck; });
  if (_handObject) {
    _handInvoker->ClearQueue();
    engine::Destroy(_handObject.Get());
  }
}

}  // namespace Marbles
