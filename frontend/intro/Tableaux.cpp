/*
 * Plays five timed scenes, each an AnimationIn routine that starts sounds, tweens and skeleton
 * animations and then waits out fixed delays. Tweens and sounds aren't awaited, so the waits alone
 * set the pace and a scene's length is their sum. Awake puts three of the groups into the starting
 * look their routine moves away from. Music crosses scene borders: what KidsPlaying starts last
 * runs on until KidsAngry stops it, and what HandsTogether starts is stopped by Transformation.
 */
#include "frontend/intro/Tableaux.h"

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(AppIntro::KidsPlaying)
ENGINE_REGISTER_COMPONENT(AppIntro::WolfLaughing)
ENGINE_REGISTER_COMPONENT(AppIntro::KidsAngry)
ENGINE_REGISTER_COMPONENT(AppIntro::HandsTogether)
ENGINE_REGISTER_COMPONENT(AppIntro::Transformation)

namespace AppIntro {
namespace {
using Curve = CodeAnimation::CurveType;
using engine::Wait;
// May be null; callers test it and skip the movement, while sounds and waits carry on with the
// same timing.
CodeAnimation* Tween() { return CodeAnimation::Instance.Get(); }
// An unassigned clip is skipped here and in the two helpers below, so a scene with a missing sound
// keeps its rhythm.
void Narrate(const Clip& c) {
  if (c) ManagerSound::PlayNarration(c.ptr, true);
}
// Effects and exclamations: a character's voice speaks the profile's language.
void Effect(const Clip& c) {
  if (c) ManagerSound::PlaySound(ManagerSound::VoiceClip(c), false);
}
void Music(const Clip& c) {
  if (c) ManagerSound::PlayMusic(c.ptr, false);
}
}  // namespace

// ---- kids playing -------------------------------------------------------------

void KidsPlaying::Fields(engine::FieldList& f) {
  f.Add("_kids", &KidsPlaying::_kids)
      .Add("_wolf", &KidsPlaying::_wolf)
      .Add("_narrationKidsPlaying", &KidsPlaying::_narrationKidsPlaying)
      .Add("_narrationWolfTakesMarbles", &KidsPlaying::_narrationWolfTakesMarbles)
      .Add("_kidsPlaying", &KidsPlaying::_kidsPlaying)
      .Add("_wolfLaugh", &KidsPlaying::_wolfLaugh)
      .Add("_quietMusic", &KidsPlaying::_quietMusic)
      .Add("_wolfEnterMusic", &KidsPlaying::_wolfEnterMusic)
      .Add("_wolfMusic", &KidsPlaying::_wolfMusic);
}

void KidsPlaying::Awake() {
  // Starts enlarged, so that AnimationIn can slowly pull back to scale 1.
  object()->SetLocalScale(1.2f);
  // The kids' figures start on "idle1" (looping) from their scene values: they wake after this group.
}

// Lasts 14.2 seconds. The kids throw at 5.7, the wolf appears at 8.4, its music starts at 8.7, and
// it laughs at 10.2, just after the ten-second zoom has ended.
engine::Routine KidsPlaying::AnimationIn() {
  if (Tween()) Tween()->Animate(object(), 10.f, Curve::OUT_QUAD, 0, 1.f, 1.f, 1.f);
  Music(_quietMusic);
  co_await Wait::Seconds(1);
  Narrate(_narrationKidsPlaying);
  co_await Wait::Seconds(4);
  Effect(_kidsPlaying);
  co_await Wait::Seconds(0.7);
  for (auto& k : _kids)
    if (k) {
      // One throw, then the queued idle loops for the rest of the scene.
      k->SetAnimation(0, "throw", false);
      k->AddAnimation(0, "idle2", true, 0);
    }
  co_await Wait::Seconds(2.7);
  if (_wolf) {
    // The wolf is switched on before it gets its animations. The three sneaking parts are queued
    // to play end to end, and none loops, so the walk happens once.
    _wolf->object()->SetActive(true);
    _wolf->SetAnimation(0, "walk_sneak2", false);
    _wolf->AddAnimation(0, "walk_sneak3", false, 0);
    _wolf->AddAnimation(0, "walk_sneak4", false, 0);
  }
  co_await Wait::Seconds(0.3);
  ManagerSound::StopMusic(false);
  Music(_wolfEnterMusic);
  co_await Wait::Seconds(1.5);
  Effect(_wolfLaugh);
  Music(_wolfMusic);
  co_await Wait::Seconds(1);
  Narrate(_narrationWolfTakesMarbles);
  co_await Wait::Seconds(3);
}

// ---- wolf laughing -----------------------------------------------------------

void WolfLaughing::Fields(engine::FieldList& f) {
  f.Add("_wolf", &WolfLaughing::_wolf)
      .Add("_wolfLaugh", &WolfLaughing::_wolfLaugh)
      .Add("_bag", &WolfLaughing::_bag)
      .Add("_marbles", &WolfLaughing::_marbles);
}

engine::Routine WolfLaughing::AnimationIn() {
  Effect(_wolfLaugh);
  // One after the other the marbles hop off the grass and drop into the sack:
  // x glides, y overshoots the opening and falls back in.
  constexpr float kFlight = 0.35f, kStagger = 0.04f;
  // Time at which the last marble lands. It stays 0 without a tween, a bag or marbles, and the
  // wolf then laughs at once.
  float landed = 0;
  if (Tween() && _bag) {
    // The target lies 0.35 above the bag's origin, in the space of the bag's parent.
    const engine::Vec3 opening = _bag->LocalPosition() + engine::Vec3(0, 0.35f, 0);
    for (size_t i = 0; i < _marbles.size(); ++i) {
      if (!_marbles[i]) continue;
      const float delay = kStagger * static_cast<float>(i);
      // Spreads the landing points over three columns: i % 3 - 1 gives -1, 0 or 1, so marbles 0, 1
      // and 2 aim 0.12 left of the opening, at its middle and 0.12 right of it.
      const float x = opening.x + 0.12f * (static_cast<float>(i % 3) - 1.f);
      // Two tweens share one marble because x and y need different curves. Each leaves the other's
      // axis empty so that they don't overwrite one another.
      Tween()->Animate(_marbles[i].Get(), kFlight, Curve::LINEAR, delay, {}, {}, {}, x);
      Tween()->Animate(_marbles[i].Get(), kFlight, Curve::OUT_BACK, delay, 1.f, 1.f, {}, {}, opening.y);
      landed = delay + kFlight;
    }
  }
  co_await Wait::Seconds(landed);
  if (_wolf) _wolf->SetAnimation(0, "derision", true);
  // Fills the scene up to 1.5 seconds whatever the marble count: ten marbles land at 0.36 + 0.35 =
  // 0.71, leaving 0.79. This holds for up to 29 marbles, the last of which lands at 1.47.
  co_await Wait::Seconds(1.5f - landed);
}

// ---- kids angry ----------------------------------------------------------------

void KidsAngry::Fields(engine::FieldList& f) {
  f.Add("_kids", &KidsAngry::_kids).Add("_narration", &KidsAngry::_narration).Add("_minaHey", &KidsAngry::_minaHey);
}

engine::Routine KidsAngry::AnimationIn() {
  // The body stamps in "angry"; the angry face holds on track 1 through every pass, so no kid
  // flashes the resting face when the body's loop starts over.
  for (auto& k : _kids)
    if (k) {
      k->SetAnimation(0, "angry", true);
      // The face is optional: a figure without this animation keeps the body's own expression.
      if (k->HasAnimation("face_angry")) k->SetAnimation(1, "face_angry", true);
    }
  Effect(_minaHey);
  co_await Wait::Seconds(0.5);
  Narrate(_narration);
  co_await Wait::Seconds(2);
  // Ends the wolf's music, which has been playing since the first scene.
  ManagerSound::StopMusic(false);
}

// ---- hands together -------------------------------------------------------------

void HandsTogether::Fields(engine::FieldList& f) {
  f.Add("_hands", &HandsTogether::_hands)
      .Add("_handsInitPosition", &HandsTogether::_handsInitPosition)
      .Add("_handsEndPosition", &HandsTogether::_handsEndPosition)
      .Add("_watchIcons", &HandsTogether::_watchIcons)
      .Add("_watchGlows", &HandsTogether::_watchGlows)
      .Add("_newmission", &HandsTogether::_newmission)
      .Add("_watchesBlinking", &HandsTogether::_watchesBlinking)
      .Add("_transformationMusic", &HandsTogether::_transformationMusic);
}

// Hands and positions are paired by index, and a hand without an entry stays where the scene put
// it. Icons and glows start fully transparent and appear when the watches blink.
void HandsTogether::Awake() {
  for (size_t i = 0; i < _hands.size() && i < _handsInitPosition.size(); ++i)
    if (_hands[i]) _hands[i]->SetLocalPosition(_handsInitPosition[i]);
  for (auto* list : {&_watchIcons, &_watchGlows})
    for (auto& s : *list)
      if (s) s->color = engine::Color(1, 1, 1, 0);
}

// Lasts 2.5 seconds. The hands take 0.3 of the 0.7 seconds given to them, so they rest together
// for 0.4 before the watches blink.
engine::Routine HandsTogether::AnimationIn() {
  Music(_transformationMusic);
  co_await Wait::Seconds(0.5);
  Effect(_newmission);
  if (Tween())
    for (size_t i = 0; i < _hands.size() && i < _handsEndPosition.size(); ++i)
      if (_hands[i])
        Tween()->Animate(_hands[i].Get(), 0.3f, Curve::OUT_QUAD, 0, {}, {}, {}, _handsEndPosition[i].x,
                         _handsEndPosition[i].y);
  co_await Wait::Seconds(0.7);
  Effect(_watchesBlinking);
  if (Tween())
    for (auto* list : {&_watchIcons, &_watchGlows})
      for (auto& s : *list)
        if (s) Tween()->BlendColor(s.Get(), 0.3f, Curve::SOFT_LOOP, 0, {}, {}, {}, 1.f, 3);
  co_await Wait::Seconds(1.3);
}

// ---- transformation --------------------------------------------------------------

void Transformation::Fields(engine::FieldList& f) {
  f.Add("_pello", &Transformation::_pello)
      .Add("_mina", &Transformation::_mina)
      .Add("_bastel", &Transformation::_bastel)
      .Add("_odrin", &Transformation::_odrin)
      .Add("_backgroundEffect", &Transformation::_backgroundEffect)
      .Add("_transformation", &Transformation::_transformation)
      .Add("_transformationFX", &Transformation::_transformationFX);
}

// The visible burst is the first child of the effect object: colours go to the child's sprite,
// turns to the parent. Returns null when there is no effect or it has no children.
engine::SpriteRenderer* Transformation::EffectSprite() const {
  if (!_backgroundEffect || _backgroundEffect->Children().empty()) return nullptr;
  return _backgroundEffect->Children().front()->GetComponent<engine::SpriteRenderer>();
}

void Transformation::Awake() {
  if (auto* s = EffectSprite()) s->color = engine::Color(1, 1, 1, 0);
  object()->SetLocalScale(1.2f);
}

engine::Routine Transformation::AnimationIn() {
  CodeAnimation* tween = Tween();
  if (tween) tween->Animate(object(), 3.f, Curve::OUT_QUAD, 0, 1.f, 1.f, 1.f);
  Effect(_transformationFX);
  Effect(_transformation);
  // These plain pointers are used only before the wait at the end, so they aren't held while the
  // routine is suspended.
  engine::SpriteRenderer* sprite = EffectSprite();
  engine::Object* effect = _backgroundEffect.Get();
  if (tween && sprite && effect) {
    // Fades in alpha alone. The tints below set red, green and blue and leave alpha empty, so both
    // can run on the same sprite at once.
    tween->BlendColor(sprite, 0.2f, Curve::LINEAR, 0, {}, {}, {}, 1.f);
    // The flash: stepped turns and colours, times from the start of the step.
    struct Turn { float delay, time, degrees; };
    for (Turn t : {Turn{0, 0.2f, 180}, Turn{0.2f, 0.4f, 90}, Turn{0.4f, 0.6f, 270}, Turn{0.7f, 0.8f, 180},
                   Turn{0.8f, 0.8f, 90}})
      tween->Animate(effect, t.time, Curve::STEP, t.delay, {}, {}, {}, {}, {}, {}, t.degrees);
    // Red, green, cyan and yellow, 0.2 seconds each and back to back, so the white step can follow
    // at 0.8.
    struct Tint { float delay, r, g, b; };
    for (Tint c : {Tint{0, 1, 0, 0}, Tint{0.2f, 0, 1, 0}, Tint{0.4f, 0, 1, 1}, Tint{0.6f, 1, 1, 0}})
      tween->BlendColor(sprite, 0.2f, Curve::STEP, c.delay, c.r, c.g, c.b);
    tween->BlendColor(sprite, 0.2f, Curve::STEP, 0.8f, 1.f, 1.f, 1.f);
    // Fades out while the sprite is white, so the burst is gone one second into the scene.
    tween->BlendColor(sprite, 0.2f, Curve::LINEAR, 0.8f, {}, {}, {}, 0.f);
  }
  // Holds a reference to the member, so the loop works on the figure itself. A figure that isn't
  // assigned is skipped.
  struct Pose { Figure& figure; const char* name; };
  for (Pose p : {Pose{_pello, "jump2"}, Pose{_mina, "jump"}, Pose{_bastel, "protect"}, Pose{_odrin, "win"}})
    if (p.figure) {
      p.figure->SetAnimation(0, p.name, false);
      p.figure->AddAnimation(0, "intro", true, 0);
    }
  // Matches the three-second zoom, so the music stops as the group reaches scale 1.
  co_await Wait::Seconds(3);
  ManagerSound::StopMusic(false);
}

}  // namespace AppIntro
