/*
 * Loads one map's progress from the preferences and writes changes back, each value under a key
 * that includes the map's id.
 */
#include "bike/catalogue/map_rk.h"

#include "app/player_prefs.h"
#include "racing/persisted_field.h"

namespace bike {

using app::PlayerPrefs;

// For map 2 the lock key is "MAP_BOOL_LOCKED2". Changing the id later would point the record at
// another map's values.
std::string MapRk::Key(const char* prefix) const {
  return std::string(kKeySpace) + prefix + std::to_string(id);
}

void MapRk::Init() {
  // A map with nothing stored loads as locked, with both numbers at zero.
  locked = PlayerPrefs::GetBool(Key(BOOL_LOCKED), true);
  adNum = PlayerPrefs::GetInt(Key(INT_AD_NUM), 0);
  highScore = PlayerPrefs::GetInt(Key(INT_HIGHCORE), 0);
}

void MapRk::SetLocked(bool value) {
  racing::WriteThrough(locked, Key(BOOL_LOCKED), value);
}

void MapRk::SetAdNum(int value) {
  racing::WriteThrough(adNum, Key(INT_AD_NUM), value);
}

void MapRk::SetHighScore(int value) {
  racing::WriteThrough(highScore, Key(INT_HIGHCORE), value);
}

}  // namespace bike
