/*
 * Keeps an idle loop on track 0 and interrupts it with a random one-shot, either when a timer
 * passes a randomly drawn limit or on a press. Both ways go through TryReaction, which refuses
 * unless the idle animation is the current one, so a running reaction is not cut off by the next.
 */
#include "gameframe/character/SkeletonReactions.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(SkeletonReactions)

void SkeletonReactions::Fields(engine::FieldList& f) {
  f.Add("_idleAnim", &SkeletonReactions::_idleAnim)
      .Add("_listRandomAnims", &SkeletonReactions::_listRandomAnims)
      .Add("_randomTime", &SkeletonReactions::_randomTime);
}

void SkeletonReactions::Awake() {
  _skeleton = GetComponent<engine::SkeletonAnimation>();
  _maxTime = engine::Random::Range(_randomTime.x, _randomTime.y);
  if (_skeleton) _skeleton->SetAnimation(0, _idleAnim, true);
}

void SkeletonReactions::Update() {
  if (_listRandomAnims.empty()) return;
  _timer += engine::Time::DeltaTime();
  if (_timer > _maxTime) {
    // The timer restarts even if TryReaction then refuses, so a missed turn waits for a whole new
    // interval.
    _timer = 0;
    _maxTime = engine::Random::Range(_randomTime.x, _randomTime.y);
    TryReaction();
  }
}

void SkeletonReactions::OnPointerDown(const engine::PointerEvent&) { TryReaction(); }

bool SkeletonReactions::TryReaction() {
  if (!_skeleton || _listRandomAnims.empty() || _skeleton->CurrentName(0) != _idleAnim) return false;
  const std::string& name = _listRandomAnims[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_listRandomAnims.size())))];
  if (!_skeleton->HasAnimation(name)) return false;
  _skeleton->SetAnimation(0, name, false);
  // Queued behind the one-shot: once idle is current again, TryReaction accepts the next request.
  _skeleton->AddAnimation(0, _idleAnim, true, 0);
  return true;
}
