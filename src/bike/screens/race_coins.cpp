/*
 * Turns a race's totals into coins: each figure is multiplied by its rate, cut to a whole number
 * and kept at zero or above, then the parts are summed and the bonuses applied to the sum.
 */
#include "bike/screens/race_coins.h"

#include "app/saturating.h"
#include "platform/i18n/number_format.h"

namespace bike {

using app::SaturatingAdd;
using app::SaturatingToInt;

RaceCoins ComputeRaceCoins(const RaceTotals& race, bool isVipClub, bool isGetedSuperGift) {
  RaceCoins c;
  const float km = race.distanceMetres * 0.001f;
  // Negative inputs earn nothing: a race only ever adds coins.
  c.scoreCoins = app::NonNegative(SaturatingToInt(race.score * 0.01f));
  c.distanceCoins = app::NonNegative(SaturatingToInt(km * 100.0f));
  c.missCoins = app::NonNegative(app::SaturatingMul(race.nearMiss, 20));
  c.highSpeedCoins = app::NonNegative(SaturatingToInt(race.highSpeedRunTime * 10.0f));
  c.errorRoadCoins = app::NonNegative(SaturatingToInt(race.errorRoadRunTime * 15.0f));
  // Fractions are lost per part, not on the sum: a score of 199 and 19 metres give 1 + 1 = 2.
  int total = SaturatingAdd(
      SaturatingAdd(SaturatingAdd(SaturatingAdd(c.scoreCoins, c.distanceCoins), c.missCoins),
                    c.highSpeedCoins),
      c.errorRoadCoins);
  if (isVipClub) {
    // Both bonuses stack, and the order matters: 101 becomes 151, then 302, while doubling first
    // would give 303.
    total = SaturatingToInt(static_cast<float>(total) * 1.5f);
    c.multiplierLabel = "X" + platform::FormatDecimal(1.5, 1);  // "X1,5" in German
  }
  if (isGetedSuperGift) {
    total = app::SaturatingMul(total, 2);
    c.multiplierLabel = "X2";
  }
  c.total = total;
  return c;
}

}  // namespace bike
