/*
 * Runs the shapes game as a chain of routines that start one another. InitGame starts
 * IterationRoutine, which plays the throw, shows the outlines, opens the drawer and starts
 * TimeoutRoutine. Finished strokes come in through FinishDrawing, which marks shapes as done;
 * TimeoutRoutine looks at those marks each frame and goes on to ProtectRoutine, or to FailRoutine
 * when time runs out. Both of these start the next iteration as long as Playing() holds. The last
 * success starts EndRoutine instead, beside the shield scene that is still to come.
 */
#include "games/Shapes/Controller.h"

#include <algorithm>
#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/FrameTween.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/movers/PositionRelativeToDeviceBounds.h"
#include "gameframe/progress/CameraShake.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressBar.h"
#include "gameframe/progress/ProgressEffects.h"
#include "gameframe/stroke/StrokeMatch.h"
#include "games/Shapes/Parallax.h"
#include "games/Shapes/ShapeDrawer.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(Shapes::Controller)

namespace Shapes {

using engine::Vec2;
using engine::Vec3;
using Curve = CodeAnimation::CurveType;
using Expr = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;
using Opt = std::optional<float>;

namespace {

// A tween of the local position through the easing engine, or the end at once without one.
void MoveLocal(engine::Object* o, float time, Curve curve, float delay, Opt x, Opt y) {
  if (!o) return;
  if (CodeAnimation::Instance && CodeAnimation::Instance->HasCurve(curve) && time > 0) {
    CodeAnimation::Instance->Animate(o, time, curve, delay, {}, {}, {}, x, y);
    return;
  }
  // An axis passed as {} keeps its present value: an object at (-20, 1) given {} and -7 lands on
  // (-20, -7). The delay is dropped on this path.
  Vec3 p = o->LocalPosition();
  o->SetLocalPosition(Vec3{x.value_or(p.x), y.value_or(p.y), p.z});
}

// Without a current profile the answer is false, and the marble routines use the ranges of the
// other characters.
bool IsOdrin() {
  return ManagerUser::CurrentProfile && ManagerUser::CurrentProfile->CharacterProfile == Profiles::Profile::Character::Odrin;
}

float StrokeLength(const std::vector<Vec2>& points) {
  float len = 0;
  for (size_t i = 1; i < points.size(); ++i) len += Vec2::Distance(points[i - 1], points[i]);
  return len;
}

// Unwraps the lists into the plain form StrokeMatch::FirstMatch takes, keeping their order.
std::vector<std::vector<int>> Lists(const ShapeConfig& s) {
  std::vector<std::vector<int>> out;
  for (const AnglesList& l : s.angles) out.push_back(l.angles);
  return out;
}

}  // namespace

// The strings are the names in the scene data and need not equal the members: template_ has its
// underscore because template is a C++ keyword. The routine handles, _countDownId and _invoker
// exist only at run time and are left out.
void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("shapeDrawer", &Controller::shapeDrawer)
      .Add("_handInstructions", &Controller::_handInstructions)
      .Add("shapes", &Controller::shapes)
      .Add("_currentShape", &Controller::_currentShape)
      .Add("_currentShape2", &Controller::_currentShape2)
      .Add("tolerance", &Controller::tolerance)
      .Add("shape", &Controller::shape)
      .Add("shape2", &Controller::shape2)
      .Add("_outlines", &Controller::_outlines)
      .Add("_outlines2", &Controller::_outlines2)
      .Add("_fills", &Controller::_fills)
      .Add("_fills2", &Controller::_fills2)
      .Add("_geomtry", &Controller::_geomtry)
      .Add("parallax", &Controller::parallax)
      .Add("template", &Controller::template_)
      .Add("template2", &Controller::template2)
      .Add("templateTargetPos", &Controller::templateTargetPos)
      .Add("templateTargetScale", &Controller::templateTargetScale)
      .Add("_templatePos", &Controller::_templatePos)
      .Add("_templateScale", &Controller::_templateScale)
      .Add("iterationTime", &Controller::iterationTime)
      .Add("_correctAnswers", &Controller::_correctAnswers)
      .Add("fillerMask", &Controller::fillerMask)
      .Add("fillerMask2", &Controller::fillerMask2)
      .Add("_iterationsCompleted", &Controller::_iterationsCompleted)
      .Add("nShapes", &Controller::nShapes)
      .Add("shape1done", &Controller::shape1done)
      .Add("shape2done", &Controller::shape2done)
      .Add("progressBar", &Controller::progressBar)
      .Add("_character", &Controller::_character)
      .Add("_wolf", &Controller::_wolf)
      .Add("canica", &Controller::canica)
      .Add("wolfHand", &Controller::wolfHand)
      .Add("_cameraShake", &Controller::_cameraShake)
      .Add("soundThrow", &Controller::soundThrow)
      .Add("soundHit", &Controller::soundHit)
      .Add("soundShield", &Controller::soundShield)
      .Add("soundShapeIn", &Controller::soundShapeIn)
      .Add("soundShapeOut", &Controller::soundShapeOut)
      .Add("soundCanicaExplode", &Controller::soundCanicaExplode)
      .Add("_marblesSprites", &Controller::_marblesSprites)
      .Add("_handTrail", &Controller::_handTrail)
      .Add("_handObject", &Controller::_handObject)
      .Add("_handEnabled", &Controller::_handEnabled)
      .Add("progressBarX", &Controller::progressBarX)
      .Add("waitingForUser", &Controller::waitingForUser)
      .Add("_marblesAmount", &Controller::_marblesAmount)
      .Add("_countDown", &Controller::_countDown)
      .Add("_minStrokeLength", &Controller::_minStrokeLength)
      .Add("_shapeIndex", &Controller::_shapeIndex)
      .Add("_shapeIndex2", &Controller::_shapeIndex2)
      .Add("_ended", &Controller::_ended);
}

