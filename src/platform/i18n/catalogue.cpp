/*
 * Turns the bytes of a compiled message catalogue into a map from each original to its translated
 * forms, and answers lookups from that map. Load reads the file and hands it to FromMo, which
 * checks the tables and strings, leaves out translations whose conversions do not fit, and looks
 * at the header fields once the entries are in. Find and FindPlural build the same key the entries
 * were stored under and return a pointer into the map, or null when there is no text to show.
 */
#include "platform/i18n/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>

namespace platform {

namespace {

// The first word is read as little-endian whatever this machine's byte order is: a little-endian
// file then shows kMagic, and a big-endian one shows kMagicSwapped.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr char kContextGlue = '\x04';
// Far beyond any catalogue of this game; a count past it is damage.
constexpr std::uint32_t kMaxEntries = 1u << 20;

// Gives the msgid alone, or the context, the glue byte and the msgid. The result must keep the
// layout of the originals in the file, because FromMo stores those unchanged as keys.
std::string Key(std::string_view context, std::string_view msgid) {
  std::string key;
  if (!context.empty()) {
    key.reserve(context.size() + 1 + msgid.size());
    key.append(context);
    key.push_back(kContextGlue);
  }
  key.append(msgid);
  return key;
}

// The lead byte tells how many bytes follow, and the code point is rebuilt so that overlong forms,
// surrogates and values past 0x10FFFF can be refused. E2 82 AC has two extra bytes and gives
// 0x20AC.
bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // C0 and C1 could only begin an overlong two-byte form, so two-byte leads start at C2. The
    // length test keeps the loop below inside the text: a lead that wants one more byte cannot be
    // the last one.
    if (extra < 0 || (extra == 1 && c < 0xC2) ||
        (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()))
      return false;
    // The mask keeps only the lead byte's share of the code point: 0x1F, 0x0F and 0x07 for one,
    // two and three extra bytes.
    std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// The result has at least one part: an empty text gives one empty string, and a trailing NUL adds
// an empty last part.
std::vector<std::string> SplitOnNul(std::string_view s) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = s.find('\0', start);
    parts.emplace_back(s.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// Whether a form of a translation may stand for an original whose
// conversions read as want: the same conversions, or (a plural form that
// names its count in words, "one coin") none at all.
bool FormatsAgree(const std::optional<std::string>& want, std::string_view form, bool plural) {
  // An original with no conversions, or with some that PrintfSignature cannot read, sets no
  // condition, so every form passes.
  if (!want || want->empty()) return true;
  auto got = PrintfSignature(form);
  return got && (*got == *want || (plural && got->empty()));
}

}  // namespace

// Goes from one % to the next and reads position, flags, width, precision and length modifier in
// C's order. A * consumes an int of its own, so "%*.2f" gives "df" where "%5.2f" gives "f"; "%2$s
// %1$d" gives "ds".
std::optional<std::string> PrintfSignature(std::string_view text) {
  std::string ordered;
  std::map<int, char> positional;
  std::size_t i = 0;
  // Takes no more digits once the value reaches 10000, so the int cannot overflow. Digits left
  // over are then met where a conversion letter should be, and the text is refused.
  auto digits = [&](std::size_t& at) {
    int v = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && v < 10000)
      v = v * 10 + (text[at++] - '0');
    return v;
  };
  while ((i = text.find('%', i)) != std::string_view::npos) {
    std::size_t at = i + 1;
    if (at < text.size() && text[at] == '%') {
      i = at + 1;
      continue;
    }
    int position = 0;
    std::size_t save = at;
    // These digits are a position only if a $ follows. Otherwise the scan goes back to save, so
    // that the 0 of "%05d" is read as a flag and the 5 as the width.
    int n = digits(at);
    if (n > 0 && at < text.size() && text[at] == '$')
      position = n, ++at;
    else
      at = save;
    while (at < text.size() && std::string_view("-+ #0'I").find(text[at]) != std::string_view::npos)
      ++at;
    if (at < text.size() && text[at] == '*') {
      if (position) return std::nullopt;  // positional widths are not worth supporting
      ordered.push_back('d');
      ++at;
    } else {
      digits(at);
    }
    if (at < text.size() && text[at] == '.') {
      ++at;
      if (at < text.size() && text[at] == '*') {
        if (position) return std::nullopt;
        ordered.push_back('d');
        ++at;
      } else {
        digits(at);
      }
    }
    while (at < text.size() && std::string_view("hlLqjzt").find(text[at]) != std::string_view::npos)
      ++at;
    if (at >= text.size()) return std::nullopt;
    // Conversions that read the same kind of argument share a letter; %n,
    // which writes through a pointer, is not among them.
    constexpr std::string_view kConversions = "diuoxXfFeEgGaAscp";
    constexpr std::string_view kKinds = "dduuuuffffffffscp";
    std::size_t which = kConversions.find(text[at]);
    if (which == std::string_view::npos) return std::nullopt;
    const char kind = kKinds[which];
    if (position) {
      // A position may be used twice, but only for the same kind, since both uses read one
      // argument.
      if (positional.count(position) && positional[position] != kind) return std::nullopt;
      positional[position] = kind;
    } else {
      ordered.push_back(kind);
    }
    i = at + 1;
  }
  if (!positional.empty()) {
    if (!ordered.empty()) return std::nullopt;  // mixing the two styles is undefined in C
    // The map runs in ascending order, so the positions must come out as 1, 2, 3 and so on. "%1$d
    // %3$s" is refused, because nothing tells the type of argument 2.
    int expect = 1;
    for (auto& [pos, kind] : positional) {
      if (pos != expect++) return std::nullopt;
      ordered.push_back(kind);
    }
  }
  return ordered;
}

std::optional<Catalogue> Catalogue::FromMo(std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Catalogue> {
    if (error) *error = why;
    return std::nullopt;
  };
  // The header is seven words of four bytes, so the fixed offsets read below stay in range.
  if (bytes.size() < 28) return fail("too short for a message catalogue");
  auto word = [&](std::size_t at, bool swapped) {
    auto b = [&](std::size_t k) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k]));
    };
    return swapped ? (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3))
                   : (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0));
  };
  std::uint32_t magic = word(0, false);
  if (magic != kMagic && magic != kMagicSwapped) return fail("not a message catalogue (bad magic)");
  const bool swapped = magic == kMagicSwapped;
  const std::uint32_t revision = word(4, swapped);
  if ((revision >> 16) > 1) return fail("an unknown catalogue revision");
  const std::uint32_t count = word(8, swapped);
  // Held in 64 bits so that an offset near the 32-bit limit plus the table's size cannot wrap
  // round and pass the check below.
  const std::uint64_t originals = word(12, swapped), translations = word(16, swapped);
  if (count > kMaxEntries) return fail("an impossible number of entries");
  const std::uint64_t size = bytes.size();
  const std::uint64_t tableBytes = std::uint64_t{count} * 8;
  if (originals + tableBytes > size || translations + tableBytes > size)
    return fail("a string table runs past the end of the file");

  // A string: its length and offset from a table, NUL-terminated inside the file.
  auto read = [&](std::uint64_t table, std::uint32_t index, std::string_view& out) {
    std::uint64_t length = word(static_cast<std::size_t>(table + index * 8ull), swapped);
    std::uint64_t offset = word(static_cast<std::size_t>(table + index * 8ull + 4), swapped);
    // The terminator must lie inside the file too, hence >=. In a file of 100 bytes, offset 90
    // with length 9 has its NUL at 99, the last byte; length 10 is refused.
    if (offset + length >= size || bytes[static_cast<std::size_t>(offset + length)] != '\0')
      return false;
    out = bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    return true;
  };

  Catalogue cat;
  for (std::uint32_t k = 0; k < count; ++k) {
    std::string_view original, translation;
    if (!read(originals, k, original) || !read(translations, k, translation))
      return fail("entry " + std::to_string(k) + " points outside the file");
    if (!ValidUtf8(original) || !ValidUtf8(translation))
      return fail("entry " + std::to_string(k) + " is not UTF-8");
    // The entry with an empty original carries the header. It is kept apart, so size() and
    // Translations() leave it out.
    if (original.empty()) {
      cat.header_ = std::string(translation);
      continue;
    }
    std::size_t nul = original.find('\0');
    std::string_view msgid = original.substr(0, nul);
    std::vector<std::string> forms = SplitOnNul(translation);
    const bool plural = nul != std::string_view::npos;
    // Without a context the whole msgid is the key; with one the key keeps it.
    std::string_view bare = msgid.substr(
        msgid.find(kContextGlue) == std::string_view::npos ? 0 : msgid.find(kContextGlue) + 1);
    auto want = PrintfSignature(bare);
    std::optional<std::string> wantPlural =
        plural ? PrintfSignature(original.substr(nul + 1)) : want;
    // A plural form may carry the conversions of either original, or none. One form that disagrees
    // drops the whole entry.
    bool agree = std::all_of(forms.begin(), forms.end(), [&](const std::string& f) {
      return FormatsAgree(plural ? wantPlural : want, f, plural) ||
             (plural && FormatsAgree(want, f, plural));
    });
    if (!agree) {
      ++cat.dropped_;
      continue;
    }
    // The key is the first original only, with its context if it has one. A repeated msgid
    // replaces the earlier entry.
    cat.entries_[std::string(msgid)] = std::move(forms);
  }

  std::string charset = cat.HeaderField("Content-Type");
  if (!charset.empty()) {
    std::size_t at = charset.find("charset=");
    std::string name = at == std::string::npos ? "" : charset.substr(at + 8);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (!name.empty() && name != "utf-8" && name != "utf8")
      return fail("the catalogue is in " + name + ", not UTF-8");
  }
  // A rule that cannot be parsed is not fatal: plural_ keeps its English default and the reason
  // goes to warning_.
  std::string pluralHeader = cat.HeaderField("Plural-Forms");
  if (!pluralHeader.empty()) {
    std::string why;
    if (auto rule = PluralRule::Parse(pluralHeader, &why)) {
      cat.plural_ = std::move(*rule);
      cat.hasPluralRule_ = true;
    } else {
      cat.warning_ = "its Plural-Forms header is not understood (" + why + "), English rules apply";
    }
  }
  return cat;
}

