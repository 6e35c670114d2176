#include "games/Marbles/Controller.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "games/Marbles/EndPots.h"
#include "games/Marbles/EnemyMarbleFSM.h"
#include "games/Marbles/Hole.h"
#include "games/Marbles/Marble.h"
#include "games/Marbles/ShotMath.h"
#include "games/Marbles/SpawnArea.h"
#include "games/Marbles/TrajectorySimulation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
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
      .Add("_holeParticles", &Controller::_holeParticles)
      .Add("_profilesInGameCharacter", &Controller::_profilesInGameCharacter)
      .Add("_playerInGameCharacter", &Controller::_playerInGameCharacter)
      .Add("_wolfInGameCharacter", &Controller::_wolfInGameCharacter)
      .Add("_wolfJar", &Controller::_wolfJar)
      .Add("_pelloJar", &Controller::_pelloJar)
      .Add("_marblesAnimationEnd", &Controller::_marblesAnimationEnd)
      .Add("_handSkeleton", &Controller::_handSkeleton)
      .Add("_tutorialCheck", &Controller::_tutorialCheck)
      .Add("_ended", &Controller::_ended)
      .Add("_isPointing", &Controller::_isPointing);
}

void Controller::Awake() { Instance = this; }

void Controller::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

// ---- set-up ---------------------------------------------------------------

void Controller::Start2() {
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
      if (auto data = hub->GetProfileDataAsset()) {
        _playerInGameCharacter->SetSkeletonData(data);
        _playerInGameCharacter->Initialize();
      }
    _playerInGameCharacter->SetAnimation(0, "idle", true);
  }
  if (_wolfInGameCharacter) _wolfInGameCharacter->SetAnimation(0, "idle", true);
  SpawnMarbles();
  StartRoutine(HandTutorial());
}

void Controller::SpawnMarbles() {
  auto test = [this](Vec2 p, SpawnArea& s) { WillCollide(p, s); };
  if (_playerSpawner && _currentAssets.Marble) {
    _playerSpawner->OnTestPoint = test;
    for (engine::Object* o : _playerSpawner->CustomSpawn(*_currentAssets.Marble.Get(), _maxPoints)) {
      o->name = "ChildMarble" + std::to_string(_playerMarbles.size() + 1);
      _playerMarbles.emplace_back(o);
    }
  }
  if (_competitorSpawner && _wolfMarbleTemplate) {
    _competitorSpawner->OnTestPoint = test;
    for (engine::Object* o : _competitorSpawner->CustomSpawn(*_wolfMarbleTemplate.Get(), _maxPoints)) {
      o->name = "WolfMarble" + std::to_string(_wolfMarbles.size() + 1);
      _wolfMarbles.emplace_back(o);
    }
  }
  auto fill = [](Turn* t, const std::vector<engine::Ref<engine::Object>>& objs) {
    if (!t) return;
    for (const auto& o : objs)
      if (o) t->Marbles.emplace_back(o->GetComponent<Marble>());
  };
  fill(FindTurn(Competitor::Player), _playerMarbles);
  fill(FindTurn(Competitor::Wolf), _wolfMarbles);
}

void Controller::WillCollide(Vec2 pos, SpawnArea& spawner) {
  for (engine::Collider* c : engine::Physics::OverlapCircleAll(pos, GetMarbleRadius()))
    if (c->obj().tag == "Player" || c->obj().tag == "Finish") spawner.Collides = true;
}

Turn* Controller::FindTurn(Competitor name) {
  for (Turn& t : _turns)
    if (t.Name == name) return &t;
  return nullptr;
}

// ---- turns ----------------------------------------------------------------

void Controller::Update2() {
  for (const Turn& t : _turns)
    if (t.Points >= _maxPoints && !_ended) {
      EndGame();
      return;
    }
  if (!TurnTimerCheck || _ended) return;
  _turnTimer += engine::Time::DeltaTime();
  if (CurrentSideSettled() || _turnTimer >= _turnTime) {
    _turnTimer = 0;
    TurnTimerCheck = false;
    NextTurn();
  }
}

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
    if (any) do drawn = engine::Random::Range(0, static_cast<int>(wolf->Marbles.size()));
      while (!wolf->Marbles[static_cast<size_t>(drawn)]);
  }
  if (!childEnds)
    if (EnemyMarbleFSM* f = wolfFsm(drawn)) f->_inTurn = false;
  _currentTurn = (_currentTurn + 1) % static_cast<int>(_turns.size());
  _wolfShooter = -1;
  if (_turns[static_cast<size_t>(_currentTurn)].Name == Competitor::Wolf)
    if (EnemyMarbleFSM* f = wolfFsm(drawn)) {
      f->_inTurn = true;
      _wolfShooter = drawn;
    }
}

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

float Controller::GetMarbleRadius() const {
  if (!_marbleTemplate || !_marbleTemplate->Root()) return 0;
  auto* c = _marbleTemplate->Root()->GetComponent<engine::CircleCollider>();
  return c ? c->radius : 0;
}

engine::Object* Controller::GetHole() const { return _hole ? &_hole->obj() : nullptr; }

void Controller::MarbleHitSound() {
  if (_marbleHits.empty()) return;
  int i = engine::Random::Range(0, static_cast<int>(_marbleHits.size()));
  ManagerSound::PlaySound(_marbleHits[static_cast<size_t>(i)].ptr, true);
}

// ---- scoring --------------------------------------------------------------