// ---- set-up ------------------------------------------------------------------

void Controller::Awake() {
  Instance = this;
  ShapeDrawer::_controller = this;
  // ShowOutline pops up both outlines at this one stored pose, the second included, so the pose is
  // read before anything moves the holder.
  if (template_) {
    _templatePos = template_->LocalPosition();
    _templateScale = template_->LocalScale();
  }
  // The tutorial stays on until a stroke matches or End2 switches it off.
  _handEnabled = true;
}

void Controller::OnDestroy() {
  // The statics are cleared only while they still point here, so a controller that has since taken
  // over keeps its place.
  if (Instance.Get() == this) Instance = nullptr;
  if (ShapeDrawer::_controller.Get() == this) ShapeDrawer::_controller = nullptr;
  // The callback holds a bare this. Left registered, it would call into a destroyed controller
  // when the count-down ends. An id of 0 stands for no subscription.
  if (_countDown && _countDownId) _countDown->_onEndCountDown.Remove(_countDownId);
  if (_invoker) _invoker->ClearQueue();
}

void Controller::Start2() {
  if (_character)
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) {
        _character->SetSkeletonData(data);
        _character->Initialize();
        _character->SetAnimation(0, "idle_defense", true);
      }
  if (progressBar) {
    // From here on IterationRoutine's tweens drive the bar's x, so the component that places it is
    // switched off before progressBarX records the rest position.
    if (auto* place = progressBar->GetComponent<PositionRelativeToDeviceBounds>()) place->SetEnabled(false);
    progressBarX = progressBar->obj().LocalPosition().x;
    progressBar->SetAmountInstant(0);
  }
  // The marbles are made once and reused in every iteration: ResetMarbles hides them and puts them
  // back in the hand. The sprite index relies on the int form of Range leaving out its upper
  // bound.
  if (canica && wolfHand && !_marblesSprites.empty())
    for (int i = 0; i < _marblesAmount; ++i) {
      engine::Object* m = engine::Instantiate(canica.Get(), wolfHand.Get());
      m->name = "Marble" + std::to_string(i + 1);
      if (auto* sr = m->GetComponent<engine::SpriteRenderer>())
        sr->sprite = _marblesSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_marblesSprites.size())))];
      m->SetLocalPosition(Vec3{0, 0, 0});
      m->SetLocalRotation(static_cast<float>(engine::Random::Range(30, 180)));
      m->SetActive(false);
    }
  for (auto* holder : {template_.Get(), template2.Get()})
    if (holder) holder->SetActive(false);
  if (_geomtry) _geomtry->SetActive(false);
  if (shapeDrawer) shapeDrawer->Disable();
  if (_countDown) _countDownId = _countDown->_onEndCountDown.Add([this] { InitGame(); });
  else InitGame();
}

