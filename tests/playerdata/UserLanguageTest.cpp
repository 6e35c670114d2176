// The start language from the device's language and culture.
#include <gtest/gtest.h>

#include "playerdata/BuildSettings.h"
#include "playerdata/ManagerUser.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

// One device setting and the language code expected from it.
struct DeviceCase {
  const char* language;
  const char* culture;
  const char* code;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class UserLanguage : public playerdata_test::PlayerDataFixture, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(UserLanguage, FitsTheDevice) {
  SetDevice(GetParam().language, GetParam().culture);
  EXPECT_EQ(ManagerUser::GetUserLanguage(), GetParam().code);
  EXPECT_TRUE(log_.Contains(std::string("Final language: ") + GetParam().code));
}

// For Spanish the region decides: es-MX gives "la", while es-ES, a bare "es" and es-419 give "es".
// Galician gives "es" with gl-ES or no region, but gl-PT falls to "en", as does the unsupported
// "ja". The ES-mx and fr_ca rows cover unusual letter case and an underscore separator.
INSTANTIATE_TEST_SUITE_P(
    ManagerUser, UserLanguage,
    ::testing::Values(DeviceCase{"en", "en-GB", "en"}, DeviceCase{"fr", "fr-CA", "fr"}, DeviceCase{"de", "de-CH", "de"},
                      DeviceCase{"it", "it-IT", "it"}, DeviceCase{"pt", "pt-BR", "pt"},
                      DeviceCase{"es", "es-MX", "la"}, DeviceCase{"es", "es-AR", "la"}, DeviceCase{"es", "es-US", "la"},
                      DeviceCase{"es", "es-HN", "la"}, DeviceCase{"es", "es-ES", "es"}, DeviceCase{"es", "es", "es"},
                      DeviceCase{"es", "es-419", "es"}, DeviceCase{"eu", "eu-ES", "es"}, DeviceCase{"ca", "ca-ES", "es"},
                      DeviceCase{"gl", "gl-ES", "es"}, DeviceCase{"gl", "gl", "es"}, DeviceCase{"gl", "gl-PT", "en"},
                      DeviceCase{"ru", "ru-RU", "ru"}, DeviceCase{"ko", "ko-KR", "ko"}, DeviceCase{"fa", "fa-IR", "fa"},
                      DeviceCase{"ES", "ES-mx", "la"}, DeviceCase{"FR", "fr_ca", "fr"},
                      DeviceCase{"ja", "ja-JP", "en"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
      // "es" with "es-419" becomes "es_es_419".
      std::string name = std::string(info.param.language) + "_" + info.param.culture;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

TEST(BuildSettings, TheTenLanguagesInOrder) {
  EXPECT_EQ(BuildSettings::Languages(),
            (std::vector<std::string>{"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"}));
  // The lookup is case-sensitive, unlike the device language, where "ES" with "ES-mx" still gives
  // "la".
  EXPECT_TRUE(BuildSettings::IsLanguage("la"));
  EXPECT_FALSE(BuildSettings::IsLanguage("La"));
  EXPECT_EQ(ManagerUser::FileName(), "UserInfo_Pello.binary");
}

}  // namespace
