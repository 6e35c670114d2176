#pragma once
// Plays the shared game pieces one after another, for people to look at them
// and for the frame benchmark: the "3, 2, 1" start behind the big play button
// (pressed by itself after `_autoStartAfter` seconds when nobody taps it),
// then for ever: the tutorial hand's script, good moves (the child jumps, the
// bar fills, a burst of confetti), a bad move (red flash, the wolf laughs, the
// camera shakes, the child is sad), and the full bar with the win burst.
// `_phase` names the part shown now.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

class CameraShake;
class FullScreenCountDown;
class HandInvoker;
class InGameCharacter;
class ProgressBar;

class GameFrameDemo : public engine::Component {
 public:
  engine::Asset<engine::Template> _handTemplate;  // the hub's hand when unset
  std::vector<engine::Vec3> _handPath;             // the hand's demonstration: start, tap, drag end
  engine::Ref<InGameCharacter> _child, _wolf;
  engine::Ref<ProgressBar> _progressBar;
  engine::Ref<FullScreenCountDown> _countDown;
  engine::Ref<CameraShake> _shake;
  engine::Vec3 _burstPosition{0, 0.5f, 0};
  float _autoStartAfter = 2;
  float _handSeconds = 6;
  int _goodMoves = 3;
  std::string _phase = "waiting";
  int _passes = 0;  // whole sequences played
  static void Fields(engine::FieldList& f);

  GameFrameDemo();
  ~GameFrameDemo() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Run();
  engine::Routine ShowHand();
  engine::Routine GoodMove(float amount);
  engine::Routine BadMove();
  engine::Routine FullBar();
  std::unique_ptr<HandInvoker> _invoker;
  engine::Ref<engine::Object> _handObject;
  bool _counted = false;
  int _endId = 0;
};
