#pragma once
// Gives the text label on its object the text of the current profile's
// language, one frame after it is created (or at once through UpdateText).
// A language without an entry leaves the authored text.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

class AutotranslatedText : public engine::Component {
 public:
  struct Translation {
    std::string _language;
    std::string _text;
    static void Fields(engine::FieldList& f);
  };
  std::vector<Translation> _translations;
  bool _marked = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnEnable() override;
  void UpdateText();

 private:
  engine::Routine TranslateNextFrame();
  void Translate();
  engine::RoutineHandle _wait;
  bool _translated = false;
};
