// Strings between the game (UTF-8) and Java (UTF-16), converted here rather
// than through the VM's modified UTF-8, which has no answer for bad input.

#include <string>
#include <vector>

#include "platform/java/jni/jni_bridge.h"

namespace platform::java {

namespace {

// Stands in for whatever cannot be decoded, in both directions.
constexpr char32_t kReplacement = 0xFFFD;

// One code point from UTF-8 at s[i]; malformed bytes give U+FFFD one at a time.
char32_t DecodeUtf8(const std::string& s, std::size_t& i) {
  // Goes through unsigned char so that bytes from 0x80 up do not turn negative in the comparisons.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The lead byte tells how many continuation bytes follow and gives the top bits of the code
  // point.
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + extra >= s.size()) {  // truncated sequence
    // Moves on by one byte only, so decoding resumes at the next: a text ending in E2 82 yields
    // two replacements.
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // The smallest code point that needs each length. Longer spellings are refused, such as C0 80,
  // which decodes to 0.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return cp;
}

// Expects a valid code point that is not a surrogate, which its caller ensures. U+00E9 becomes C3
// A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

jstring NewJavaString(JNIEnv* env, const std::string& utf8) {
  std::vector<jchar> units;
  // Enough for any input, since a code point never takes more UTF-16 units than it had bytes.
  units.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, i);
    if (cp >= 0x10000) {
      // Splits 20 bits over a surrogate pair: U+1F600 leaves 0xF600, giving D83D and DE00.
      const char32_t v = cp - 0x10000;
      units.push_back(static_cast<jchar>(0xD800 + (v >> 10)));
      units.push_back(static_cast<jchar>(0xDC00 + (v & 0x3FF)));
    } else {
      units.push_back(static_cast<jchar>(cp));
    }
  }
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string FromJavaString(JNIEnv* env, jstring s) {
  // A null reference reads as "", so callers that must tell the two apart test for null first.
  if (!s) return {};
  const jsize length = env->GetStringLength(s);
  std::vector<jchar> units(static_cast<std::size_t>(length));
  // Copies the units out, so there is no buffer to release afterwards.
  env->GetStringRegion(s, 0, length, units.data());
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Joins the pair again: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra ++i
      // skips the second half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;  // a lone surrogate
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace platform::java