std::optional<Catalogue> Catalogue::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure. The size is checked before the buffer is allocated.
  auto length = in.tellg();
  // A catalogue of this game is tens of kilobytes.
  if (length < 0 || length > (64 << 20)) {
    if (error) *error = path + " is too large for a message catalogue";
    return std::nullopt;
  }
  in.seekg(0);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  in.read(bytes.data(), length);
  // A short read also sets the stream's fail state, so a partly filled buffer is never parsed.
  if (!in) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  return FromMo(bytes, error);
}

// The views point into entries_ and must not be used after the catalogue is destroyed or replaced.
std::vector<std::string_view> Catalogue::Translations() const {
  std::vector<std::string_view> out;
  for (const auto& [original, forms] : entries_)
    for (const std::string& form : forms) out.push_back(form);
  return out;
}

const std::string* Catalogue::Find(std::string_view context, std::string_view msgid) const {
  auto it = entries_.find(Key(context, msgid));
  if (it == entries_.end() || it->second.empty() || it->second[0].empty()) return nullptr;
  return &it->second[0];
}

const std::string* Catalogue::FindPlural(std::string_view context, std::string_view msgid,
                                         std::uint64_t n) const {
  auto it = entries_.find(Key(context, msgid));
  if (it == entries_.end()) return nullptr;
  // The rule may ask for more forms than the entry holds; the bound check below turns that into
  // null.
  auto index = static_cast<std::size_t>(plural_.Index(n));
  if (index >= it->second.size() || it->second[index].empty()) return nullptr;
  return &it->second[index];
}

std::string Catalogue::HeaderField(std::string_view name) const {
  std::size_t start = 0;
  while (start < header_.size()) {
    std::size_t end = header_.find('\n', start);
    if (end == std::string::npos) end = header_.size();
    std::string_view line(header_.data() + start, end - start);
    // The colon must follow the name directly, so "Language" does not match a "Language-Team"
    // line. The size test comes first to keep that index inside the line.
    if (line.size() > name.size() && line.substr(0, name.size()) == name &&
        line[name.size()] == ':') {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      while (!value.empty() && (value.back() == ' ' || value.back() == '\r'))
        value.remove_suffix(1);
      return std::string(value);
    }
    start = end + 1;
  }
  return {};
}

}  // namespace platform
