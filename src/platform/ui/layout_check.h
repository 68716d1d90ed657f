#pragma once
// A check of laid-out screens, for tests and tools: texts whose ink leaves
// the panel they sit on or the window, buttons that leave the window, and
// texts shown without the catalogue.
// Whatever the UI scale and window, a player must be able to read every text
// and press every button.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace platform {

struct LayoutOverflow {
  enum class Kind { TextOutsidePanel, TextOutsideWindow, ButtonOutsideWindow, TextOverText };
  Kind kind = Kind::TextOutsidePanel;
  std::string path;  // object names from the canvas down, joined by '/'
  std::string text;  // a text's words, without tags
  UiRect bounds;     // the glyphs' or the button's screen rectangle, pixels
  UiRect limit;      // the panel's or the window's; the other text's ink
};

// The active elements under one canvas, for a screen size. A text's panel is
// the nearest image above it whose rectangle holds the text's own box (a
// caption set beside its icon on purpose is judged by the panel around both).
std::vector<LayoutOverflow> FindLayoutOverflow(const Canvas& canvas, int screenWidth,
                                               int screenHeight);
// Every active top-level canvas, at the application's screen size.
std::vector<LayoutOverflow> FindLayoutOverflow();

// Texts on the same panel whose ink runs into each other's (a label grown
// into the value beside it, two captions side by side). Texts on different
// panels are not compared: a dialog's text lies over the screen behind it.
std::vector<LayoutOverflow> FindTextCollisions(const Canvas& canvas, int screenWidth,
                                               int screenHeight);
std::vector<LayoutOverflow> FindTextCollisions();

// One line a test can print: what leaves what, where.
std::string Describe(const LayoutOverflow& o);

// Texts shown in English that should have come from the catalogue, found in
// the pseudo-language (where every catalogue text is marked "[...~]"):
//
// A text has plain words when, tags taken out, some run of two or more ASCII
// letters stands outside every pseudo mark. A mark runs from a '[' to the
// ']' that closes it, a ']' right after a '~' (the pseudo-language's filler),
// and may hold others (a translated text filled into a translated pattern).
// Placeholders ("{0}", "{name}") are not words, nor are single letters (a
// gear, "x2"), digits or punctuation.
bool HasPlainWords(std::string_view plainText);

struct UntranslatedText {
  std::string path;  // object names from the canvas down, joined by '/'
  std::string text;  // its words, without tags
};

// The active, visible texts under one canvas with plain words that are not
// marked verbatim (names, codes and numbers are shown as written). Meaningful
// in the pseudo-language only: in English every text is plain.
std::vector<UntranslatedText> FindUntranslatedTexts(const Canvas& canvas);
// Under every active top-level canvas.
std::vector<UntranslatedText> FindUntranslatedTexts();

std::string Describe(const UntranslatedText& t);

}  // namespace platform
