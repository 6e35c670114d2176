#pragma once
// The five tableaux of the app intro. Each is a group of objects with an
// entrance routine; the intro controller shows them one after the other.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace AppIntro {

using Clip = engine::Asset<engine::AudioClip>;
using Figure = engine::Ref<engine::SkeletonAnimation>;

// The friends play marbles until the wolf sneaks in and takes them.
class KidsPlaying : public engine::Component {
 public:
  std::vector<Figure> _kids;
  Figure _wolf;
  Clip _narrationKidsPlaying, _narrationWolfTakesMarbles, _kidsPlaying, _wolfLaugh, _quietMusic, _wolfEnterMusic, _wolfMusic;
  static void Fields(engine::FieldList& f);
  void Awake() override;
  engine::Routine AnimationIn();
};

// The wolf sweeps the marbles into his sack and laughs at the kids.
class WolfLaughing : public engine::Component {
 public:
  Figure _wolf;
  Clip _wolfLaugh;
  engine::Ref<engine::Object> _bag;                    // the marbles drop into its opening
  std::vector<engine::Ref<engine::Object>> _marbles;  // on the grass when the tableau opens
  static void Fields(engine::FieldList& f);
  engine::Routine AnimationIn();
};

class KidsAngry : public engine::Component {
 public:
  std::vector<Figure> _kids;
  Clip _narration, _minaHey;
  static void Fields(engine::FieldList& f);
  engine::Routine AnimationIn();
};

// Four hands meet in the middle and their watches blink.
class HandsTogether : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> _hands;
  std::vector<engine::Vec3> _handsInitPosition, _handsEndPosition;
  std::vector<engine::Ref<engine::SpriteRenderer>> _watchIcons, _watchGlows;
  Clip _newmission, _watchesBlinking, _transformationMusic;
  static void Fields(engine::FieldList& f);
  void Awake() override;
  engine::Routine AnimationIn();
};

// The friends strike their poses in front of a flashing, turning burst.
class Transformation : public engine::Component {
 public:
  Figure _pello, _mina, _bastel, _odrin;
  engine::Ref<engine::Object> _backgroundEffect;
  Clip _transformation, _transformationFX;
  static void Fields(engine::FieldList& f);
  void Awake() override;
  engine::Routine AnimationIn();

 private:
  engine::SpriteRenderer* EffectSprite() const;
};

}  // namespace AppIntro
