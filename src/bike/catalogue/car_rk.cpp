/*
 * Keeps one vehicle's progress in step with PlayerPrefs and looks up its statistics and upgrade
 * prices. Init loads the stored fields, and each setter changes the field and its key together.
 * The getters turn a level into a row through Row or NextRow, and Entry picks the currency, price
 * or value column. The id must be set before a key is used, and the tables and levelCount filled
 * before a statistic is read.
 */
#include "bike/catalogue/car_rk.h"

#include <algorithm>

#include "app/player_prefs.h"
#include "bike/catalogue/game_data_rk.h"
#include "platform/log/log.h"
#include "racing/persisted_field.h"

namespace bike {

using app::PlayerPrefs;

namespace {

// A stored level outside 0..4 (a damaged or foreign store) would index past
// the tables; it is brought back into range, keeping as much of the upgrade
// as the tables know.
int LoadLevel(const std::string& key) {
  const int stored = PlayerPrefs::GetInt(key, 0);
  // With five levels, a stored 7 becomes 4 and a stored -1 becomes 0. The store itself is not
  // corrected, so the warning returns at each load until a new level is saved.
  const int level = std::clamp(stored, 0, GameDataRk::levelCount - 1);
  if (level != stored)
    platform::LogWarning("Stored " + key + " = " + std::to_string(stored) +
                         " is out of range; using " + std::to_string(level));
  return level;
}

// Reads one cell without leaving the table: a negative row reads the first, a row past the end the
// last, and an empty table gives zero.
template <class T>
T Entry(const std::vector<std::array<T, 3>>& rows, int row, int column) {
  if (rows.empty()) return T{};
  const size_t index = std::min(static_cast<size_t>(std::max(row, 0)), rows.size() - 1);
  return rows[index][static_cast<size_t>(column)];
}

// Columns of a table row, the same in all four upgrade tables.
constexpr int kCurrency = 0;
constexpr int kPrice = 1;
constexpr int kValue = 2;

}  // namespace

std::string CarRk::Key(const char* prefix) const {
  return prefix + std::to_string(id);
}

std::string CarRk::ColorLockedKey(int index) const {
  return BOOL_COLORLOCKEDS + std::to_string(id) + std::to_string(index);
}

void CarRk::Init() {
  locked = PlayerPrefs::GetBool(Key(BOOL_LOCKED), true);
  speedLevel = LoadLevel(Key(INT_SPEEDLEVEL));
  brakeLevel = LoadLevel(Key(INT_BRAKELEVEL));
  fuelLevel = LoadLevel(Key(INT_FUELLEVEL));
  accLevel = LoadLevel(Key(INT_ACCLEVEL));
  color = PlayerPrefs::GetColor(Key(COLOR_CAR), kDefaultColor);
  // Colours without a stored flag start locked.
  for (int i = 0; i < kColorCount; ++i)
    colorLockeds[static_cast<size_t>(i)] = PlayerPrefs::GetBool(ColorLockedKey(i), true);
  adNum = PlayerPrefs::GetInt(Key(INT_AD_NUM), 0);
}

void CarRk::SetLocked(bool value) {
  locked = value;
  PlayerPrefs::SetBool(Key(BOOL_LOCKED), value);
  PlayerPrefs::Flush();
}

void CarRk::SetSpeedLevel(int value) {
  // Stored as given, without a range check; Row limits the level when a table is read, and
  // LoadLevel at the next load.
  speedLevel = value;
  PlayerPrefs::SetInt(Key(INT_SPEEDLEVEL), value);
  PlayerPrefs::Flush();
}

void CarRk::SetBrakeLevel(int value) {
  racing::WriteThrough(brakeLevel, Key(INT_BRAKELEVEL), value);
}

void CarRk::SetFuelLevel(int value) {
  racing::WriteThrough(fuelLevel, Key(INT_FUELLEVEL), value);
}

void CarRk::SetAccLevel(int value) {
  racing::WriteThrough(accLevel, Key(INT_ACCLEVEL), value);
}

void CarRk::SetAdNum(int value) {
  adNum = value;
  PlayerPrefs::SetInt(Key(INT_AD_NUM), value);
  PlayerPrefs::Flush();
}

void CarRk::SetColor(const platform::Color& value) {
  color = value;
  PlayerPrefs::SetColor(Key(COLOR_CAR), value);
  PlayerPrefs::Flush();
}

void CarRk::ColorUnlock(int index) {
  // An index outside the palette changes nothing and writes no key.
  if (index < 0 || index >= kColorCount) return;
  colorLockeds[static_cast<size_t>(index)] = false;
  PlayerPrefs::SetBool(ColorLockedKey(index), false);
  PlayerPrefs::Flush();
}

bool CarRk::GetColorLocked(int index) const {
  // An unknown colour counts as locked, so it cannot pass for an owned one.
  if (index < 0 || index >= kColorCount) return true;
  return colorLockeds[static_cast<size_t>(index)];
}

int CarRk::Row(int level) const {
  // At least one row is assumed, because std::clamp needs its upper bound not to be below the
  // lower one. With 5 rows, level 5 becomes row 4.
  const int rows = std::max(levelCount, 1);
  return std::clamp(level, 0, rows - 1);
}

float CarRk::CurrentMaxSpeed() const {
  return Entry(carMaxSpeedList, Row(speedLevel), kValue);
}
float CarRk::CurrentAcc() const {
  return Entry(carAccList, Row(accLevel), kValue);
}
std::int32_t CarRk::CurrentBrake() const {
  return Entry(carBrakeList, Row(brakeLevel), kValue);
}
// The fuel level is the one that indexes carNosList.
float CarRk::CurrentFuel() const {
  return Entry(carNosList, Row(fuelLevel), kValue);
}

// From level 1 this reads row 2. From level 4 of five rows, NextRow clamps 5 back to 4, so the
// result equals the current value and cannot by itself show that an upgrade is left.
float CarRk::NextMaxSpeed() const {
  return Entry(carMaxSpeedList, NextRow(speedLevel), kValue);
}
float CarRk::NextAcc() const {
  return Entry(carAccList, NextRow(accLevel), kValue);
}
std::int32_t CarRk::NextBrake() const {
  return Entry(carBrakeList, NextRow(brakeLevel), kValue);
}
float CarRk::NextFuel() const {
  return Entry(carNosList, NextRow(fuelLevel), kValue);
}

// A row holds the price of reaching its own level, so the cost of an upgrade stands in the next
// row, not the current one.
float CarRk::NextSpeedPrice() const {
  return Entry(carMaxSpeedList, NextRow(speedLevel), kPrice);
}
float CarRk::NextAccPrice() const {
  return Entry(carAccList, NextRow(accLevel), kPrice);
}
std::int32_t CarRk::NextBrakePrice() const {
  return Entry(carBrakeList, NextRow(brakeLevel), kPrice);
}
float CarRk::NextFuelPrice() const {
  return Entry(carNosList, NextRow(fuelLevel), kPrice);
}

// Reads the same row as the price, so that currency and amount belong to the same upgrade.
float CarRk::NextSpeedCoinOrDiamond() const {
  return Entry(carMaxSpeedList, NextRow(speedLevel), kCurrency);
}
float CarRk::NextAccCoinsOrPrice() const {
  return Entry(carAccList, NextRow(accLevel), kCurrency);
}
std::int32_t CarRk::NextBrakeCoinsOrDiamond() const {
  return Entry(carBrakeList, NextRow(brakeLevel), kCurrency);
}
float CarRk::NextFuelCoinsOrDiamond() const {
  return Entry(carNosList, NextRow(fuelLevel), kCurrency);
}

}  // namespace bike
