#pragma once
// The shapes game: the wolf throws a handful of marbles at the child's
// character; in each iteration one outline (or two) pops up with a timer
// drawn as a draining fill over it, and the child traces each outline in one
// stroke. A stroke is reduced to its corners (ShapeDrawer) and its edge
// directions matched against the shape's accepted lists. All traced in time
// raises the shield and the marbles bounce off; otherwise they hit and the
// iteration is played again. `Iterations` successes win; there is no loss.
// Strokes count only while the iteration waits for the child, and nothing of
// the game runs after the end.
#include <memory>
#include <vector>

#include "gameframe/hand/HandInvoker.h"
#include "gameframe/level/Level.h"
#include "games/Shapes/ShapeConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
class SpriteMask;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

class CameraShake;
class FullScreenCountDown;
class Hand;
class ProgressBar;

namespace Shapes {

class Parallax;
class ShapeDrawer;

class Controller : public Level {
 public:
  static inline engine::Ref<Controller> Instance;

  engine::Ref<ShapeDrawer> shapeDrawer;
  FourOrMore<HandInstructions> _handInstructions;
  FourOrMore<ShapeConfig> shapes;
  ShapeConfig _currentShape, _currentShape2;
  float tolerance = 35;
  engine::Ref<engine::SpriteRenderer> shape, shape2;  // the "to do" outlines
  // Further pictures that take the shape's outline or fill, per holder.
  std::vector<engine::Ref<engine::SpriteRenderer>> _outlines, _outlines2, _fills, _fills2;
  engine::Ref<engine::Object> _geomtry;
  engine::Ref<Parallax> parallax;
  engine::Ref<engine::Object> template_, template2;  // child 0 the "done" look, child 1 the "to do" look
  engine::Vec3 templateTargetPos{};
  engine::Vec3 templateTargetScale{1, 1, 1};
  engine::Vec3 _templatePos{}, _templateScale{1, 1, 1};
  float iterationTime = 4.2f;
  int _correctAnswers = 0;
  engine::Ref<engine::SpriteMask> fillerMask, fillerMask2;
  int _iterationsCompleted = 0;
  int nShapes = 1;
  bool shape1done = false, shape2done = false;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::SkeletonAnimation> _character;
  engine::Ref<engine::SkeletonAnimation> _wolf;
  engine::Ref<engine::Object> canica;
  engine::Ref<engine::Object> wolfHand;
  engine::Ref<CameraShake> _cameraShake;
  engine::Asset<engine::AudioClip> soundThrow, soundHit, soundShield, soundShapeIn, soundShapeOut, soundCanicaExplode;
  std::vector<engine::Asset<engine::Sprite>> _marblesSprites;
  engine::Ref<engine::TrailRenderer> _handTrail;
  engine::Ref<engine::Object> _handObject;
  bool _handEnabled = true;
  float progressBarX = 0;
  bool waitingForUser = false;
  int _marblesAmount = 6;
  engine::Ref<FullScreenCountDown> _countDown;  // its end starts play
  float _minStrokeLength = 1.2f;  // a shorter stroke (a tap, a flick) matches nothing
  int _shapeIndex = -1, _shapeIndex2 = -1;  // the drawn shapes, for the dump
  bool _ended = false;  // the end routine has called End
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void End2() override;

  void InitGame();
  void SetupShape();
  // The drawer's report of a finished stroke (its corner polyline).
  void FinishDrawing(const std::vector<engine::Vec2>& points);
  // 0: no match; 1 or 2: matches the first or second shape on show (not yet traced).
  int IsShapeCorrect(const std::vector<float>& drawnShapeAngles);
  void IterationTimeout();
  bool Playing() const { return !GameFinished && !_ended; }

 private:
  engine::Routine IterationRoutine();
  engine::Routine TimeoutRoutine();
  engine::Routine ProtectRoutine();
  engine::Routine ShieldBounce(engine::Ref<engine::Object> marble);
  engine::Routine FailRoutine();
  engine::Routine HitRoutine(engine::Ref<engine::Object> marble);
  engine::Routine EndRoutine();
  engine::Routine HandTutorial(HandInstructions path);
  engine::Routine ShowOutline(engine::Object* holder, engine::SpriteMask* mask, engine::Vec3 target);
  void PlayCharacter(const char* once, const char* thenLoop);
  void ResetMarbles();
  void DestroyHand();
  std::vector<engine::Object*> Marbles() const;
  int _countDownId = 0;
  engine::RoutineHandle _iteration, _timeout, handRoutine, _handLoop;
  std::unique_ptr<HandInvoker> _invoker;
};

}  // namespace Shapes
