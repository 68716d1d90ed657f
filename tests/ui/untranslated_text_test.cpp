// In the pseudo-language every catalogue text is marked "[...~]": a text with
// English words outside the marks was shown without the catalogue.
#include "platform/i18n/pseudo.h"
#include "platform/ui/layout_check.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// The cases pin where the line falls: "km" beside a mark counts as a plain word, while a lone "N"
// or the "x" of "x2" does not. Brackets alone excuse nothing, so "[BETA]" and the unclosed
// "[GARAGE" are both plain.
TEST(UntranslatedText, PlainWordsAreEnglishOutsideThePseudoMarks) {
  struct Case {
    const char* name;
    std::string text;
    bool plain;
  };
  const Case cases[] = {
      {"a catalogue text", Pseudolocalise("GARAGE"), false},
      {"a catalogue pattern filled with a number", "[Ŵîñ 500 ċöîñš ~~~~]", false},
      {"one filled into another", "[" + Pseudolocalise("BEST") + ": 12 ~~]", false},
      {"a mark and a number beside it", Pseudolocalise("COINS") + " 1,250", false},
      {"digits, punctuation, a single letter", "x2  3/5  1:05.32  N  -", false},
      {"a placeholder left in", Pseudolocalise("{0} coins"), false},
      {"an empty text", "", false},
      {"an English caption", "GARAGE", true},
      {"an English word after a mark", Pseudolocalise("SCORE") + " km", true},
      {"an English word before a mark", "Total " + Pseudolocalise("coins"), true},
      {"brackets that are no pseudo mark", "[BETA]", true},
      {"a mark left open", "[GARAGE", true},
      {"a placeholder beside a word", "{0} coins", true},
  };
  for (const Case& c : cases) EXPECT_EQ(HasPlainWords(c.text), c.plain) << c.name << ": " << c.text;
}

TEST_F(UiTest, TheWalkFindsVisibleTextsNotFromTheCatalogue) {
  // Hands back the Text so that a call can change the one property that should keep its words out
  // of the result. With no parent given, Element hangs it under the root, hence paths starting
  // "Canvas/".
  const auto caption = [&](const char* name, const std::string& words) {
    Text* t = Element(name, {0, 0}, {300, 40})->AddComponent<Text>();
    t->text = words;
    return t;
  };
  caption("txtTitle", Pseudolocalise("GARAGE"));
  caption("txtForgotten", "<b>BEST</b> " + Pseudolocalise("score"));
  // Plain words that would be reported, but for the verbatim flag.
  caption("txtName", "FRODX")->verbatim = true;
  // Zero alpha hides this one while its object stays active; the next is left out by its inactive
  // object instead.
  caption("txtFaded", "HIDDEN")->color.a = 0;
  caption("txtOff", "OFF")->gameObject()->SetActive(false);
  GameObject* panel = Element("panel", {0, 100}, {400, 200});
  Element("txtInside", {0, 0}, {300, 40}, panel)->AddComponent<Text>()->text = "Tap to play";

  std::vector<std::string> found;
  for (const UntranslatedText& t : FindUntranslatedTexts()) {
    found.push_back(t.path + " " + t.text);
    EXPECT_FALSE(Describe(t).empty());
  }
  // The comparison is exact, order included. The bold tags are gone from the reported text, but
  // its marked half stays beside the plain word.
  EXPECT_EQ(found, (std::vector<std::string>{"Canvas/txtForgotten BEST " + Pseudolocalise("score"),
                                             "Canvas/panel/txtInside Tap to play"}));
}

}  // namespace
}  // namespace uitest
