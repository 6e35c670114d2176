/*
 * Runs the character that slides into view to react to a win, a loss or a touch. BuildFigure
 * creates a child object with the skeleton, SetUp prepares its idle animation and touch box, and
 * Reset puts it at the hidden position; they run in that order because the later two need the
 * figure. The Start...Animation methods refuse to begin while _animating is set, set it themselves
 * and hand over to a routine. The wolf takes its own animations and clips, while other characters
 * get their voices from CharacterExpressions.
 */
#include "gameframe/character/InGameCharacter.h"

#include <cmath>

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/FrameTween.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/character/InGameCharacterTouch.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(InGameCharacter)

using Expr = CharacterExpressions::ExpressionType;
using CharId = CharacterExpressions::CharacterID;

void InGameCharacter::Fields(engine::FieldList& f) {
  f.Add("_getDataAssetFromMain", &InGameCharacter::_getDataAssetFromMain)
      .Add("_possibleCharacters", &InGameCharacter::_possibleCharacters)
      .Add("_reajustCharacterPos", &InGameCharacter::_reajustCharacterPos)
      .Add("_anchorX", &InGameCharacter::_anchorX)
      .Add("_anchorY", &InGameCharacter::_anchorY)
      .Add("_hidePositionOriginal", &InGameCharacter::_hidePositionOriginal)
      .Add("_showPositionOriginal", &InGameCharacter::_showPositionOriginal)
      .Add("_scale", &InGameCharacter::_scale)
      .Add("_winAudioClips", &InGameCharacter::_winAudioClips)
      .Add("_loseAudioClips", &InGameCharacter::_loseAudioClips)
      .Add("_touchAudioClips", &InGameCharacter::_touchAudioClips)
      .Add("_burlaAnimationsNames", &InGameCharacter::_burlaAnimationsNames)
      .Add("_expostitionTime", &InGameCharacter::_expostitionTime)
      .Add("_animationSpeed", &InGameCharacter::_animationSpeed)
      .Add("_touchable", &InGameCharacter::_touchable)
      .Add("_touchableAnimsEqualsAudiosIndex", &InGameCharacter::_touchableAnimsEqualsAudiosIndex)
      .Add("_flipX", &InGameCharacter::_flipX)
      .Add("_animating", &InGameCharacter::_animating)
      .Add("_isWolf", &InGameCharacter::_isWolf);
}

void InGameCharacter::Start() {
  std::shared_ptr<engine::SkeletonData> data;
  if (_getDataAssetFromMain && Main::Instance) data = Main::Instance->GetProfileDataAsset();
  // A hub without the profile figures falls back to the scene's own list.
  if (!data && !_possibleCharacters.empty()) {
    data = _possibleCharacters[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_possibleCharacters.size())))].ptr;
  }
  BuildFigure(data);
  SetUp();
  auto profile = Main::CurrentProfile();
  // Odrin gets a show position of his own; the empty first argument leaves the hide position
  // unchanged.
  if (_reajustCharacterPos && profile && profile->CharacterProfile == Profiles::Profile::Character::Odrin)
    ApplySettings({}, engine::Vec3(2, -0.2f, 0));
  Reset();
}

// Replaces any earlier figure. The new one takes the sorting layer and order of this object's own
// renderer, if it has one, so it is drawn at the same depth in the scene.
void InGameCharacter::BuildFigure(std::shared_ptr<engine::SkeletonData> skeleton) {
  if (_character) engine::Destroy(_character->object());
  engine::Object* figure = engine::World::Get().Create("Character", object());
  figure->SetLocalPosition(engine::Vec3(0, 0, 0));
  auto* anim = figure->AddComponent<engine::SkeletonAnimation>();
  if (auto* own = GetComponent<engine::Renderer>()) {
    anim->sortingLayer = own->sortingLayer;
    anim->sortingOrder = own->sortingOrder;
  }
  anim->SetSkeletonData(std::move(skeleton));
  _character = anim;
}

void InGameCharacter::SetUp() {
  if (!_character) return;
  _character->AddAnimation(0, "idle", true, 0);
  if (_touchable) {
    engine::Object& figure = _character->obj();
    figure.AddComponent<InGameCharacterTouch>();
    auto* box = figure.AddComponent<engine::BoxCollider>();
    engine::Rect r;
    _character->Refresh();
    if (_character->LocalBounds(r)) {
      // The touch box is narrower than the figure and centred on its height. Bounds 4 wide and 6
      // high starting at y 0 give a size of (2, 5) and an offset of (0, 3).
      box->size = engine::Vec2(r.w * 0.5f, r.h / 1.2f);
      box->offset = engine::Vec2(0, r.y + r.h * 0.5f);
    }
  }
  // The flag is worked out from the skeleton's name each time, so a value set in the scene does
  // not last.
  _isWolf = false;
  if (_character->Data() && _character->Data()->name.find("Wolf") != std::string::npos) {
    // A mix time of 0 makes the change between idle and these two animations a hard cut in both
    // directions, with no blending.
    for (const char* other : {"win", "evil2"}) {
      _character->SetMix("idle", other, 0);
      _character->SetMix(other, "idle", 0);
    }
    _isWolf = true;
  }
}

