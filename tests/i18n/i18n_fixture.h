#pragma once
// What the translation tests share: a writer of .mo files for hand-made and
// damaged catalogues, and a fixture that points the game at the build's own
// catalogues and puts English back afterwards (the language is process-wide,
// and the suite also runs every test of a program in one process).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/i18n/language.h"

namespace i18n_test {

struct MoEntry {
  std::string original;     // "msgid", "ctx\x04msgid" or "msgid\0plural"
  std::string translation;  // forms separated by '\0'
};

// A catalogue in the documented layout: header, originals' table,
// translations' table, then the strings, each NUL-terminated.
inline std::string BuildMo(std::vector<MoEntry> entries, bool bigEndian = false) {
  std::string out;
  auto word = [&](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) {
      int shift = bigEndian ? (3 - k) * 8 : k * 8;
      out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
  };
  const auto n = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t originals = 28, translations = originals + n * 8;
  std::uint32_t strings = translations + n * 8;
  word(0x950412de);
  word(0);
  word(n);
  word(originals);
  word(translations);
  word(0);
  word(strings);
  std::string data;
  std::vector<std::uint32_t> offsets;
  for (std::string MoEntry::*part : {&MoEntry::original, &MoEntry::translation})
    for (const MoEntry& e : entries) {
      offsets.push_back(strings + static_cast<std::uint32_t>(data.size()));
      data += e.*part;
      data.push_back('\0');
    }
  for (std::uint32_t i = 0; i < 2 * n; ++i) {
    const MoEntry& e = entries[i % n];
    word(static_cast<std::uint32_t>((i < n ? e.original : e.translation).size()));
    word(offsets[i]);
  }
  return out + data;
}

inline std::string Header(const std::string& pluralForms = "nplurals=2; plural=(n != 1);") {
  return "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + pluralForms + "\n";
}

class BuildCatalogues : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetCatalogueFolder(REDLINE_LOCALE_BUILD_DIR); }
  void TearDown() override {
    platform::SetLanguage("en");
    platform::SetCatalogueFolder("");
  }
};

}  // namespace i18n_test
