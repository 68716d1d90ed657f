/*
 * Answers price and upgrade questions from two sheet sets that are loaded once and then kept. A
 * car's rows are found by carid, and the position among them is the upgrade level; a map is found
 * by its row position alone. Where rows are missing, the answer is a prohibitive price instead of
 * an error, so callers need no separate failure path.
 */
#include "car/catalogue/game_data_get.h"

#include <set>

#include "platform/log/log.h"

namespace car {

namespace {

// One warning per missing car or map and run, not one per frame of a garage.
void WarnOnce(const std::string& what) {
  static std::set<std::string> told;
  // The whole message is the key, so car 5 and map 5 each get their own warning.
  if (told.insert(what).second) platform::LogWarning(what);
}

// Sheets registered by other content may carry short columns; a missing
// number reads as 0 rather than past the end.
template <class T>
T At(const std::vector<T>& values, std::size_t i) {
  return i < values.size() ? values[i] : T{};
}

}  // namespace

GameDataGet::GameDataGet() {
  Instance = this;
  InitCarInfo();
  InitMapInfo();
}

GameDataGet::~GameDataGet() {
  if (Instance == this) Instance = nullptr;
}

void GameDataGet::InitCarInfo() {
  if (!carInfoSet) carInfoSet = racing::LoadSheetSet<racing::CarInfoConfigSheetSerializableSet>();
}

void GameDataGet::InitMapInfo() {
  if (!mapInfoSet) mapInfoSet = racing::LoadSheetSet<racing::MapInfoConfigSheetSerializableSet>();
}

// Copies the matching rows in sheet order, which Upgrade relies on to index them by level. The
// rows of one car need not be adjacent.
std::vector<racing::CarInfoConfigSheet> GameDataGet::GetCarInfos(int carid) {
  InitCarInfo();
  std::vector<racing::CarInfoConfigSheet> rows;
  if (!carInfoSet) return rows;
  for (const auto& row : carInfoSet->CarInfoConfigs)
    if (row.carid == carid) rows.push_back(row);
  return rows;
}

CarData GameDataGet::GetCarInfoCoinOrDiaAndPrice(int carid) {
  const auto rows = GetCarInfos(carid);
  if (rows.empty()) {
    WarnOnce("The car sheet has no row for car " + std::to_string(carid) +
             "; it stays locked and cannot be bought");
    return {"Car " + std::to_string(carid), 0, kUnobtainablePrice};
  }
  const auto& first = rows.front();
  // The column holds a type number and then an amount: {1, 3} reads as UnLockType::Ads with three
  // adverts to watch.
  return {first.carname, static_cast<int>(At(first.price, 0)), At(first.price, 1)};
}

// The column is a pointer to member, so one body serves all four upgrade look-ups and they treat
// levels alike.
template <class Column>
CarUpData GameDataGet::Upgrade(int carid, int level, Column column) {
  const auto rows = GetCarInfos(carid);
  // 9999999 is below 2^24, so the float holds it exactly and the cast to int loses nothing.
  if (rows.empty()) return {0, static_cast<int>(kUnobtainablePrice), 0};
  // Levels at or beyond the last row read the last row.
  const auto& row =
      rows[level >= 0 && level < static_cast<int>(rows.size()) ? level : rows.size() - 1];
  // With three rows, level 1 picks the second row, while levels 5 and -1 both pick the third.
  const auto& values = row.*column;
  return {static_cast<int>(At(values, 0)), static_cast<int>(At(values, 1)),
          static_cast<float>(At(values, 2))};
}

CarUpData GameDataGet::GetCarInfoSpeed(int carid, int level) {
  return Upgrade(carid, level, &racing::CarInfoConfigSheet::carMaxSpeed);
}
CarUpData GameDataGet::GetCarInfoAcc(int carid, int level) {
  return Upgrade(carid, level, &racing::CarInfoConfigSheet::carAcc);
}
CarUpData GameDataGet::GetCarInfoBrake(int carid, int level) {
  return Upgrade(carid, level, &racing::CarInfoConfigSheet::carBrake);
}
CarUpData GameDataGet::GetCarInfoNos(int carid, int level) {
  return Upgrade(carid, level, &racing::CarInfoConfigSheet::carNos);
}

MapData GameDataGet::GetMapInfoCoinOrDiaAndPrice(int mapid) {
  InitMapInfo();
  // The row position is the map id, and stored progress is keyed by that id, so reordering the
  // sheet would attach a player's unlocks to other maps.
  if (!mapInfoSet || mapid < 0 || mapid >= static_cast<int>(mapInfoSet->MapInfoConfigs.size())) {
    WarnOnce("The map sheet has no row for map " + std::to_string(mapid) +
             "; it stays locked and cannot be bought");
    return {"Map " + std::to_string(mapid), 0, kUnobtainablePrice};
  }
  const auto& row = mapInfoSet->MapInfoConfigs[mapid];
  return {row.scene_name, static_cast<int>(At(row.locktype, 0)), At(row.locktype, 1)};
}

}  // namespace car
