#include "car/catalogue/car_words.h"

#include <charconv>
#include <cmath>

#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"

namespace car {

std::string NumberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    return platform::FormatInteger(static_cast<std::int64_t>(value));
  // As many decimals as the float's shortest form has: a stat of 7.5 is not
  // shown as 7.500000.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                 std::chars_format::fixed);
  int decimals = 6;
  if (ec == std::errc()) {
    const std::string_view shortest(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t point = shortest.find('.');
    decimals = point == std::string_view::npos ? 0 : static_cast<int>(shortest.size() - point - 1);
  }
  return platform::FormatDecimal(value, decimals > 6 ? 6 : decimals);
}

std::string CoinPriceText(std::int64_t coins) {
  // TRANSLATORS: the price of a map on its card, in capitals
  return platform::FormatText(platform::TrN("%'d COIN", "%'d COINS", coins), {coins});
}

std::string VideoPriceText(std::int64_t videos) {
  // TRANSLATORS: how many adverts are left to watch to unlock a map, in capitals
  return platform::FormatText(platform::TrN("%'d VIDEO", "%'d VIDEOS", videos), {videos});
}

std::string ModeTitleText(ModeType mode) {
  return platform::TrRuntime(ModeTitle(mode));
}

std::string ModeHintText(ModeType mode) {
  return platform::TrRuntime(ModeHint(mode));
}

std::string MapTitleText(const std::string& mapName) {
  return platform::TrRuntime(mapName);
}

}  // namespace car
