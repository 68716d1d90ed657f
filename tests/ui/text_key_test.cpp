// Keyed texts follow a change of language: shown ones at once, hidden ones and
// copies made from a template when they are next enabled; a text written over
// by hand is left as written.

#include <gtest/gtest.h>

#include "platform/i18n/language.h"
#include "platform/i18n/pseudo.h"
#include "platform/i18n/translate.h"
#include "platform/resources/prefab.h"
#include "ui/ui_fixture.h"

namespace uitest {
namespace {

class TextKeyTest : public UiTest {
 protected:
  void TearDown() override {
    SetLanguage("en");
    UiTest::TearDown();
  }
  Text* Label(const std::string& name, TextKey key) {
    Text* t = Element(name, {0, 0}, {300, 60})->AddComponent<Text>();
    t->SetKey(key);
    return t;
  }
};

TEST_F(TextKeyTest, ShownHiddenAndCopiedTextsFollowTheLanguage) {
  SetLanguage("en");
  Text* shown = Label("shown", TrNoop("GARAGE"));
  Text* hidden = Label("hidden", TrNoopC("navigation", "BACK"));
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(shown->text, "GARAGE");
  EXPECT_STREQ(hidden->key(), "BACK");

  SetLanguage("qps");
  EXPECT_EQ(shown->text, Pseudolocalise("GARAGE"));
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text, Pseudolocalise("BACK"));

  // A copy of a hidden template keyed before a change catches up when enabled.
  Text* tmpl = Label("template", TrNoop("PAINT"));
  tmpl->gameObject()->SetActive(false);
  SetLanguage("en");
  GameObject* copy = Instantiate(*tmpl->gameObject(), &root->transform());
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Text>()->text, "PAINT");
}

TEST_F(TextKeyTest, AHandWrittenTextIsNotTakenBack) {
  SetLanguage("en");
  Text* coins = Label("coins", TrNoop("COINS"));
  coins->text = "1,234";
  SetLanguage("qps");
  EXPECT_EQ(coins->text, "1,234");
  coins->SetKey(TrNoop("COINS"));
  EXPECT_EQ(coins->text, Pseudolocalise("COINS"));
}

}  // namespace
}  // namespace uitest
