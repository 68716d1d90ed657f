#pragma once
// JSON for what travels over the network: the reader bounds the text's size
// and nesting before it parses, because copying or dumping a deep tree
// recurses; the writer is the library's.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

struct JsonLimits {
  std::size_t maxBytes = 1u << 20;
  int maxDepth = 32;
};

// The parsed value, or a discarded one (is_discarded()) with the reason in *error.
Json ParseJson(std::string_view text, std::string* error = nullptr, const JsonLimits& limits = {});

// The deepest nesting of arrays and objects in `text`, strings skipped; stops
// counting past `stopAt`.
int JsonNestingDepth(std::string_view text, int stopAt);

}  // namespace platform
