#pragma once
// The slingshot: it sits on the bottom edge of the view; pressed it pulls,
// dragged it follows the finger sideways, released it shoots a ball straight
// up. Its tutorial hand first shows the sideways drag, then, once the
// slingshot has moved more than a unit, a tap on it, and goes at the first shot.
#include <memory>

#include "gameframe/hand/HandInvoker.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace engine

class Hand;

namespace Tirachinas {

class Controller;

class Tirachinas : public engine::Component {
 public:
  static inline engine::Ref<Controller> controller;

  engine::Ref<engine::SkeletonAnimation> slingSkeleton;
  engine::Ref<engine::Object> ballPoint;  // the ball resting in the sling
  bool dragging = false;
  engine::Ref<engine::AudioSource> pullSource;
  engine::Ref<Hand> _objectHand;
  bool _handEnabled = false;
  bool _moved = false;
  engine::Vec2 _init;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  void Shoot();

 private:
  bool Playing() const;
  engine::Routine HandTutorial();
  engine::Routine ShowBallPointAfter(float seconds);
  std::unique_ptr<HandInvoker> _handInvoker;
};

}  // namespace Tirachinas
