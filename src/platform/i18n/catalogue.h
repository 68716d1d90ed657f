#pragma once
// One language's translations, read from a compiled message catalogue (.mo).
//
// The reader is ours rather than libintl's, so that a language works on a
// machine that never generated its locale, and so that a damaged file is
// refused with a reason instead of being trusted. The format: a header of
// seven 32-bit words (magic, revision, count, offset of the originals'
// table, offset of the translations' table, hash size, hash offset), two
// tables of (length, offset) pairs, and NUL-terminated strings. An original
// is "context\x04msgid" with a context and "msgid\0msgid_plural" with plurals;
// a plural translation holds its forms separated by NULs. The hash table is
// not needed: the entries go into a map.
//
// Every offset and length is checked against the file's size, every string
// must be UTF-8, and the header's charset must be UTF-8. A translation whose
// printf conversions differ from its original's (a translator's slip that
// would make the game read the wrong argument) is dropped and the original
// shown instead.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/i18n/plural_rule.h"

namespace platform {

class Catalogue {
 public:
  // Parses the bytes of a .mo file; nullopt and the reason in error when the
  // file is damaged or not one.
  static std::optional<Catalogue> FromMo(std::string_view bytes, std::string* error = nullptr);
  // Reads and parses a file; a missing or unreadable file is an error too.
  static std::optional<Catalogue> Load(const std::string& path, std::string* error = nullptr);

  // The translation, or null when the catalogue has none (or an empty one).
  const std::string* Find(std::string_view context, std::string_view msgid) const;
  // The plural form for n, or null when the catalogue has no such entry.
  const std::string* FindPlural(std::string_view context, std::string_view msgid,
                                std::uint64_t n) const;

  // Every translated text, each plural form on its own (for checks that walk
  // a whole language, such as the font's coverage).
  std::vector<std::string_view> Translations() const;

  const PluralRule& plural() const { return plural_; }
  // Whether the header's Plural-Forms was present and understood (otherwise
  // English rules apply).
  bool hasPluralRule() const { return hasPluralRule_; }
  std::size_t size() const { return entries_.size(); }
  // What was wrong but not fatal (a Plural-Forms header not understood), for the log.
  const std::string& warning() const { return warning_; }
  // Translations dropped at load for a printf mismatch.
  int dropped() const { return dropped_; }
  // A header field ("Language", "Plural-Forms"), empty when absent.
  std::string HeaderField(std::string_view name) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> entries_;
  std::string header_;
  PluralRule plural_ = PluralRule::English();
  bool hasPluralRule_ = false;
  std::string warning_;
  int dropped_ = 0;
};

// The printf conversions of a text in the order they consume arguments, one
// letter each after normalising ("d" for %d, %i, %ld, %'d; "s"; "f" for
// %f, %.1f, %g, %e; "u", "x", "c"...), so that "%'d coins" and "%d Münzen"
// agree. Positional conversions (%2$s) are sorted by position. Nullopt when
// the text has a malformed conversion.
std::optional<std::string> PrintfSignature(std::string_view text);

}  // namespace platform
