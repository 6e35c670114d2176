#pragma once
// The maze chase: the child drags its marble through a hedge maze and collects
// the marbles that lie on every floor cell, while the wolf walks the maze to
// marbles of its own choosing. Every collected marble flies into its side's
// pot. An emptied maze gives way to another one, never the same twice; after
// the last maze the pots decide, and equal pots are the child's win.
// The child's marble is a physics body pushed towards the finger, so the
// hedges stop it; it never jumps through a wall.
#include <memory>
#include <vector>

#include "gameframe/hand/HandInvoker.h"
#include "gameframe/level/Level.h"
#include "gameframe/level/MinimumList.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Gradient.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
class Text;
class TrailRenderer;
}  // namespace engine

class Hand;
class InGameCharacter;
class MarblesAnimationEnd;

namespace Pacman {

class FSMWolf;
class Item;
class LevelCreator;

class Controller : public Level {
 public:
  static inline engine::Ref<Controller> Instance;

  engine::Ref<FSMWolf> _wolf;
  MinimumList<engine::Asset<engine::Template>, 6> _levels;  // mazes not played yet
  engine::Ref<engine::Text> _playerText, _wolfText;
  engine::Ref<LevelCreator> CurrLvl;
  engine::Color _one{1, 1, 1, 0}, _two{1, 1, 1, 1};
  std::vector<engine::Ref<Item>> Items;
  int _playerCounter = 0, _wolfCounter = 0;
  engine::Ref<engine::Object> Player;
  engine::Ref<engine::TrailRenderer> _playerTrail;
  std::vector<engine::Gradient> _trailColors;  // one per character
  std::vector<engine::Asset<engine::Sprite>> _playerLooks;  // the child's marble, one per character
  float _smooth = 0.1f;
  float _speedBall = 4;
  engine::Ref<engine::SpriteRenderer> _srIconPlayer;
  engine::Ref<InGameCharacter> _inGameCharacter;
  engine::Vec3 _camVelocity{0, 0, 0};
  bool CanMove = false;
  bool StartedGame = false;
  engine::Ref<engine::Object> _wolfPot, _pelloPot;
  // A small sparkle at a pot's mouth for every marble that lands; the full-screen
  // win burst is kept for the end of a maze (150 bursts a maze hid the maze).
  engine::Ref<engine::ParticleSystem> _wolfPotSparkle, _pelloPotSparkle;
  int _potCapacity = 90;  // marbles that settle in a pot; later ones melt into the heap
  float _potScale = 0.25f;  // a marble's size in the pot, of its size in the maze
  engine::Ref<MarblesAnimationEnd> _anim;
  engine::Ref<Hand> _hand;
  engine::Ref<engine::Object> _handObject;
  std::unique_ptr<HandInvoker> _invoker;
  bool _enabledHand = true;
  engine::Asset<engine::AudioClip> _sound;
  engine::Asset<engine::AudioClip> GlassHit;
  float _current = 0;
  std::vector<std::string> PlayedMazes;  // template paths in the order played
  bool _ended = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void Update2() override;
  void FixedUpdate() override;
  void End2() override;
  void Restart2() override;

  void InitGame();
  void SetPositions(engine::Vec2 player, engine::Vec2 wolf);
  void AddPoints(bool isWolf, Item* item);
  void CheckList(Item* it);
  void SelectLevel();

 private:
  engine::Routine FlyToPot(engine::Ref<Item> item, engine::Ref<engine::Object> pot,
                           engine::Ref<engine::ParticleSystem> sparkle);
  engine::Routine ChangeMaze();
  engine::Routine EndRoutine();
  engine::Routine HandTutorial();
  engine::RigidBody* PlayerBody() const;
  bool _initDone = false;
};

}  // namespace Pacman