void InGameCharacter::SetSkeleton(std::shared_ptr<engine::SkeletonData> skeleton) {
  BuildFigure(std::move(skeleton));
  SetUp();
  Reset();
}

// An empty optional keeps the present value, so a caller can change one setting alone. Reset then
// moves the figure to the hidden position.
void InGameCharacter::ApplySettings(std::optional<engine::Vec3> hidePos, std::optional<engine::Vec3> showPos,
                                    std::optional<float> scale) {
  if (hidePos) _hidePositionOriginal = *hidePos;
  if (showPos) _showPositionOriginal = *showPos;
  if (scale) _scale = *scale;
  Reset();
}

void InGameCharacter::Reset() {
  RedefinePositionsByAnchors();
  if (!_character) return;
  engine::Object& figure = _character->obj();
  // The absolute value drops the sign left by an earlier flip; without it, a second Reset on a
  // flipped figure would turn it round again.
  const float s = _scale * std::fabs(figure.LocalScale().x);
  figure.SetLocalScale(engine::Vec3(_flipX ? -s : s, s, s));
  figure.SetLocalPosition(_hidePosition);
}

// Gives the offset from the view's centre to an edge, corner or centre. With a half height of 5
// and an aspect of 1.6, the half width is 8, so anchors 2 and 0 give (8, 5), the top right. An
// index outside 0 to 2 counts as the centre.
engine::Vec3 InGameCharacter::AnchorOffset(int anchorX, int anchorY) {
  const engine::Camera* cam = engine::Camera::Main();
  const float h = cam ? cam->halfHeight : engine::View::kDefaultHalfHeight;
  const float w = h * engine::View::Aspect();
  const float xs[] = {-w, 0, w};
  const float ys[] = {h, 0, -h};
  return {xs[anchorX < 0 || anchorX > 2 ? 1 : anchorX], ys[anchorY < 0 || anchorY > 2 ? 1 : anchorY], 0};
}

// The originals are kept apart from the results, so this can run again without adding the offset
// twice. An original of (1, -2) with an offset of (8, 5) becomes (9, 3).
void InGameCharacter::RedefinePositionsByAnchors() {
  const engine::Vec3 o = AnchorOffset(static_cast<int>(_anchorX), static_cast<int>(_anchorY));
  _hidePosition = {_hidePositionOriginal.x + o.x, _hidePositionOriginal.y + o.y, 0};
  _showPosition = {_showPositionOriginal.x + o.x, _showPositionOriginal.y + o.y, 0};
}

engine::Routine InGameCharacter::StartAnimation(std::string animation, bool backToOriginalPosition) {
  // The routine holds its own reference because SetSkeleton may swap _character during a wait; it
  // then ends instead of driving the new figure.
  engine::Ref<engine::SkeletonAnimation> figure = _character;
  if (!figure) {
    // The caller has already set the flag, so it is cleared here or later starts would be refused.
    _animating = false;
    co_return;
  }
  using C = CodeAnimation::CurveType;
  FrameTween::Move(figure->object(), _animationSpeed, C::OUT_CUBIC, _showPosition.x, _showPosition.y, _showPosition.z);
  // _animationSpeed is a duration in seconds, not a speed. With 0.5 and an _expostitionTime of 2,
  // showing, acting and hiding take about 3 seconds.
  co_await engine::Wait::Seconds(_animationSpeed);
  if (!figure) co_return;
  if (backToOriginalPosition) {
    figure->SetAnimation(0, animation, false);
    figure->AddAnimation(0, "idle", true, 0);
    co_await engine::Wait::Seconds(_expostitionTime);
    if (!figure) co_return;
    FrameTween::Move(figure->object(), _animationSpeed, C::IN_CUBIC, _hidePosition.x, _hidePosition.y, _hidePosition.z);
    co_await engine::Wait::Seconds(_animationSpeed);
    _animating = false;
    co_await engine::Wait::NextFrame();
  } else {
    // Without a return the figure stays in view and loops the animation, and the flag is cleared
    // so that another reaction can replace it.
    figure->SetAnimation(0, animation, true);
    _animating = false;
  }
}

void InGameCharacter::PlayClip(const engine::Asset<engine::AudioClip>& clip) {
  if (clip.ptr) ManagerSound::PlaySound(ManagerSound::VoiceClip(clip), false);
}