void Controller::InitGame() {
  // A call after the end, or while IterationRoutine is still running, does nothing, so two throws
  // can't overlap from here.
  if (!Playing() || _iteration.IsRunning()) return;
  if (_geomtry) _geomtry->SetActive(true);
  _iteration = StartRoutine(IterationRoutine());
}

// Leaves out the model the marbles are copied from, in case it sits under the hand too. The list
// is a fresh copy, so loops that wait between marbles are not disturbed when the hand's children
// change.
std::vector<engine::Object*> Controller::Marbles() const {
  std::vector<engine::Object*> out;
  if (wolfHand)
    for (engine::Object* c : wolfHand->Children())
      if (c != canica.Get()) out.push_back(c);
  return out;
}

void Controller::ResetMarbles() {
  for (engine::Object* m : Marbles()) {
    m->SetActive(false);
    m->SetLocalPosition(Vec3{0, 0, 0});
  }
}

// A null thenLoop queues nothing. ProtectRoutine uses that for the shield pose and sets
// idle_defense itself once the marbles are done.
void Controller::PlayCharacter(const char* once, const char* thenLoop) {
  if (!_character) return;
  _character->SetAnimation(0, once, false);
  if (thenLoop) _character->AddAnimation(0, thenLoop, true);
}

// ---- one iteration -----------------------------------------------------------------

engine::Routine Controller::IterationRoutine() {
  if (progressBar) MoveLocal(&progressBar->obj(), 1.f, Curve::IN_OUT_SINE, 0, progressBarX + 2, {});
  ResetMarbles();
  // These must be cleared before the timer starts. A shape1done left over would make
  // IsShapeCorrect skip the new first shape, and an old _correctAnswers would end TimeoutRoutine
  // in its first frame.
  shape1done = shape2done = false;
  _correctAnswers = 0;
  for (auto* holder : {template_.Get(), template2.Get()}) {
    if (!holder) continue;
    holder->SetActive(false);
    // FinishDrawing swapped these two children when the shape was traced. The untraced look comes
    // back while the holder is hidden.
    const auto& kids = holder->Children();
    if (kids.size() > 0) kids[0]->SetActive(false);
    if (kids.size() > 1) kids[1]->SetActive(true);
  }
  SetupShape();
  co_await engine::Wait::Seconds(1);
  if (parallax) parallax->StartMovement1(1);
  co_await engine::Wait::Seconds(1);
  co_await engine::Wait::Seconds(0.42);
  if (_wolf) {
    // Mix times of 0 make these changes cut instead of blend. The two single animations and the
    // idle loop are queued at once, and the voices, sound and release below are placed by fixed
    // waits, so a change in the animations' lengths means retiming those waits.
    _wolf->SetMix("evil", "throw", 0);
    _wolf->SetMix("idle", "throw", 0);
    _wolf->SetMix("idle", "evil2", 0);
    _wolf->SetAnimation(0, "evil2", false);
    _wolf->AddAnimation(0, "throw", false);
    _wolf->AddAnimation(0, "idle", true);
  }
  co_await engine::Wait::Seconds(0.2);
  CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, Who::WOLF, false);
  co_await engine::Wait::Seconds(1.3);
  CharacterExpressions::PlayCharacterExpression(Expr::EFFORT, Who::WOLF, false);
  ManagerSound::PlaySound(soundThrow.ptr, false);
  co_await engine::Wait::NextFrame();
  co_await engine::Wait::NextFrame();
  co_await engine::Wait::Seconds(0.2);
  // Targets are local to the wolf's hand: x from -8.4 to -9.2 and y from -1.5 to -0.5. Delay and
  // flight take at most 0.2 + 0.7 = 0.9 s, less than the 1.35 s of waits that follow, so the
  // marbles hang in the air before the outline appears.
  for (engine::Object* m : Marbles()) {
    m->SetActive(true);
    float r1 = engine::Random::Range(0.4f, 1.2f), r2 = engine::Random::Range(-0.5f, 0.5f);
    MoveLocal(m, 0.7f, Curve::LINEAR, engine::Random::Range(0.f, 0.2f), -8 - r1, r2 - 1);
  }
  co_await engine::Wait::Seconds(0.2);
  if (parallax) parallax->StartMovement2(0.7f);
  if (progressBar) MoveLocal(&progressBar->obj(), 1.f, Curve::IN_OUT_SINE, 0, progressBarX, {});
  co_await engine::Wait::Seconds(1.15);
  if (_character) _character->SetAnimation(0, "idle_defense", true);
  // The gate for strokes opens here, but the drawer, disabled in SetupShape, is started only once
  // the outlines are in place.
  waitingForUser = true;
  co_await ShowOutline(template_.Get(), fillerMask.Get(), templateTargetPos);
  // The second outline follows after the first has arrived, 1.42 to its left, which puts off
  // drawing by another 2 s.
  if (nShapes == 2) co_await ShowOutline(template2.Get(), fillerMask2.Get(), templateTargetPos - Vec3{1.42f, 0, 0});
  else co_await engine::Wait::NextFrame();
  // The game can end during the waits above. Then neither the drawer nor the timer may start.
  if (!Playing()) co_return;
  if (shapeDrawer) shapeDrawer->StartDrawing();
  // Kept in its own handle so that End2 can stop the timer.
  _timeout = StartRoutine(TimeoutRoutine());
}

