#pragma once
// Rock, scissors, paper against a shown opponent weapon, for ever: the child
// taps one of three weapons, the choice is judged one frame later (a burst of
// win particles for a win, a red flash for a loss, nothing for a draw) and a
// new round starts at once. Weapon u beats weapon (u + 1) mod 3.
#include <vector>

#include "gameframe/level/Level.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace RockScissorsPaper {

class Controller : public Level {
 public:
  enum class Outcome { Draw, Win, Lose };

  int userAnswer = -1;
  int enemyAnswer = -1;
  bool expectingAnswer = false;
  std::vector<engine::Asset<engine::Sprite>> weaponSprites;  // the look of each weapon, by id
  engine::Ref<engine::SpriteRenderer> enemyWeapon;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;

  void NewIteration();
  // A weapon was pressed: taken only while an answer is expected.
  void WeaponPressed(int id);
  static Outcome Judge(int user, int enemy);

 private:
  engine::Routine Judgement();
};

}  // namespace RockScissorsPaper
