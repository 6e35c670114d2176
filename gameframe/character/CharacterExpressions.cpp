/*
 * Plays a random voice clip for a character and a kind of moment. The static entry point does
 * nothing without an Instance; otherwise Play resolves the character, picks its collection by
 * index, draws from the list for the type and keeps the new source in that collection. As each
 * collection holds its own source, different characters can speak at once while one character does
 * not talk over itself. LateUpdate releases sources that have stopped.
 */
#include "gameframe/character/CharacterExpressions.h"

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

ENGINE_REGISTER_COMPONENT(CharacterExpressions)

void CharacterExpressions::ExpressionsCollection::Fields(engine::FieldList& f) {
  f.Add("_name", &ExpressionsCollection::_name)
      .Add("_win", &ExpressionsCollection::_win)
      .Add("_lose", &ExpressionsCollection::_lose)
      .Add("_goodAction", &ExpressionsCollection::_goodAction)
      .Add("_impact", &ExpressionsCollection::_impact)
      .Add("_badAction", &ExpressionsCollection::_badAction)
      .Add("_hey", &ExpressionsCollection::_hey)
      .Add("_fear", &ExpressionsCollection::_fear)
      .Add("_effort", &ExpressionsCollection::_effort)
      .Add("_derision", &ExpressionsCollection::_derision);
}

const CharacterExpressions::Clips* CharacterExpressions::ExpressionsCollection::ListFor(ExpressionType type) const {
  switch (type) {
    case ExpressionType::WIN: return &_win;
    case ExpressionType::LOSE: return &_lose;
    case ExpressionType::GOOD_ACTION: return &_goodAction;
    case ExpressionType::IMPACT: return &_impact;
    case ExpressionType::BAD_ACTION: return &_badAction;
    case ExpressionType::HEY: return &_hey;
    case ExpressionType::FEAR: return &_fear;
    case ExpressionType::EFFORT: return &_effort;
    case ExpressionType::DERISION: return &_derision;
  }
  return nullptr;
}

void CharacterExpressions::Fields(engine::FieldList& f) { f.Add("_expressionsCollections", &CharacterExpressions::_expressionsCollections); }

void CharacterExpressions::Awake() {
  if (!Instance) Instance = this;
}

// Only the bank that holds Instance clears it, so destroying a second bank leaves the first in
// use.
void CharacterExpressions::OnDestroy() {
  for (auto& c : _expressionsCollections) Release(c._as);
  if (Instance.Get() == this) Instance = nullptr;
}

// Destroys the whole object that carries the source, then clears the reference so that a later
// check finds nothing to play or release.
void CharacterExpressions::Release(engine::Ref<engine::AudioSource>& source) {
  if (source) engine::Destroy(source->object());
  source = nullptr;
}

void CharacterExpressions::LateUpdate() {
  for (auto& c : _expressionsCollections)
    if (c._as && !c._as->IsPlaying()) Release(c._as);
}

CharacterExpressions::CharacterID CharacterExpressions::Resolve(CharacterID characterId) {
  if (characterId != CharacterID::NOTSET) return characterId;
  auto profile = Main::CurrentProfile();
  return profile ? static_cast<CharacterID>(profile->CharacterProfile) : CharacterID::PELLO;
}

void CharacterExpressions::PlayCharacterExpression(ExpressionType expressionType, CharacterID characterId, bool forcePlay) {
  if (Instance) Instance->Play(expressionType, characterId, forcePlay);
}

void CharacterExpressions::Play(ExpressionType type, CharacterID id, bool forcePlay) {
  id = Resolve(id);
  const auto index = static_cast<size_t>(id);
  // The enum can name more characters than the scene has collections: with four collections, WOLF
  // (4) is refused here with a warning.
  if (static_cast<int32_t>(id) < 0 || index >= _expressionsCollections.size()) {
    engine::Log::Warning("CharacterExpressions - Character ID does not exist");
    return;
  }
  ExpressionsCollection& c = _expressionsCollections[index];
  const Clips* list = c.ListFor(type);
  if (!list || list->empty()) {
    engine::Log::Warning("CharacterExpressions - No clips available");
    return;
  }
  const auto& clip = (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
  // A forced call stops the old clip first, so the playing check below lets it through. An
  // unforced call during a clip is dropped, not queued.
  if (c._as && forcePlay) c._as->Stop();
  if (c._as && c._as->IsPlaying()) return;
  Release(c._as);
  c._as = ManagerSound::PlaySoundCustom(ManagerSound::VoiceClip(clip), false);
}
