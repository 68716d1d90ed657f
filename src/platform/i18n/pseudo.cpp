#include "platform/i18n/pseudo.h"

#include <cctype>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace platform {

namespace {

// Letters of Latin-1 and Latin Extended-A only, which every font of the game
// covers; capitals keep their accents above, where a cramped plate shows them.
const char* Accented(char c) {
  static constexpr std::string_view kPlain = "acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ";
  static const char* const kAccented[] = {"à", "ç", "ď", "é", "ĝ", "ĥ", "î", "ĵ", "ķ", "ĺ",
                                          "ñ", "ö", "ŕ", "š", "ţ", "û", "ŵ", "ý", "ž", "À",
                                          "Ç", "Ď", "É", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ĺ", "Ñ",
                                          "Ö", "Ŕ", "Š", "Ť", "Û", "Ŵ", "Ý", "Ž"};
  static_assert(std::size(kAccented) == kPlain.size());
  std::size_t at = kPlain.find(c);
  return at == std::string_view::npos ? nullptr : kAccented[at];
}

// The end of a printf conversion starting at text[at] == '%', or at itself
// when what follows is not one.
std::size_t ConversionEnd(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '%') return i + 1;
  while (i < text.size() &&
         std::string_view("0123456789$-+ #'.*hlLqjzt").find(text[i]) != std::string_view::npos)
    ++i;
  if (i < text.size() &&
      std::string_view("diouxXeEfFgGaAcsp").find(text[i]) != std::string_view::npos)
    return i + 1;
  return at;
}

// The end of a markup tag or a {0} placeholder at text[at], or at itself.
std::size_t ProtectedEnd(std::string_view text, std::size_t at) {
  char open = text[at];
  char close = open == '<' ? '>' : '}';
  std::size_t end = text.find(close, at + 1);
  if (end == std::string_view::npos || end - at > 64) return at;
  std::string_view inside = text.substr(at + 1, end - at - 1);
  if (inside.empty()) return at;
  if (open == '{') {
    for (char c : inside)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != ':' && c != ',' && c != '.')
        return at;
    return end + 1;
  }
  // Tags the text layout understands: color=..., /color, b, /b.
  if (inside == "b" || inside == "/b" || inside == "/color" || inside.substr(0, 6) == "color=")
    return end + 1;
  return at;
}

}  // namespace

std::string Pseudolocalise(std::string_view english) {
  std::string out = "[";
  std::size_t visible = 0;
  for (std::size_t i = 0; i < english.size();) {
    char c = english[i];
    std::size_t end = i;
    if (c == '%')
      end = ConversionEnd(english, i);
    else if (c == '<' || c == '{')
      end = ProtectedEnd(english, i);
    if (end > i) {
      out.append(english.substr(i, end - i));
      if (c != '<') ++visible;  // a conversion or placeholder shows as some text; a tag none
      i = end;
      continue;
    }
    if (const char* accented = Accented(c))
      out.append(accented);
    else
      out.push_back(c);
    // UTF-8 continuation bytes are part of the letter before them.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++visible;
    ++i;
  }
  // About 40 % more, the brackets and the space included; short texts grow
  // by more, as real translations of short words do.
  std::size_t extra = (visible * 4 + 9) / 10;
  std::size_t filler = extra > 4 ? extra - 3 : 1;
  out.push_back(' ');
  out.append(filler, '~');
  out.push_back(']');
  return out;
}

}  // namespace platform
