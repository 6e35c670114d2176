#pragma once
// The rich text version of AutotranslatedText: on its first frame it waits a
// frame and sets its rich text label; a language without an entry is logged.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

class AutotranslatedRichText : public engine::Component {
 public:
  struct Translation {
    std::string _language;
    std::string _text;
    static void Fields(engine::FieldList& f);
  };
  std::vector<Translation> _translations;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void UpdateText();

 private:
  engine::Routine TranslateNextFrame();
  void Translate();
  engine::RoutineHandle _wait;
};
