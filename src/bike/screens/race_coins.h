#pragma once
// How a finished race turns into coins on the results screen. Every product is
// taken in single-precision floats and its fraction dropped, as the stored
// balances of existing players were earned that way.

#include <string>

namespace bike {

struct RaceTotals {
  float score = 0;
  float distanceMetres = 0;
  int nearMiss = 0;
  float highSpeedRunTime = 0;
  float errorRoadRunTime = 0;
};

struct RaceCoins {
  int scoreCoins = 0;
  int distanceCoins = 0;
  int missCoins = 0;
  int highSpeedCoins = 0;
  int errorRoadCoins = 0;
  int total = 0;
  // "X1.5", "X2", or empty when no multiplier applies ("txtX" hidden).
  std::string multiplierLabel;
};

RaceCoins ComputeRaceCoins(const RaceTotals& race, bool isVipClub, bool isGetedSuperGift);

}  // namespace bike