engine::Routine Controller::ShowOutline(engine::Object* holder, engine::SpriteMask* mask, Vec3 target) {
  ManagerSound::PlaySound(soundShapeIn.ptr, false);
  if (holder) {
    holder->SetLocalPosition(_templatePos);
    // Only x and y start from zero; z keeps its stored scale throughout.
    holder->SetLocalScale(Vec3{0, 0, _templateScale.z});
    holder->SetActive(true);
    FrameTween::Scale(holder, 1.f, Curve::IN_OUT_QUAD, _templateScale.x, _templateScale.y, _templateScale.z);
  }
  // Clears the cut-off that the timer of an earlier iteration left behind, up to 1 after a
  // time-out.
  if (mask) mask->alphaCutoff = 0;
  // As long as the growth tween above, so the outline is at full size before it starts to move and
  // shrink or grow to its target scale.
  co_await engine::Wait::Seconds(1);
  ManagerSound::PlaySound(soundShapeOut.ptr, false);
  if (holder) {
    FrameTween::Move(holder, 1.f, Curve::IN_OUT_QUAD, target.x, target.y);
    FrameTween::Scale(holder, 1.f, Curve::IN_OUT_QUAD, templateTargetScale.x, templateTargetScale.y, _templateScale.z);
  }
  co_await engine::Wait::Seconds(1);
}

