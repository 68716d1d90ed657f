// The message catalogues' reader, on any bytes: a .mo file is either read,
// with every entry findable and every plural form in range, or refused with a
// reason; the same bytes as a Plural-Forms header either parse into a rule
// whose index stays below nplurals, or are refused; and the pseudo-language
// and the printf check take them as text. Never a crash, a hang or a read
// past the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/i18n/catalogue.h"
#include "platform/i18n/plural_rule.h"
#include "platform/i18n/pseudo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto cat = platform::Catalogue::FromMo(bytes, &error)) {
    for (std::uint64_t n : {0ull, 1ull, 2ull, 5ull, 21ull, 1000001ull}) {
      int form = cat->plural().Index(n);
      if (form < 0 || form >= cat->plural().forms()) std::abort();
      cat->FindPlural("", "%'d coin", n);
    }
    cat->Find("", "PLAY");
    cat->HeaderField("Language");
  } else if (error.empty()) {
    std::abort();  // a refusal says why
  }
  error.clear();
  if (auto rule = platform::PluralRule::Parse(bytes, &error)) {
    for (std::uint64_t n : {0ull, 1ull, 7ull, 11ull, 4294967295ull, ~0ull}) {
      int form = rule->Index(n);
      if (form < 0 || form >= rule->forms()) std::abort();
    }
  } else if (error.empty()) {
    std::abort();
  }
  platform::Pseudolocalise(bytes);
  platform::PrintfSignature(bytes);
  return 0;
}
