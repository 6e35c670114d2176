/*
 * Start reads the language code once, picks the matching entry of _translations and hands its
 * sprite to a component on the same object.
 */
#include "frontend/language/AutotranslatedImage.h"

#include "frontend/language/Translations.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

ENGINE_REGISTER_COMPONENT(AutotranslatedImage)

void AutotranslatedImage::Translation::Fields(engine::FieldList& f) {
  f.Add("_language", &Translation::_language).Add("_sprite", &Translation::_sprite);
}

void AutotranslatedImage::Fields(engine::FieldList& f) { f.Add("_translations", &AutotranslatedImage::_translations); }

void AutotranslatedImage::Start() {
  const std::string code = Language::CurrentLanguage();
  const Translation* t = Language::FindTranslation(_translations, code);
  // Without a matching entry the authored sprite stays.
  if (!t) {
    engine::Log::Warning("Language: NOPE");
    return;
  }
  engine::Log::Warning("Language: " + code);
  // An Image takes precedence: when the object has both components, the SpriteRenderer keeps its
  // own sprite.
  if (auto* image = GetComponent<engine::Image>())
    image->sprite = t->_sprite;
  else if (auto* sprite = GetComponent<engine::SpriteRenderer>())
    sprite->sprite = t->_sprite;
}
