#include "bike/screens/race_coins.h"

namespace bike {

RaceCoins ComputeRaceCoins(const RaceTotals& race, bool isVipClub, bool isGetedSuperGift) {
  RaceCoins c;
  const float km = race.distanceMetres * 0.001f;
  c.scoreCoins = static_cast<int>(race.score * 0.01f);
  c.distanceCoins = static_cast<int>(km * 100.0f);
  c.missCoins = race.nearMiss * 20;
  c.highSpeedCoins = static_cast<int>(race.highSpeedRunTime * 10.0f);
  c.errorRoadCoins = static_cast<int>(race.errorRoadRunTime * 15.0f);
  int total = c.scoreCoins + c.distanceCoins + c.missCoins + c.highSpeedCoins + c.errorRoadCoins;
  if (isVipClub) {
    total = static_cast<int>(static_cast<float>(total) * 1.5f);
    c.multiplierLabel = "X1.5";
  }
  if (isGetedSuperGift) {
    total = total * 2;
    c.multiplierLabel = "X2";
  }
  c.total = total;
  return c;
}

}  // namespace bike