void Controller::SetupShape() {
  if (shapes.empty()) return;
  int count = static_cast<int>(shapes.size());
  // While the tutorial is on, the first shape must be one that has a hand path. With 10 shapes and
  // 4 paths it is drawn from the first 4. The second shape comes from the whole list and may be
  // the same as the first.
  int tutorial = std::min<int>(4, std::min<int>(count, static_cast<int>(_handInstructions.size())));
  int a = engine::Random::Range(0, _handEnabled && tutorial > 0 ? tutorial : count);
  int b = engine::Random::Range(0, count);
  _shapeIndex = a, _shapeIndex2 = b;
  _currentShape = shapes[static_cast<size_t>(a)];
  _currentShape2 = shapes[static_cast<size_t>(b)];
  auto show = [](const ShapeConfig& s, engine::SpriteRenderer* outline,
                 const std::vector<engine::Ref<engine::SpriteRenderer>>& outlines,
                 const std::vector<engine::Ref<engine::SpriteRenderer>>& fills) {
    if (outline) outline->sprite = s.template_;
    for (const auto& o : outlines)
      if (o) o->sprite = s.template_;
    for (const auto& f : fills)
      if (f) f->sprite = s.fill;
  };
  show(_currentShape, shape.Get(), _outlines, _fills);
  show(_currentShape2, shape2.Get(), _outlines2, _fills2);
  if (shapeDrawer) shapeDrawer->Disable();
  if (_handEnabled && a < static_cast<int>(_handInstructions.size())) {
    // An earlier tutorial may still be waiting or looping, and two of them would drive the same
    // hand. Stopping it skips its closing DestroyHand, so the new one takes over the hand object
    // that is left.
    handRoutine.Stop();
    handRoutine = StartRoutine(HandTutorial(_handInstructions[static_cast<size_t>(a)]));
  }
}

// ---- the child's strokes -------------------------------------------------------------

int Controller::IsShapeCorrect(const std::vector<float>& drawnShapeAngles) {
  // The first shape is tried first and a traced one is skipped. If both outlines show the same
  // shape, the first good stroke returns 1 and the next returns 2.
  if (!shape1done && StrokeMatch::FirstMatch(Lists(_currentShape), drawnShapeAngles, tolerance) >= 0) {
    _handEnabled = false;
    return 1;
  }
  // The second outline is only on show, and only matched, with two shapes.
  if (nShapes == 2 && !shape2done && StrokeMatch::FirstMatch(Lists(_currentShape2), drawnShapeAngles, tolerance) >= 0) {
    _handEnabled = false;
    return 2;
  }
  return 0;
}

void Controller::FinishDrawing(const std::vector<Vec2>& points) {
  // A stroke counts only while the iteration waits for the child.
  if (!waitingForUser || !Playing() || points.size() < 2) return;
  // A stroke that is too short counts as wrong, not as absent. Corners (0,0), (0.5,0), (0.5,0.5)
  // give a length of 1.0, below the default 1.2, so r is 0 without any matching.
  int r = StrokeLength(points) < _minStrokeLength ? 0 : IsShapeCorrect(StrokeMatch::EdgeAngles(points));
  // A miss costs only the sad animation: the timer runs on and the child may try again.
  if (r == 0) {
    CharacterExpressions::PlayCharacterExpression(Expr::FEAR, Who::NOTSET, false);
    PlayCharacter("sad", "idle_defense");
    return;
  }
  // With the flag down, a HandTutorial that is still sleeping or waiting finishes by itself. It
  // may call DestroyHand again, which does no harm.
  _handEnabled = false;
  DestroyHand();
  engine::Object* holder = r == 1 ? template_.Get() : template2.Get();
  if (shapeDrawer) ProgressEffects::WinParticlesBurst(shapeDrawer->obj().Position(), true);
  if (holder) {
    ProgressEffects::WinParticlesBurst(holder->Position(), true);
    if (!holder->Children().empty()) holder->Children()[0]->SetActive(true);
    if (holder->Children().size() > 1) holder->Children()[1]->SetActive(false);
  }
  (r == 1 ? shape1done : shape2done) = true;
  ++_correctAnswers;
  CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, Who::NOTSET, false);
  PlayCharacter("jump", "idle_defense");
  // With two shapes the first match stops here, leaving the drawer open and the timer running for
  // the other one.
  if (_correctAnswers < nShapes) return;
  waitingForUser = false;
  ++_iterationsCompleted;
  // Two successes out of five fill the bar to 0.4. The max keeps a zero Iterations from dividing
  // by zero.
  if (progressBar) progressBar->SetAmount(static_cast<float>(_iterationsCompleted) / static_cast<float>(std::max(1, Iterations)));
  if (shapeDrawer) shapeDrawer->Disable();
  if (_iterationsCompleted >= Iterations) {
    // Set at once, so Playing() is already false when TimeoutRoutine goes on to ProtectRoutine.
    // The marbles still bounce off, but no further iteration follows.
    GameFinished = true;
    StartRoutine(EndRoutine());
  }
}

