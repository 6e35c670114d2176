#include "frontend/language/AutotranslatedText.h"

#include "frontend/language/Translations.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

ENGINE_REGISTER_COMPONENT(AutotranslatedText)

void AutotranslatedText::Translation::Fields(engine::FieldList& f) {
  f.Add("_language", &Translation::_language).Add("_text", &Translation::_text);
}

void AutotranslatedText::Fields(engine::FieldList& f) {
  f.Add("_translations", &AutotranslatedText::_translations).Add("_marked", &AutotranslatedText::_marked);
}

void AutotranslatedText::Awake() {
  if (!_marked) _wait = StartRoutine(TranslateNextFrame());
}

// Switching the object off stops the wait; a label switched off before its
// first translation starts waiting again when it is shown, so it never keeps
// the authored text in another language.
void AutotranslatedText::OnEnable() {
  if (!_marked && !_translated && !_wait.IsRunning()) _wait = StartRoutine(TranslateNextFrame());
}

engine::Routine AutotranslatedText::TranslateNextFrame() {
  co_await engine::Wait::NextFrame();
  Translate();
}

void AutotranslatedText::UpdateText() {
  _marked = true;
  _wait.Stop();
  Translate();
}

void AutotranslatedText::Translate() {
  _translated = true;
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  if (const Translation* t = Language::FindTranslation(_translations, Language::CurrentLanguage())) label->text = t->_text;
}