// The clip is taken by value so that the routine keeps it alive during the wait, which counts real
// time, not game time.
engine::Routine InGameCharacter::PlayClipAfter(std::shared_ptr<engine::AudioClip> clip, float realSeconds) {
  co_await engine::Wait::RealSeconds(realSeconds);
  ManagerSound::PlaySound(clip, false);
}

void InGameCharacter::StartWinAnimation(bool backToOriginalPosition, bool isEndGame) {
  if (_animating) return;
  _animating = true;
  std::string animation = "jump";
  if (_isWolf) animation = isEndGame ? "derision3" : (engine::Random::Range(0, 2) == 0 ? "win" : "evil2");
  StartRoutine(StartAnimation(animation, backToOriginalPosition));
  if (!_isWolf) {
    CharacterExpressions::PlayCharacterExpression(isEndGame ? Expr::WIN : Expr::GOOD_ACTION, CharId::NOTSET, false);
    return;
  }
  if (_winAudioClips.empty()) return;
  const size_t n = _winAudioClips.size();
  // The wolf's clips go by position: 0 for win, 1 for derision3, and the rest for evil2. With five
  // clips, evil2 draws from 2, 3 and 4; with only two it stays silent.
  if (animation == "win" && n > 0 && _winAudioClips[0].ptr) StartRoutine(PlayClipAfter(ManagerSound::VoiceClip(_winAudioClips[0]), 0.5f));
  else if (animation == "derision3" && n > 1 && _winAudioClips[1].ptr)
    StartRoutine(PlayClipAfter(ManagerSound::VoiceClip(_winAudioClips[1]), 0.5f));
  else if (animation == "evil2" && n > 2)
    PlayClip(_winAudioClips[static_cast<size_t>(engine::Random::Range(2, static_cast<int>(n)))]);
}

void InGameCharacter::StartLoseAnimation(bool backToOriginalPosition) {
  if (_animating) return;
  _animating = true;
  if (!_loseAudioClips.empty()) {
    // An index outside the list starts again at 0, so the list may shrink between calls. Clips
    // play in turn: with three, index 2 is followed by 0.
    if (_loseAudioClipIndex < 0 || _loseAudioClipIndex >= static_cast<int>(_loseAudioClips.size())) _loseAudioClipIndex = 0;
    PlayClip(_loseAudioClips[static_cast<size_t>(_loseAudioClipIndex)]);
    _loseAudioClipIndex = (_loseAudioClipIndex + 1) % static_cast<int>(_loseAudioClips.size());
  }
  StartRoutine(StartAnimation(_isWolf ? "angry" : "sad", backToOriginalPosition));
}

void InGameCharacter::StartTouchAnimation() {
  // The name check matters as well as the flag: a figure left looping a win animation has
  // _animating cleared, yet must not react to touch until it is idle.
  if (_animating || !_character || _character->CurrentName(0) != "idle") return;
  _animating = true;
  if (!_touchAudioClips.empty()) {
    // The index moves on before the clip plays, so afterwards it still names the clip just
    // started, and TouchRoutine can pick the animation of the same index.
    _touchAudioClipIndex = (_touchAudioClipIndex + 1) % static_cast<int>(_touchAudioClips.size());
    PlayClip(_touchAudioClips[static_cast<size_t>(_touchAudioClipIndex)]);
  }
  StartRoutine(TouchRoutine());
}

engine::Routine InGameCharacter::TouchRoutine() {
  engine::Ref<engine::SkeletonAnimation> figure = _character;
  const int count = static_cast<int>(_burlaAnimationsNames.size());
  if (!figure || count == 0) {
    _animating = false;
    co_return;
  }
  int index = 0;
  if (_touchableAnimsEqualsAudiosIndex) {
    index = _touchAudioClipIndex;
  } else {
    index = engine::Random::Range(0, count);
    // Draws again to avoid repeating the last animation, ten draws at most. With two names a
    // repeat needs ten equal draws, about 1 in 1024; a single name is accepted at once.
    for (int draws = 1; draws < 10 && count > 1 && index == _previous; ++draws) index = engine::Random::Range(0, count);
  }
  // There may be more clips than animations: clip 4 with three names falls back to animation 0.
  if (index < 0 || index >= count) index = 0;
  const std::string& name = _burlaAnimationsNames[static_cast<size_t>(index)];
  if (!_isWolf) {
    if (name == "derision") CharacterExpressions::PlayCharacterExpression(Expr::DERISION);
    else if (name == "scare") CharacterExpressions::PlayCharacterExpression(Expr::FEAR);
    else if (name == "jump") CharacterExpressions::PlayCharacterExpression(Expr::EFFORT);
  }
  _previous = index;
  // The touch animation plays once and is waited for; if no entry comes back, idle is queued
  // straight away.
  if (auto entry = figure->SetAnimation(0, name, false)) co_await entry->WaitComplete();
  if (!figure) co_return;
  figure->AddAnimation(0, "idle", true, 0);
  _animating = false;
}
