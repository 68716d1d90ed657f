#pragma once
// The car variant's enumerations and name tables. The numbers are stored in
// preferences and compared by value: never renumber them.

#include <optional>
#include <string>

namespace car {

enum class UnLockType { Coin = 0, Ads = 1, Money = 2 };
enum class CoinDiamond { Coin = 0, Diamond = 1 };
// What a pending rewarded advert is for.
enum class AdGetType { None = 0, GetCoinInGrage = 1, GetCar = 2, GetMap = 3, GetLifeInGame = 4 };
enum class ModeType { One = 0, Two = 1, Timer = 2, No = 3 };

const char* ModeTypeName(ModeType m);
// What a player reads for each mode, on the mode page and the loading
// screen alike ("ONE WAY"), and the line under it: the English, marked for
// the catalogue (car/catalogue/car_words.h shows them translated).
const char* ModeTitle(ModeType m);
const char* ModeHint(ModeType m);
// "One", "two", "TIMER"... any case; empty when the text names no mode.
std::optional<ModeType> ParseModeType(const std::string& text);

// Clip names of the sound manager; each value is its own name.
struct MusicName {
  static constexpr const char* BGM0 = "BGM0";
  static constexpr const char* BGM1 = "BGM1";
  static constexpr const char* ButtonClick = "ButtonClick";
  static constexpr const char* NoUse = "NoUse";
  static constexpr const char* buy = "buy";
  static constexpr const char* ZQ = "ZQ";
  static constexpr const char* Moca = "Moca";
  static constexpr const char* CarUp = "CarUp";
  static constexpr const char* error = "error";
  static constexpr const char* medium_horn_0 = "medium_horn_0";
  static constexpr const char* medium_horn_1 = "medium_horn_1";
  static constexpr const char* Collsion = "Collsion";
  static constexpr const char* dq = "dq";
  static constexpr const char* gear = "gear";
  static constexpr const char* CC = "CC";
  static constexpr const char* ClockTicking = "ClockTicking";
  static constexpr const char* Unlocked = "Unlocked";
  static constexpr const char* UnlockAni = "UnlockAni";
  static constexpr const char* FreeCoins = "FreeCoins";
  static constexpr const char* Du = "Du";
  static constexpr const char* Da = "Da";
  static constexpr const char* PlayClick = "PlayClick";
  // Callers ask for the horn of the player's car by this name too.
  static constexpr const char* Car_Horn2 = "Car_Horn2";
};

// Every clip name a caller may pass, for the content that makes them.
inline constexpr const char* kAllClipNames[] = {
    MusicName::BGM0,
    MusicName::BGM1,
    MusicName::ButtonClick,
    MusicName::NoUse,
    MusicName::buy,
    MusicName::ZQ,
    MusicName::Moca,
    MusicName::CarUp,
    MusicName::error,
    MusicName::medium_horn_0,
    MusicName::medium_horn_1,
    MusicName::Collsion,
    MusicName::dq,
    MusicName::gear,
    MusicName::CC,
    MusicName::ClockTicking,
    MusicName::Unlocked,
    MusicName::UnlockAni,
    MusicName::FreeCoins,
    MusicName::Du,
    MusicName::Da,
    MusicName::PlayClick,
    MusicName::Car_Horn2,
};

// Scene tags the race compares colliders with.
struct Tag {
  static constexpr const char* Player = "Player";
  static constexpr const char* AI = "AI";
  static constexpr const char* Wall = "Wall";
  static constexpr const char* AddTime = "AddTime";
  static constexpr const char* Police = "Police";
};

// The variant's scenes: loaded by name; the build indexes are the order of
// registration.
struct SceneNames {
  static constexpr const char* Start = "Start";
  static constexpr const char* Garage = "Garage";
  static constexpr const char* Loading = "Loading";
  static constexpr const char* PlayPrefix = "Play";
  static constexpr int kStartIndex = 0;
  static constexpr int kGarageIndex = 1;
  static constexpr int kFirstPlayIndex = 2;  // Play0 .. Play3 are 2 .. 5
  static constexpr int kLoadingIndex = 6;
};
std::string PlaySceneName(int mapId);

}  // namespace car
