/*
 * Decides by text alone whether a picture name, package id or link from the feed is acceptable; no
 * file or network is touched. The name check can also report its reason for refusing.
 */
#include "ads/promotion_safety.h"

#include <algorithm>
#include <cctype>

namespace ads::promotion {

namespace {
bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
  // Needed before the backward comparison, which would otherwise run past the start of a shorter
  // `s`.
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}
bool Reject(std::string* why, const char* reason) {
  if (why) *why = reason;
  return false;
}
}  // namespace

bool IsSafePictureName(const std::string& filename, std::string* why) {
  if (filename.empty()) return Reject(why, "empty");
  if (filename.size() > kMaxFileNameLength) return Reject(why, "too long");
  if (filename == "." || filename == "..") return Reject(why, "a folder reference");
  for (const char c : filename) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return Reject(why, "has a folder separator");
    if (u < 0x20 || u == 0x7f) return Reject(why, "has a control character");
    if (c == ':') return Reject(why, "has a drive or stream separator");
  }
  if (!EndsWithNoCase(filename, ".png") && !EndsWithNoCase(filename, ".jpg") &&
      !EndsWithNoCase(filename, ".jpeg"))
    return Reject(why, "not a .png, .jpg or .jpeg name");
  return true;
}

bool IsPackageId(const std::string& package) {
  if (package.empty() || package.size() > 255) return false;
  bool segmentStart = true;
  int segments = 1;
  for (const char c : package) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '.') {
      // A dot where a segment should start means a leading dot or two in a row.
      if (segmentStart) return false;
      segmentStart = true;
      ++segments;
      continue;
    }
    if (segmentStart ? !std::isalpha(u) : !(std::isalnum(u) || c == '_')) return false;
    segmentStart = false;
  }
  // A trailing dot leaves `segmentStart` set and fails. "com.example" has two segments and passes,
  // while "example" has one and does not.
  return !segmentStart && segments >= 2;
}

bool IsWebAddress(const std::string& url) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; it
  // is case-sensitive.
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace ads::promotion
