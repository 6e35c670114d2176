#pragma once
// The shopping race: the child's character pushes a cart through a market
// beside the wolf with his barrow. Stands roll in from the right; a balloon
// then shows which of the stand's goods is wanted. Tapping it flies it into
// the child's cart; tapping another item is wrong (red flash, a wobble). An
// item still on the stand when it reaches the wolf's grab line is his. The
// first side to collect Iterations items wins.
#include <memory>
#include <string>
#include <vector>

#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"
#include "playerdata/Profile.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class Hand;
class Parallax;
class ProgressBar;

namespace Carros {

class ItemPlace;
class Stand;

// One colour per character, for the parts painted in the child's colour.
struct ColorBarCharacter {
  std::string name;
  engine::Color _content{1, 1, 1, 1};
  static void Fields(engine::FieldList& f);
};

// Where the cart's slots sit for one character (the children differ in size).
struct CartPlace {
  Profiles::Profile::Character Character = Profiles::Profile::Character::Pello;
  engine::Vec3 Position;
  float Scale = 1;
  static void Fields(engine::FieldList& f);
};

class Controller : public Level {
 public:
  static inline engine::Ref<Controller> Instance;
  static inline engine::Event<> DelegateStop;  // toys stop with the race

  std::vector<engine::Asset<engine::Template>> standTemplates;
  engine::Ref<engine::SpriteRenderer> balloonItemRenderer;
  engine::Ref<engine::Object> balloonTransform;
  engine::Ref<engine::Object> pello;
  engine::Ref<engine::Object> wolf;  // its x + _grabOffset is the grab line
  engine::Ref<engine::Object> _carro;  // every sprite below it is a slot
  std::vector<engine::Ref<engine::SpriteRenderer>> _srCarro;
  engine::Ref<engine::Object> pelloChild, wolfChild;
  std::vector<engine::Ref<Parallax>> _parallaxs;
  engine::Ref<engine::SpriteRenderer> flyingItem;
  std::vector<engine::Ref<engine::SpriteRenderer>> _contents;
  std::vector<engine::Ref<engine::SpriteRenderer>> _others;
  std::vector<ColorBarCharacter> _colorBars;
  engine::Color _bg{1, 1, 1, 1};
  engine::Ref<engine::SkeletonAnimation> skeletonPello, skeletonWolf;
  engine::Ref<engine::SkeletonAnimation> _barrow;
  engine::Ref<ProgressBar> _pelloBar, _wolfBar;
  std::vector<engine::Ref<engine::ParticleSystem>> _smoke;
  float _pelloIterations = 0, _wolfIterations = 0;
  engine::Ref<Stand> currentStand;
  int correctAnswer = 0;
  engine::Vec3 balloonScale{1, 1, 1};
  int standIndex = 0;
  bool _endGame = false;
  bool _handEnabled = true;
  engine::Asset<engine::AudioClip> _hit;
  engine::Asset<engine::AudioClip> soundFootsteps;
  engine::Ref<engine::AudioSource> footstepsSource;
  // Timing of the stands (world units and seconds).
  engine::Vec3 _standSpawn{10, 4.8f, 0};
  float _standSpeed = 2;
  float _standLife = 18;
  float _balloonDelay = 4;
  float _nextStandDelay = 6;  // after the balloon, then one frame
  float _grabOffset = 3;
  std::vector<CartPlace> _cartPlaces;
  float _balloonShownAt = -1;  // game time the balloon last showed an item
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void End2() override;

  void ClickItemPlace(ItemPlace* itemPlace);
  void CreateStand();
  void BalloonAnimation(bool show);
  float GrabLineX() const;
  // Empty when the scene gives the race what it needs, else the field and the fault.
  std::string ConfigurationError() const;

 private:
  engine::Routine SpawnRoutine();
  engine::Routine MoveStandRoutine(engine::Ref<Stand> stand);
  engine::Routine WolfPickupTimer(engine::Ref<ItemPlace> item);
  engine::Routine PickupRoutine(engine::Ref<ItemPlace> item, bool toPello, int slot);
  engine::Routine IdleCharactersRoutine();
  engine::Routine Handtutorial();
  engine::Routine StopAll(bool win);
  void Track(engine::RoutineHandle h);

  engine::Ref<Hand> _handObject;
  std::vector<engine::RoutineHandle> _routines;
  engine::RoutineHandle _spawn, _characters;
  engine::RoutineHandle _finalPickup;  // the pickup that ended the race plays out
  std::vector<engine::RoutineHandle> _balloonTweens;
};

}  // namespace Carros
