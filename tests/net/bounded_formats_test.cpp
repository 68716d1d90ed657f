// The network's JSON and XML readers refuse what is too big or too deep
// before any tree is built, and read ordinary documents whole.

#include <gtest/gtest.h>

#include "platform/net/json.h"
#include "platform/net/xml.h"

namespace {

using platform::ParseXml;
using platform::XmlElement;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(BoundedXml, ReadsElementsAndTextAndRefusesOverTheBounds) {
  XmlElement root;
  // The tags inside the comment and the CDATA section must not count as elements. Text is kept as
  // written, so the spaces around 7 survive.
  ASSERT_TRUE(
      ParseXml("<?xml version=\"1.0\"?><!-- a <b> c --><game><id> 7 </id>"
               "<ads><ad><name><![CDATA[A <b> game]]></name></ad><ad/></ads></game>",
               &root));
  EXPECT_EQ(root.name, "game");
  EXPECT_EQ(root.Child("id")->text, " 7 ");
  ASSERT_EQ(root.Child("ads")->children.size(), 2u);
  EXPECT_EQ(root.Child("ads")->children[0].Child("name")->text, "A <b> game");
  EXPECT_EQ(root.Child("missing"), nullptr);

  const platform::XmlLimits limits{4096, 8};
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  // The bounds are 4096 characters and 8 levels. In the quoted row, a scanner that took the "/>"
  // in the attribute for the end of the tag would count no nesting and let nine levels through. A
  // thousand open tags are only 3000 characters, so the size bound is not what refuses them.
  const Case cases[] = {
      {"at the depth bound", Repeat("<a>", 8) + Repeat("</a>", 8), true},
      {"one deeper", Repeat("<a>", 9) + Repeat("</a>", 9), false},
      {"self-closing siblings do not nest", "<a>" + Repeat("<b/>", 200) + "</a>", true},
      {"a quoted \"/>\" is not self-closing", Repeat("<a x=\"/>\">", 9) + Repeat("</a>", 9), false},
      {"deep and unclosed", Repeat("<a>", 1000), false},
      {"over the size bound", "<a>" + std::string(5000, 'x') + "</a>", false},
      {"not well-formed", "<a><b></a>", false},
      {"empty", "", false},
      {"text only", "just words", false},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ParseXml(c.text, &root, &error, limits), c.ok) << c.name << ": " << error;
    if (!c.ok) {
      // Each refusal has to give a reason as well as false.
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
}

TEST(BoundedJson, RefusesDeepOrLargeTextAndIgnoresBracketsInStrings) {
  const platform::JsonLimits limits{4096, 4};
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  // Four levels are allowed. The bracket row also holds an escaped quote: a scanner that ended the
  // string there would count the brackets behind it. The 3000 open objects make 15000 characters
  // and so break both bounds.
  const Case cases[] = {
      {"envelope", R"({"rc":"0","msg":"ok","data":"<game/>"})", true},
      {"brackets inside a string", R"({"data":"[[[[[[[[[[\"]]]"})", true},
      {"at the depth bound", Repeat("[", 4) + Repeat("]", 4), true},
      {"one deeper", Repeat("[", 5) + Repeat("]", 5), false},
      {"deep and unclosed", Repeat("{\"a\":", 3000), false},
      {"over the size bound", "\"" + std::string(5000, 'x') + "\"", false},
      {"not JSON", "{rc: 0}", false},
  };
  for (const Case& c : cases) {
    std::string error;
    // A refusal comes back as a discarded value, not as an exception, so callers must test for it
    // before reading.
    const platform::Json v = platform::ParseJson(c.text, &error, limits);
    EXPECT_EQ(!v.is_discarded(), c.ok) << c.name << ": " << error;
  }
}

}  // namespace