engine::Routine Controller::TimeoutRoutine() {
  float t = 0;
  for (;;) {
    // t is the share of the time used, from 0 to 1. At 4.2 s each of the 48 steps lasts 0.0875 s.
    // The lower bound of 0.01 guards the division.
    t += engine::Time::DeltaTime() / std::max(0.01f, iterationTime);
    // The timer drains in 48 small steps: a mask whose cut-off changes has its
    // coverage worked out again, so it changes a few times a second, not every frame.
    float shown = std::min(std::floor(t * 48) / 48, 1.f);
    if (fillerMask) fillerMask->alphaCutoff = shape1done ? 0 : shown;
    if (fillerMask2) fillerMask2->alphaCutoff = shape2done ? 0 : shown;
    // Success is tested before the time limit, so a shape finished in the very frame the time runs
    // out still counts.
    if (_correctAnswers >= nShapes) {
      co_await engine::Wait::Seconds(1);
      co_await StartRoutine(ProtectRoutine());
      co_return;
    }
    if (t >= 1) {
      // The time is up: from now on no stroke counts.
      waitingForUser = false;
      if (shapeDrawer) shapeDrawer->Disable();
      co_await engine::Wait::Seconds(0.42);
      IterationTimeout();
      co_return;
    }
    co_await engine::Wait::NextFrame();
  }
}

void Controller::IterationTimeout() {
  if (!Playing()) return;
  engine::Log::Warning("Time out :(");
  // The hand is only hidden. _handEnabled stays as it was, so the next iteration can show the
  // tutorial again with the same object.
  if (_handObject) _handObject->SetActive(false);
  waitingForUser = false;
  StartRoutine(FailRoutine());
}

// ---- shield and hits -------------------------------------------------------------

engine::Routine Controller::ProtectRoutine() {
  PlayCharacter("protect5", nullptr);
  ManagerSound::PlaySound(soundShield.ptr, false);
  co_await engine::Wait::Seconds(0.42);
  CharacterExpressions::PlayCharacterExpression(Expr::EFFORT, Who::NOTSET, false);
  // Six marbles leave 0.05 to 0.2 s apart, so the launches take 0.3 to 1.2 s.
  for (engine::Object* m : Marbles()) {
    StartRoutine(ShieldBounce(m));
    co_await engine::Wait::Seconds(engine::Random::Range(0.05f, 0.2f));
  }
  co_await engine::Wait::Seconds(1.2);
  if (!Playing()) co_return;
  CharacterExpressions::PlayCharacterExpression(Expr::EFFORT, Who::NOTSET, false);
  if (_character) _character->SetAnimation(0, "idle_defense", true);
  // The new iteration runs beside the rest of this routine, which only adds the wolf's voice half
  // a second later.
  _iteration = StartRoutine(IterationRoutine());
  co_await engine::Wait::Seconds(0.5);
  CharacterExpressions::PlayCharacterExpression(Expr::BAD_ACTION, Who::WOLF, false);
}

