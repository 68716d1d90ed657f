/*
 * Turns text into a JSON tree in three steps: a size check, a scan of the nesting, then the
 * parser, which never sees text over a limit. Malformed text gives a discarded value, not an
 * exception.
 */
#include "platform/net/json.h"

#include <algorithm>

namespace platform {

int JsonNestingDepth(std::string_view text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // With stopAt at 32, the thirty-third open bracket returns 33 at once, enough for ParseJson
      // to refuse the text.
      if (deepest > stopAt) return deepest;
    } else if (c == ']' || c == '}') {
      // Unmatched closers stop at zero, so "]][" counts as depth 1; whether brackets match is left
      // to the parser.
      depth = std::max(0, depth - 1);
    }
  }
  return deepest;
}

Json ParseJson(std::string_view text, std::string* error, const JsonLimits& limits) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return Json(Json::value_t::discarded);
  };
  if (text.size() > limits.maxBytes)
    return fail("JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                std::to_string(limits.maxBytes));
  if (JsonNestingDepth(text, limits.maxDepth) > limits.maxDepth)
    return fail("JSON nested deeper than " + std::to_string(limits.maxDepth));
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return fail("not valid JSON");
  return value;
}

}  // namespace platform