engine::Routine Controller::Point(Marble* pointMarble, engine::RoutineHandle fall, Vec2 particlesPosition) {
  engine::Ref<Marble> marble = pointMarble;
  _isPointing = true;
  co_await engine::Wait::Seconds(0.5f);
  if (_holeParticles) {
    _holeParticles->obj().SetPosition(particlesPosition);
    _holeParticles->Emit(40);
  }
  ManagerSound::PlaySound(_pointSound.ptr, false);
  if (marble) {
    bool wolf = marble->GetMarbleType() == MarbleType::AI;
    if (_turns.size() >= 2) {
      Turn& side = _turns[wolf ? 1 : 0];
      ScoreFor(side, wolf ? _wolfJar.Get() : _pelloJar.Get(), wolf ? _wolfPoints.Get() : _pelloPoints.Get(),
               wolf ? _wolfParticlePoints.Get() : _pelloParticlePoints.Get(),
               wolf ? _wolfInGameCharacter.Get() : _playerInGameCharacter.Get(), wolf);
    }
    if (marble->Rigidbody()) marble->Rigidbody()->SetVelocity({0, 0});
    for (Turn& t : _turns)
      std::erase_if(t.Marbles, [&](const engine::Ref<Marble>& m) { return m.Get() == marble.Get(); });
    CodeAnimation::Stop(fall);
    engine::Destroy(&marble->obj());
  }
  _isPointing = false;
}

void Controller::ScoreFor(Turn& side, engine::Object* jar, engine::Text* label, engine::ParticleSystem* particles,
                          engine::SkeletonAnimation* figure, bool wolf) {
  ++side.Points;
  if (jar && !jar->Children().empty()) {
    const auto& pictures = jar->Children().front()->Children();
    size_t i = static_cast<size_t>(side.Points - 1);
    if (i < pictures.size()) pictures[i]->SetActive(true);
  }
  if (label) label->SetText(std::to_string(side.Points));
  if (particles) particles->Play();
  if (figure) {
    const char* cheer = wolf ? (engine::Random::Range(0, 2) == 0 ? "win" : "evil2") : "jump";
    figure->SetAnimation(0, cheer, false);
    figure->AddAnimation(0, "idle", true);
  }
}

// ---- the end ---------------------------------------------------------------

int Controller::FindWinner(const std::vector<Turn>& turns) {
  int best = -1;
  for (size_t i = 0; i < turns.size(); ++i)
    if (best < 0 || turns[i].Points > turns[static_cast<size_t>(best)].Points) best = static_cast<int>(i);
  return best;
}

void Controller::EndGame() {
  _ended = true;
  int w = FindWinner(_turns);
  if (w < 0) {
    engine::Log::Info("Winner not found");
    return;
  }
  StartRoutine(Finish(_turns[static_cast<size_t>(w)].Name == Competitor::Player));
}

engine::Routine Controller::Finish(bool victory) {
  StartRoutine(HideMarbles());
  co_await engine::Wait::Seconds(2.f);
  if (_marblesAnimationEnd) co_await _marblesAnimationEnd->Show(victory);
  co_await engine::Wait::Seconds(0.25f);
  End(victory);
}

engine::Routine Controller::HideMarbles() {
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

void Controller::Restart2() { Transition::Load("Marbles"); }

// ---- the tutorial hand ------------------------------------------------------

engine::Routine Controller::HandTutorial() {
  if (!_hole || _playerMarbles.empty() || !_playerMarbles.front()) co_return;
  Vec2 start = _playerMarbles.front()->Position2();
  Vec2 d = ShotMath::Normalized(start - _hole->obj().Position2());
  Main* hub = Main::Instance.Get();
  if (hub && hub->HandTemplate) {
    _handObject = hub->HandTemplate->Instantiate(Vec3(start, -1));
  } else if (_handSkeleton) {
    _handObject = engine::World::Get().Create("TutorialHand");
    _handObject->SetPosition(Vec3(start, -1));
    auto* skel = _handObject->AddComponent<engine::SkeletonAnimation>();
    skel->sortingLayer = "Overlay";
    skel->sortingOrder = 20;
    skel->SetSkeletonData(_handSkeleton.ptr, _handSkeleton.path);
    skel->Initialize();
  }
  if (!_handObject) co_return;
  _handObject->name = "TutorialHand";
  engine::RoutineHandle loop = StartRoutine(HandLoop(start, start + d * 2));
  co_await engine::Wait::Until([this] { return _tutorialCheck; });
  loop.Stop();
  if (_handObject) engine::Destroy(_handObject.Get());
}

engine::Routine Controller::HandLoop(Vec2 from, Vec2 to) {
  auto* skel = _handObject ? _handObject->GetComponentInChildren<engine::SkeletonAnimation>() : nullptr;
  while (_handObject) {
    // Onto the marble and hold it, pull it straight back from the hole over
    // 1.5 s, let go, and again.
    CodeAnimation::Stop(_handTravel);
    _handObject->SetPosition(Vec3(from, -1));
    if (skel) skel->SetAnimation(0, "in", false);
    co_await engine::Wait::Seconds(0.5f);
    if (CodeAnimation::Instance)
      _handTravel = CodeAnimation::Instance->Animate(_handObject.Get(), 1.5f, Curve::OUT_QUAD, 0, {}, {}, {}, to.x, to.y);
    co_await engine::Wait::Seconds(1.5f);
    if (skel) skel->SetAnimation(0, "out", false);
    co_await engine::Wait::Seconds(0.8f);
  }
}

}  // namespace Marbles