// Takes a Ref, not a bare pointer, because the marble may be destroyed during a wait. It is tested
// again before each direct use, while MoveLocal accepts null.
engine::Routine Controller::ShieldBounce(engine::Ref<engine::Object> marble) {
  co_await engine::Wait::Seconds(0.1);
  if (!marble) co_return;
  float d = engine::Random::Range(0.5f, 0.6f);
  bool odrin = IsOdrin();
  MoveLocal(marble.Get(), d, Curve::IN_OUT_SINE, 0, odrin ? -22.f : -21.5f,
            odrin ? engine::Random::Range(-2.7f, -1.7f) : engine::Random::Range(-1.7f, 0.1f));
  // The burst comes 0.2 s before the flight tween would end: with d = 0.5, 0.3 s after it began.
  co_await engine::Wait::Seconds(d - 0.2f);
  if (!marble) co_return;
  ManagerSound::PlaySound(soundCanicaExplode.ptr, true);
  ProgressEffects::WinParticlesBurst(marble->Position(), false);
  co_await engine::Wait::Seconds(0.1);
  if (!marble) co_return;
  Vec3 p = marble->LocalPosition();
  // Each tween leaves the other axis out, which makes an arc. x drifts back 1.5 to 3 units over
  // 0.6 s while y rises for about 0.25 s and then drops for 0.35 s.
  MoveLocal(marble.Get(), 0.6f, Curve::LINEAR, 0, engine::Random::Range(p.x + 1.5f, p.x + 3.f), {});
  MoveLocal(marble.Get(), 0.25f, Curve::OUT_QUAD, 0, {}, engine::Random::Range(p.y + 0.5f, p.y + 2.f));
  co_await engine::Wait::Seconds(0.23);
  MoveLocal(marble.Get(), 0.35f, Curve::IN_QUAD, 0, {}, -7.f);
  co_await engine::Wait::Seconds(0.7);
  if (!marble) co_return;
  // The last bounce may end after the next iteration has begun. That is early enough, since the
  // next throw comes more than 4 s into it.
  marble->SetActive(false);
  marble->SetLocalPosition(Vec3{0, 0, 0});
}

engine::Routine Controller::FailRoutine() {
  for (auto* holder : {template_.Get(), template2.Get()})
    if (holder) holder->SetActive(false);
  if (shapeDrawer) shapeDrawer->Disable();
  for (engine::Object* m : Marbles()) {
    StartRoutine(HitRoutine(m));
    co_await engine::Wait::Seconds(engine::Random::Range(0.005f, 0.05f));
  }
  // The launches of six marbles take 0.03 to 0.3 s, so the reaction starts 0.25 to 0.52 s after
  // the first launch, just ahead of the first arrival at 0.6 s.
  co_await engine::Wait::Seconds(0.22);
  CharacterExpressions::PlayCharacterExpression(Expr::IMPACT, Who::NOTSET, false);
  PlayCharacter("hit4", "idle_defense");
  ProgressEffects::WrongOverlayFlash(true);
  if (_cameraShake) _cameraShake->SoftShake();
  for (int i = 0; i < 5; ++i) {
    ManagerSound::PlaySound(soundHit.ptr, true);
    co_await engine::Wait::Seconds(0.1);
  }
  co_await engine::Wait::Seconds(0.5);
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Who::WOLF, false);
  co_await engine::Wait::Seconds(1);
  if (!Playing()) co_return;
  // _iterationsCompleted is untouched, so the failed iteration is played again, with newly drawn
  // shapes.
  _iteration = StartRoutine(IterationRoutine());
}

engine::Routine Controller::HitRoutine(engine::Ref<engine::Object> marble) {
  bool odrin = IsOdrin();
  MoveLocal(marble.Get(), 0.6f, Curve::LINEAR, 0, odrin ? -22.5f : -21.5f,
            odrin ? engine::Random::Range(-2.7f, -1.7f) : engine::Random::Range(-1.7f, 0.1f));
  co_await engine::Wait::Seconds(0.6);
  float v = engine::Random::Value();
  // Values up to 0.3 send the marble upwards, the rest down.
  int y = v <= 0.3f ? engine::Random::Range(5, 10) : -engine::Random::Range(5, 10);
  MoveLocal(marble.Get(), 0.6f, Curve::LINEAR, 0, -35.f, static_cast<float>(y));
  // Hidden in mid-flight: from x = -21.5, 0.35 of the 0.6 s brings it to about -29.4 on its way to
  // -35.
  co_await engine::Wait::Seconds(0.35);
  if (!marble) co_return;
  marble->SetActive(false);
  marble->SetLocalPosition(Vec3{0, 0, 0});
}

// ---- the end -------------------------------------------------------------------------

engine::Routine Controller::EndRoutine() {
  // Leaves room for the shield scene running alongside: 1 s in TimeoutRoutine, 0.42 s of shield
  // and at most 1.2 s of launches for six marbles make 2.62 s.
  co_await engine::Wait::Seconds(2.75);
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Who::NOTSET, false);
  if (_character) _character->SetAnimation(0, "jump2", true);
  co_await engine::Wait::Seconds(1);
  CharacterExpressions::PlayCharacterExpression(Expr::LOSE, Who::WOLF, false);
  co_await engine::Wait::Seconds(2);
  if (_ended) co_return;
  _ended = true;
  End(true);
}

