#include "bike/catalogue/game_data_rk.h"

#include "platform/i18n/translate.h"

// Upgrade prices are the same for every vehicle and statistic: 0, 300, 600, 900
// and 1200 coins for levels 0 to 4.

namespace bike {

const std::array<const char*, GameDataRk::kCarCount> GameDataRk::carName = {
    "Vespa", "CBZ", "ZX", "FRODX", "Kawasaki", "ATIL", "XLC", "SFZ"};

const float GameDataRk::carPrice[kCarCount][2] = {
    {0, 0.99f},  // 0 Vespa
    {0, 0.99f},  // 1 CBZ
    {0, 1.99f},  // 2 ZX
    {0, 2.99f},  // 3 FRODX
    {0, 1.99f},  // 4 Kawasaki
    {0, 1.99f},  // 5 ATIL
    {0, 2.99f},  // 6 XLC
    {0, 2.99f},  // 7 SFZ
};

// The level-4 speeds of vehicles 3 to 7 are not above level 3; they stand so.
const float GameDataRk::carMaxSpeed[kCarCount][levelCount][3] = {
    // 0 Vespa
    {{0, 0, 460}, {0, 300, 465}, {0, 600, 470}, {0, 900, 480}, {0, 1200, 485}},
    // 1 CBZ
    {{0, 0, 465}, {0, 300, 470}, {0, 600, 475}, {0, 900, 485}, {0, 1200, 490}},
    // 2 ZX
    {{0, 0, 470}, {0, 300, 475}, {0, 600, 480}, {0, 900, 490}, {0, 1200, 495}},
    // 3 FRODX
    {{0, 0, 475}, {0, 300, 480}, {0, 600, 485}, {0, 900, 500}, {0, 1200, 500}},
    // 4 Kawasaki
    {{0, 0, 480}, {0, 300, 485}, {0, 600, 490}, {0, 900, 510}, {0, 1200, 505}},
    // 5 ATIL
    {{0, 0, 485}, {0, 300, 490}, {0, 600, 495}, {0, 900, 515}, {0, 1200, 510}},
    // 6 XLC
    {{0, 0, 490}, {0, 300, 495}, {0, 600, 500}, {0, 900, 520}, {0, 1200, 515}},
    // 7 SFZ
    {{0, 0, 495}, {0, 300, 500}, {0, 600, 505}, {0, 900, 525}, {0, 1200, 520}},
};

const float GameDataRk::carAcc[kCarCount][levelCount][3] = {
    // 0 Vespa
    {{0, 0, 3}, {0, 300, 3.2f}, {0, 600, 3.4f}, {0, 900, 3.6f}, {0, 1200, 3.8f}},
    // 1 CBZ
    {{0, 0, 3.2f}, {0, 300, 3.4f}, {0, 600, 3.6f}, {0, 900, 3.8f}, {0, 1200, 4}},
    // 2 ZX
    {{0, 0, 3.4f}, {0, 300, 3.6f}, {0, 600, 3.8f}, {0, 900, 4}, {0, 1200, 4.2f}},
    // 3 FRODX
    {{0, 0, 3.5f}, {0, 300, 3.7f}, {0, 600, 3.9f}, {0, 900, 4.1f}, {0, 1200, 4.3f}},
    // 4 Kawasaki
    {{0, 0, 3.7f}, {0, 300, 3.9f}, {0, 600, 4.1f}, {0, 900, 4.3f}, {0, 1200, 4.5f}},
    // 5 ATIL
    {{0, 0, 4}, {0, 300, 4.2f}, {0, 600, 4.4f}, {0, 900, 4.6f}, {0, 1200, 4.8f}},
    // 6 XLC
    {{0, 0, 4.2f}, {0, 300, 4.4f}, {0, 600, 4.6f}, {0, 900, 4.8f}, {0, 1200, 5}},
    // 7 SFZ
    {{0, 0, 4.5f}, {0, 300, 4.7f}, {0, 600, 4.9f}, {0, 900, 5.1f}, {0, 1200, 5.3f}},
};

const std::int32_t GameDataRk::carBrake[kCarCount][levelCount][3] = {
    // 0 Vespa
    {{0, 0, 15}, {0, 300, 18}, {0, 600, 20}, {0, 900, 21}, {0, 1200, 22}},
    // 1 CBZ
    {{0, 0, 16}, {0, 300, 19}, {0, 600, 21}, {0, 900, 22}, {0, 1200, 23}},
    // 2 ZX
    {{0, 0, 17}, {0, 300, 20}, {0, 600, 22}, {0, 900, 23}, {0, 1200, 24}},
    // 3 FRODX
    {{0, 0, 18}, {0, 300, 21}, {0, 600, 23}, {0, 900, 24}, {0, 1200, 25}},
    // 4 Kawasaki
    {{0, 0, 19}, {0, 300, 22}, {0, 600, 24}, {0, 900, 25}, {0, 1200, 26}},
    // 5 ATIL
    {{0, 0, 20}, {0, 300, 23}, {0, 600, 25}, {0, 900, 26}, {0, 1200, 27}},
    // 6 XLC
    {{0, 0, 21}, {0, 300, 24}, {0, 600, 26}, {0, 900, 27}, {0, 1200, 28}},
    // 7 SFZ
    {{0, 0, 22}, {0, 300, 25}, {0, 600, 27}, {0, 900, 28}, {0, 1200, 29}},
};

const float GameDataRk::carNos[kCarCount][levelCount][3] = {
    // 0 Vespa
    {{0, 0, 2.5f}, {0, 300, 4}, {0, 600, 6}, {0, 900, 8}, {0, 1200, 10}},
    // 1 CBZ
    {{0, 0, 2.5f}, {0, 300, 4}, {0, 600, 6}, {0, 900, 8}, {0, 1200, 10}},
    // 2 ZX
    {{0, 0, 3}, {0, 300, 4}, {0, 600, 6}, {0, 900, 8}, {0, 1200, 10}},
    // 3 FRODX
    {{0, 0, 3.2f}, {0, 300, 4.5f}, {0, 600, 6.5f}, {0, 900, 7.5f}, {0, 1200, 10}},
    // 4 Kawasaki
    {{0, 0, 3}, {0, 300, 5}, {0, 600, 7}, {0, 900, 9}, {0, 1200, 10}},
    // 5 ATIL
    {{0, 0, 3}, {0, 300, 4}, {0, 600, 6}, {0, 900, 8}, {0, 1200, 10}},
    // 6 XLC
    {{0, 0, 3.5f}, {0, 300, 5}, {0, 600, 7}, {0, 900, 9}, {0, 1200, 11}},
    // 7 SFZ
    {{0, 0, 4}, {0, 300, 7}, {0, 600, 9}, {0, 900, 11}, {0, 1200, 13}},
};

// Shown through platform::TrRuntime; the report and the logs keep the English.
const std::array<const char*, GameDataRk::kMapCount> GameDataRk::mapName = {
    // TRANSLATORS: the names of the four roads a race is ridden on
    platform::TrNoop("Desert Road"), platform::TrNoop("Rainy Highway"),
    platform::TrNoop("Gobi Dusk"), platform::TrNoop("Sunny Winter")};

}  // namespace bike
