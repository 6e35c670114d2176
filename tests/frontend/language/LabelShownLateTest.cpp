// A translated label that is switched off before its first translation (screens
// are built and then hidden in one frame) still shows the profile's language
// once it is switched on.
#include <gtest/gtest.h>

#include <memory>

#include "frontend/language/AutotranslatedText.h"
#include "platform/ui/Text.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/Profile.h"
#include "tests/support/EngineFixture.h"

namespace {

using LabelShownLateTest = testing_support::EngineFixture;

TEST_F(LabelShownLateTest, ALabelHiddenBeforeItsFirstFrameIsTranslatedWhenShown) {
  auto profile = std::make_shared<Profiles::Profile>();
  profile->SetLanguage("es");
  ManagerUser::CurrentProfile = profile;

  for (bool hideAtOnce : {false, true}) {
    SCOPED_TRACE(hideAtOnce ? "hidden in its first frame" : "shown");
    engine::Object* o = W().Create("Label");
    auto* text = o->AddComponent<engine::Text>();
    text->text = "Try again!";
    auto* label = o->AddComponent<AutotranslatedText>();
    label->_translations = {{"en", "Try again!"}, {"es", "¡Otra vez!"}};
    if (hideAtOnce) o->SetActive(false);
    Frames(3);
    if (hideAtOnce) {
      EXPECT_EQ(text->text, "Try again!");
      o->SetActive(true);
      Frames(2);
    }
    EXPECT_EQ(text->text, "¡Otra vez!");
  }
  ManagerUser::CurrentProfile = nullptr;
}

}  // namespace