// Only the timer is stopped here. Other routines may still wake up, but they check Playing() or
// _handEnabled before they start anything new.
void Controller::End2() {
  _handEnabled = false;
  waitingForUser = false;
  DestroyHand();
  if (shapeDrawer) shapeDrawer->Disable();
  _timeout.Stop();
}

// ---- the tutorial hand ---------------------------------------------------------------

void Controller::DestroyHand() {
  // The loop stops first because its commands move the hand that is destroyed below. Each step
  // tests for what it needs, so repeated calls are fine.
  _handLoop.Stop();
  if (_invoker) _invoker->ClearQueue();
  if (_handTrail && _handObject && _handTrail->obj().Parent() == _handObject.Get()) {
    // The trail outlives the hand: it is put back under the controller.
    _handTrail->obj().SetParent(&obj(), false);
    _handTrail->time = 0;
    _handTrail->Clear();
  }
  if (_handObject) engine::Destroy(_handObject.Get());
  // Cleared at once, so the next tutorial spawns a new hand whether or not Destroy takes effect
  // immediately.
  _handObject = nullptr;
}

// The path is taken by value: the routine outlives the call, and a reference could dangle during
// its waits.
engine::Routine Controller::HandTutorial(HandInstructions path) {
  // Counted from SetupShape. IterationRoutine's waits add up to 5.47 s and one ShowOutline takes 2
  // s, so with one shape drawing opens at about 7.47 s and the hand appears just under 0.4 s
  // later. Changes to those waits need a matching change here.
  co_await engine::Wait::Seconds(7.85);
  if (!_handEnabled || !Playing()) co_return;
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate) co_return;
  Vec3 init(path._init, -1);
  if (!_handObject) {
    Hand* hand = Hand::Spawn(*hub->HandTemplate.ptr, init);
    _handObject = &hand->obj();
    _handObject->name = "TutorialHand";
  }
  // The loop of an earlier showing ends before its invoker goes.
  _handLoop.Stop();
  if (_invoker) _invoker->ClearQueue();
  Hand* hand = _handObject->GetComponent<Hand>();
  if (_handTrail) {
    _handTrail->obj().SetParent(_handObject.Get(), false);
    _handTrail->obj().SetLocalPosition(Vec3{0, 0, 0});
    _handTrail->time = 0;
    _handTrail->Clear();
  }
  _handObject->SetActive(true);
  _handObject->SetPosition(init);
  _invoker = std::make_unique<HandInvoker>(hand);
  std::vector<Vec2> stops = {path._middle, path._end};
  stops.insert(stops.end(), path._further.begin(), path._further.end());
  _invoker->AddCommand(std::make_shared<CommandTeleport>(init, Hand::HandAnimation::Click));
  // With one further point the stops are middle, end and that point: three travels of 0.5 s, the
  // first two holding and the last one letting go.
  for (size_t i = 0; i < stops.size(); ++i)
    _invoker->AddCommand(std::make_shared<CommandTravel>(
        Vec3(stops[i], -1), 0.5f, i + 1 == stops.size() ? Hand::HandAnimation::HoldAndRelease : Hand::HandAnimation::Hold));
  // The callbacks keep their own Ref to the trail, so they notice if it is destroyed while the
  // loop still runs.
  engine::Ref<engine::TrailRenderer> trail = _handTrail;
  auto trailFor = [trail](float seconds) {
    return [trail, seconds] {
      if (!trail) return;
      trail->time = seconds;
      trail->Clear();
    };
  };
  _handLoop = StartRoutine(_invoker->ExecuteLoop(trailFor(1.5f), trailFor(0)));
  // The hand loops until a matching stroke or End2 clears the flag.
  co_await engine::Wait::While([this] { return _handEnabled; });
  DestroyHand();
}

}  // namespace Shapes
