#pragma once
// The car screens' figures, prices and names as the player's language writes
// them: numbers grouped and with the language's decimal sign, counts in the
// right plural form, and the names the catalogue marks translated.
//
//   txtStat->text = car::NumberText(7.5f);          // "7.5", "7,5" in German
//   price->text = car::CoinPriceText(6000);           // "6,000 COINS"
//   title->text = car::ModeTitleText(ModeType::Two);  // "ZWEI RICHTUNGEN"

#include <cstdint>
#include <string>

#include "car/catalogue/enums.h"

namespace car {

// The shortest decimal form of a number in the language: 5000 as "5,000",
// 2.5 as "2.5" ("2,5" in German); at most six decimals.
std::string NumberText(double value);
// A price in coins, in videos to watch ("6,000 COINS", "1 VIDEO").
std::string CoinPriceText(std::int64_t coins);
std::string VideoPriceText(std::int64_t videos);
// The mode's title and the line under it, translated.
std::string ModeTitleText(ModeType mode);
std::string ModeHintText(ModeType mode);
// A map's name as shown: the stored English name translated (the names are
// marked where the maps are made).
std::string MapTitleText(const std::string& mapName);

}  // namespace car
