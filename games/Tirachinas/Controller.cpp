/*
 * Runs the game from countdown to win. Awake publishes this object through the static controller
 * references of the slingshot, balls, creatures and spots. StartGame launches SpawnRoutine, which
 * keeps asking free spots for creatures; creatures report back through TargetHit, and the hit that
 * completes the count stops the spawning and hands over to EndRoutine. GameFinished is the shared
 * flag that closes spawning, counting and shooting.
 */
#include "games/Tirachinas/Controller.h"

#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressBar.h"
#include "games/Tirachinas/Ball.h"
#include "games/Tirachinas/EndGameEnemies.h"
#include "games/Tirachinas/Enemy.h"
#include "games/Tirachinas/Spot.h"
#include "games/Tirachinas/Tirachinas.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldChecks.h"
#include "platform/core/Object.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Tirachinas::Controller)

namespace Tirachinas {

using Expr = CharacterExpressions::ExpressionType;
using CharID = CharacterExpressions::CharacterID;

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("ballTemplate", &Controller::ballTemplate)
      .Add("ballSpeed", &Controller::ballSpeed)
      .Add("enemyShowMin", &Controller::enemyShowMin)
      .Add("enemyShowMax", &Controller::enemyShowMax)
      .Add("spawnTime", &Controller::spawnTime);
  engine::AddAtLeast(f, "spots1", &Controller::spots1, 1);
  engine::AddAtLeast(f, "spots2", &Controller::spots2, 1);
  engine::AddAtLeast(f, "spots3", &Controller::spots3, 1);
  f.Add("progressBar", &Controller::progressBar)
      .Add("hitCount", &Controller::hitCount)
      .Add("soundPull", &Controller::soundPull)
      .Add("soundThrow", &Controller::soundThrow)
      .Add("soundHit", &Controller::soundHit)
      .Add("Hand", &Controller::Hand)
      .Add("StartedGame", &Controller::StartedGame)
      .Add("_endGameEnemies", &Controller::_endGameEnemies)
      .Add("_slingshot", &Controller::_slingshot)
      .Add("_countDown", &Controller::_countDown)
      .Add("_shots", &Controller::_shots)
      .Add("_skippedDraws", &Controller::_skippedDraws);
}

void Controller::Awake() {
  Tirachinas::controller = this;
  Ball::controller = this;
  Enemy::controller = this;
  Spot::controller = this;
  if (_endGameEnemies) _endGameEnemies->Hide();
  if (_slingshot) _slingshot->SetActive(true);
}

void Controller::OnDestroy() {
  // Each reference is cleared only if it still points here, so a controller that has already taken
  // over keeps its own.
  if (Tirachinas::controller.Get() == this) Tirachinas::controller = nullptr;
  if (Ball::controller.Get() == this) Ball::controller = nullptr;
  if (Enemy::controller.Get() == this) Enemy::controller = nullptr;
  if (Spot::controller.Get() == this) Spot::controller = nullptr;
  // The countdown callback captures this object and must not outlive it.
  if (_countDown) _countDown->_onEndCountDown.RemoveAll(this);
}

void Controller::Start2() {
  if (_countDown) _countDown->_onEndCountDown.Add([this] { StartGame(); }, this);
  else StartGame();
}

void Controller::StartGame() {
  // A second call would start another spawn routine, and _spawnRoutine could then stop only the
  // later one.
  if (StartedGame) return;
  StartedGame = true;
  _spawnRoutine = StartRoutine(SpawnRoutine());
  if (_endGameEnemies) _endGameEnemies->Hide();
  if (_slingshot) _slingshot->SetActive(true);
}

// Rows are numbered from 1. Other numbers give null, which the callers here don't test because
// they pass only 1, 2 and 3.
const std::vector<engine::Ref<Spot>>* Controller::Row(int row) const {
  switch (row) {
    case 1: return &spots1;
    case 2: return &spots2;
    case 3: return &spots3;
    default: return nullptr;
  }
}

Spot* Controller::DrawFreeSpot(const std::vector<engine::Ref<Spot>>& row) {
  // A spot whose creature is still out (rising, up, hit or sinking) is not
  // drawn: drawing it again would take away a creature the child may be
  // aiming at, or one just hit.
  std::vector<Spot*> free;
  for (const auto& s : row)
    if (s && s->Free()) free.push_back(s.Get());
  // A full row is not waited for: the draw is counted as skipped and the caller goes on to the
  // next row after its usual pause.
  if (free.empty()) {
    ++_skippedDraws;
    return nullptr;
  }
  return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

engine::Routine Controller::SpawnRoutine() {
  while (!GameFinished) {
    // One row is served per spawnTime, so with the default of 1 s a given row gets a draw about
    // every 3 s.
    for (int row : {2, 1, 3}) {
      if (GameFinished) co_return;
      if (Spot* s = DrawFreeSpot(*Row(row))) s->SpawnEnemy();
      co_await engine::Wait::Seconds(spawnTime);
    }
    co_await engine::Wait::NextFrame();
  }
}

// The animation, the expression and the sound answer any hit, also a repeated one. Slime, count
// and progress come after the guard on Hit, so one creature adds at most 1 to hitCount.
void Controller::TargetHit(Enemy* enemy) {
  if (!enemy) return;
  enemy->HitAnim();
  CharacterExpressions::PlayCharacterExpression(Expr::IMPACT, enemy->_characterId);
  if (soundHit) ManagerSound::PlaySound(soundHit.ptr, true);
  if (enemy->Hit || GameFinished) return;
  enemy->Hit = true;
  enemy->HitSlime(true);
  ++hitCount;
  // With Iterations at 10, the third counted hit sets the bar to 0.3. Without a positive
  // Iterations the bar is simply filled, which avoids a division by zero.
  if (progressBar) progressBar->SetAmount(Iterations > 0 ? static_cast<float>(hitCount) / Iterations : 1.f);
  if (hitCount == Iterations) {
    // Set before EndRoutine starts, so hits that land during the closing are not counted and
    // cannot start a second ending.
    GameFinished = true;
    _spawnRoutine.Stop();
    StartRoutine(EndRoutine());
  }
}

// Takes about 4.5 s in all (0.5 + 1 + 2.5 + 0.5) before End is reached. The spawn routine has been
// stopped by then, so no new creature appears after the spots are emptied.
engine::Routine Controller::EndRoutine() {
  if (_slingshot) _slingshot->SetActive(false);
  for (int row : {1, 2, 3})
    for (const auto& s : *Row(row))
      if (s) s->HideEnemy();
  co_await engine::Wait::Seconds(0.5f);
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, CharID::NOTSET);
  co_await engine::Wait::Seconds(1.f);
  CharacterExpressions::PlayCharacterExpression(Expr::LOSE, CharID::WOLF);
  CharacterExpressions::PlayCharacterExpression(Expr::LOSE, CharID::GEARBOT);
  if (_endGameEnemies) _endGameEnemies->Show();
  co_await engine::Wait::Seconds(2.5f);
  if (_endGameEnemies) _endGameEnemies->Hide();
  // Matches the 0.5 s that the parade's tween needs to sink.
  co_await engine::Wait::Seconds(0.5f);
  End(true);
}

void Controller::End2() {
  // The bar is drawn on the overlay layer, which the finish flow does not cover.
  if (progressBar) progressBar->obj().SetActive(false);
}

}  // namespace Tirachinas
