#pragma once
// A small German catalogue written by hand into a scratch folder, so that a
// screen test sees real translations and German number rules without the
// build's catalogues. The language goes back to English when it goes.
//
//   HandCatalogue de({{"TOTAL", "GESAMT"}, {"seconds, short\x04%'ds", "%'d s"}});
//   platform::SetLanguage("de");

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/i18n/language.h"

namespace bike::testing {

class HandCatalogue {
 public:
  // Originals are "msgid" or "context\x04msgid".
  explicit HandCatalogue(std::vector<std::pair<std::string, std::string>> entries) {
    entries.insert(entries.begin(), {"",
                                     "Content-Type: text/plain; charset=UTF-8\n"
                                     "Plural-Forms: nplurals=2; plural=(n != 1);\n"});
    folder_ =
        std::filesystem::temp_directory_path() / ("redline-bike-tr-" + std::to_string(::getpid()));
    const auto dir = folder_ / "de" / "LC_MESSAGES";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "redline.mo", std::ios::binary) << Mo(entries);
    platform::SetCatalogueFolder(folder_.string());
  }
  ~HandCatalogue() {
    platform::SetLanguage("en");
    platform::SetCatalogueFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  HandCatalogue(const HandCatalogue&) = delete;
  HandCatalogue& operator=(const HandCatalogue&) = delete;

 private:
  // The .mo layout: header, the originals' table, the translations' table,
  // then the strings, each ending in a NUL.
  static std::string Mo(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    auto word = [&out](std::uint32_t v) {
      for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (k * 8)) & 0xFF));
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = 28, translations = originals + n * 8;
    const std::uint32_t strings = translations + n * 8;
    for (std::uint32_t v : {0x950412deu, 0u, n, originals, translations, 0u, strings}) word(v);
    std::string data;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> table;  // length, offset
    for (bool translated : {false, true})
      for (const auto& [original, translation] : entries) {
        const std::string& s = translated ? translation : original;
        table.emplace_back(static_cast<std::uint32_t>(s.size()),
                           strings + static_cast<std::uint32_t>(data.size()));
        data += s;
        data.push_back('\0');
      }
    for (const auto& [length, offset] : table) {
      word(length);
      word(offset);
    }
    return out + data;
  }

  std::filesystem::path folder_;
};

}  // namespace bike::testing
