// The race read-outs' numbers follow the language shown, a change of it
// included: the HUD asks every frame and keeps the separator between changes.

#include <gtest/gtest.h>

#include "i18n/i18n_fixture.h"
#include "platform/i18n/language.h"
#include "racing/hud_format.h"

namespace i18n_test {
namespace {

using RaceNumbers = BuildCatalogues;

TEST_F(RaceNumbers, TwoDecimalsTakeTheSeparatorOfTheLanguageShownNow) {
  struct Case {
    const char* language;
    float value;
    const char* text;
  } cases[] = {
      {"en", 12345.678f, "12345.68"},
      {"de", 12345.678f, "12345,68"},
      {"de", -2.5f, "-2,50"},
      {"fr", 0.125f, "0,12"},
      {"en", 0.125f, "0.12"},
      {"ru", -0.001f, "0,00"},
      {"pt_BR", 1e20f, "100000002004087734272,00"},
      {"qps", 3.5f, "3.50"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(platform::SetLanguage(c.language), c.language);
    EXPECT_EQ(racing::FormatFixed2(c.value), c.text) << c.language << " " << c.value;
  }
}

}  // namespace
}  // namespace i18n_test
