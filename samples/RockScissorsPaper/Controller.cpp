/*
 * Plays rounds of rock, scissors, paper without end. NewIteration draws the enemy's weapon and
 * opens the round, WeaponPressed takes one answer and closes it, and the Judgement routine shows
 * the outcome and starts the next round. The flag expectingAnswer keeps these steps in order.
 */
#include "samples/RockScissorsPaper/Controller.h"

#include "samples/RockScissorsPaper/Weapon.h"
#include "gameframe/progress/ProgressEffects.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(RockScissorsPaper::Controller)

namespace RockScissorsPaper {

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("userAnswer", &Controller::userAnswer)
      .Add("enemyAnswer", &Controller::enemyAnswer)
      .Add("expectingAnswer", &Controller::expectingAnswer)
      .Add("weaponSprites", &Controller::weaponSprites)
      .Add("enemyWeapon", &Controller::enemyWeapon);
}

void Controller::Awake() { Weapon::controller = this; }

void Controller::OnDestroy() {
  // Clears the shared pointer only if it still names this controller, so one that has since taken
  // its place stays registered.
  if (Weapon::controller.Get() == this) Weapon::controller = nullptr;
}

void Controller::Start2() { NewIteration(); }

void Controller::NewIteration() {
  enemyAnswer = engine::Random::Range(0, 3);
  if (enemyWeapon && enemyAnswer < static_cast<int>(weaponSprites.size()))
    enemyWeapon->sprite = weaponSprites[static_cast<size_t>(enemyAnswer)];
  expectingAnswer = true;
}

void Controller::WeaponPressed(int id) {
  // Presses between an answer and the next round are dropped, so one round cannot start two
  // Judgement routines.
  if (!expectingAnswer) return;
  expectingAnswer = false;
  engine::Log::Warning("Click weapon: " + std::to_string(id));
  userAnswer = id;
  StartRoutine(Judgement());
}

// Weapons are numbered 0 to 2 in a circle, and each loses to the one two steps on: 0 to 2, 1 to 0,
// 2 to 1.
Controller::Outcome Controller::Judge(int user, int enemy) {
  if (user == enemy) return Outcome::Draw;
  if (enemy == (user + 2) % 3) return Outcome::Lose;
  return Outcome::Win;
}

engine::Routine Controller::Judgement() {
  co_await engine::Wait::NextFrame();
  switch (Judge(userAnswer, enemyAnswer)) {
    case Outcome::Draw:
      engine::Log::Warning("DRAW");
      break;
    case Outcome::Lose:
      engine::Log::Warning("LOSE :(");
      ProgressEffects::WrongOverlayFlash(true);
      break;
    case Outcome::Win:
      engine::Log::Warning("WIN!");
      ProgressEffects::WinParticlesBurst(engine::Vec3(0, 0, 0));
      break;
  }
  NewIteration();
}

}  // namespace RockScissorsPaper
