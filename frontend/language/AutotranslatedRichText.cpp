/*
 * Replaces a label's text with the entry for the current language, either a frame after Start or
 * at once through UpdateText; both paths end in Translate, which reads the language anew.
 */
#include "frontend/language/AutotranslatedRichText.h"

#include "frontend/language/Translations.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

ENGINE_REGISTER_COMPONENT(AutotranslatedRichText)

void AutotranslatedRichText::Translation::Fields(engine::FieldList& f) {
  f.Add("_language", &Translation::_language).Add("_text", &Translation::_text);
}

void AutotranslatedRichText::Fields(engine::FieldList& f) { f.Add("_translations", &AutotranslatedRichText::_translations); }

void AutotranslatedRichText::Start() { _wait = StartRoutine(TranslateNextFrame()); }

engine::Routine AutotranslatedRichText::TranslateNextFrame() {
  co_await engine::Wait::NextFrame();
  Translate();
}

void AutotranslatedRichText::UpdateText() {
  // Ends the pending first-frame wait, so Translate does not run a second time a frame later.
  _wait.Stop();
  Translate();
}

void AutotranslatedRichText::Translate() {
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  const std::string code = Language::CurrentLanguage();
  if (const Translation* t = Language::FindTranslation(_translations, code)) {
    // Set only when an entry is found; otherwise the label keeps its present text and mode.
    label->richText = true;
    label->text = t->_text;
  } else {
    engine::Log::Warning("No rich text translation for language " + code + " on " + object()->Path());
  }
}
