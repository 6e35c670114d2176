#pragma once
// The characters' voice bank: per character and per kind of moment a list of
// short exclamations. PlayCharacterExpression draws one at random and plays
// it on a source of its own, never over the same character's last one unless
// forced. The first bank created claims Instance; its lists are set with the
// scene (templates/CharacterExpressions.json holds the full bank).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

class CharacterExpressions : public engine::Component {
 public:
  enum class ExpressionType : int32_t {
    WIN = 0, LOSE = 1, GOOD_ACTION = 2, IMPACT = 3, BAD_ACTION = 4, HEY = 5, FEAR = 6, EFFORT = 7, DERISION = 8
  };
  // 0 to 3 are the profile characters; NOTSET stands for the current profile's.
  enum class CharacterID : int32_t { PELLO = 0, ODRIN = 1, MINA = 2, BASTEL = 3, WOLF = 4, GEARBOT = 5, BEAR = 6, NOTSET = 7 };
  using Clips = std::vector<engine::Asset<engine::AudioClip>>;

  struct ExpressionsCollection {
    std::string _name;
    Clips _win, _lose, _goodAction, _impact, _badAction, _hey, _fear, _effort, _derision;
    engine::Ref<engine::AudioSource> _as;  // the source of this character's last expression
    static void Fields(engine::FieldList& f);
    // The list for a type; null for a value outside the nine.
    const Clips* ListFor(ExpressionType type) const;
  };

  static inline engine::Ref<CharacterExpressions> Instance;
  std::vector<ExpressionsCollection> _expressionsCollections;  // indexed by CharacterID
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  // Lets go of finished expressions' sources.
  void LateUpdate() override;

  static void PlayCharacterExpression(ExpressionType expressionType, CharacterID characterId = CharacterID::NOTSET,
                                      bool forcePlay = false);
  // The character NOTSET stands for: the current profile's (Pello without one).
  static CharacterID Resolve(CharacterID characterId);

 private:
  void Play(ExpressionType type, CharacterID id, bool forcePlay);
  static void Release(engine::Ref<engine::AudioSource>& source);
};

ENGINE_ENUM_NAMES(CharacterExpressions::ExpressionType, "WIN", "LOSE", "GOOD_ACTION", "IMPACT", "BAD_ACTION", "HEY",
                  "FEAR", "EFFORT", "DERISION")
ENGINE_ENUM_NAMES(CharacterExpressions::CharacterID, "PELLO", "ODRIN", "MINA", "BASTEL", "WOLF", "GEARBOT", "BEAR",
                  "NOTSET")
