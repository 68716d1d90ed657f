#pragma once
// The game's texts in the player's language. The English text in the code is
// the key (the msgid) and what is shown when a language has no translation:
//
//   label.text = platform::Tr("PLAY");
//   coins.text = platform::FormatText(platform::TrN("%d coin", "%d coins", n), {n});
//   // a short word that means two things in English gets a context:
//   back.text = platform::TrC("navigation", "BACK");
//
// Only string literals may be passed, so that scripts/extract_strings.py
// finds every text; a text chosen at run time from a table is marked where
// the table is written, with TrNoop, and translated where it is shown with
// TrRuntime. The language is the one platform/i18n/language.h chose.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

std::string Tr(std::string_view msgid);
std::string TrC(std::string_view context, std::string_view msgid);
// The form for n by the language's plural rule (English: n == 1 singular).
std::string TrN(std::string_view singular, std::string_view plural, std::int64_t n);
std::string TrNC(std::string_view context, std::string_view singular, std::string_view plural,
                 std::int64_t n);

// Marks a literal for the catalogue without translating it (a table of
// texts); returns it as it is.
constexpr const char* TrNoop(const char* msgid) {
  return msgid;
}
// Translates a text that was marked elsewhere with TrNoop.
std::string TrRuntime(std::string_view msgid);

// A marked text with its context, for a caption that is translated where it
// is shown and again at every change of language (platform::Text::SetKey):
//
//   title->SetKey(platform::TrNoop("GARAGE"));
//   back->SetKey(platform::TrNoopC("navigation", "BACK"));
struct TextKey {
  const char* context = nullptr;  // none: the plain msgid
  const char* msgid = nullptr;
  constexpr TextKey() = default;
  constexpr TextKey(const char* id) : msgid(id) {}  // NOLINT: a plain TrNoop text is a key
  constexpr TextKey(const char* ctx, const char* id) : context(ctx), msgid(id) {}
};
constexpr TextKey TrNoopC(const char* context, const char* msgid) {
  return {context, msgid};
}
// The translation of a key (a null msgid gives "").
std::string TrKey(TextKey key);

}  // namespace platform
