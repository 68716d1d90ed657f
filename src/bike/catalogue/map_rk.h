#pragma once
// One map and the progress stored for it. Every map is unlocked at every start.
//
// Map keys live in their own "MAP_" key space: the bare prefixes below are the
// vehicles' keys too ("BOOL_LOCKED" + 1 is vehicle 1's lock), and unlocking the
// maps at start would otherwise mark vehicles 0 to 3 as owned.

#include <array>
#include <cstdint>
#include <string>

namespace bike {

class MapRk {
 public:
  static constexpr char BOOL_LOCKED[] = "BOOL_LOCKED";
  static constexpr char INT_HIGHCORE[] = "INT_HIGHCORE";
  static constexpr char INT_AD_NUM[] = "INT_AD_NUM";
  static constexpr char kKeySpace[] = "MAP_";

  // How the map's price is paid: price[0] is one of these, price[1] the amount.
  static constexpr float kLockCoins = 0;
  static constexpr float kLockAdverts = 1;
  static constexpr float kLockMoney = 2;

  // "MAP_" + prefix + id.
  std::string Key(const char* prefix) const;

  void Init();

  // Setters store the field and write its key without flushing.
  bool Locked() const { return locked; }
  void SetLocked(bool value);
  int AdNum() const { return adNum; }
  void SetAdNum(int value);
  int HighScore() const { return highScore; }
  void SetHighScore(int value);

  std::int32_t id = 0;  // also selects the race scene: build index 2 + id
  std::array<float, 2> price = {kLockAdverts, 100};
  std::string mapName;
  bool locked = true;
  std::int32_t adNum = 0;
  std::int32_t highScore = 0;
};

}  // namespace bike
