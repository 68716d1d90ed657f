#pragma once
// The bike variant's answer to purchases and rewarded adverts. What a purchase
// grants is the continuation of the screen that asked for it; only purchases
// the store restores (Owed) are granted here.

#include <string>

#include "app/gateway/game_interface.h"

namespace bike {

class GameImp : public app::GameInterface {
 public:
  static constexpr int vipCar = 7;  // the vehicle that comes with the VIP club (SFZ)
  static constexpr char vipClub[] = "tm.vipclub";
  static constexpr char superGift[] = "tm.supergift";
  // A vehicle's purchase id is its display name in lower case.
  static constexpr char car0[] = "vespa";
  static constexpr char car1[] = "cbz";
  static constexpr char car2[] = "zx";
  static constexpr char car3[] = "frodx";
  static constexpr char car4[] = "kawasaki";
  static constexpr char car5[] = "atil";
  static constexpr char car6[] = "xlc";
  static constexpr char car7[] = "sfz";

  // Runs the pending reward continuation once; the item is not inspected.
  void Reward(const std::string& rewardItem) override;
  // Runs the pending purchase continuation once.
  void Pay(const std::string& payItem) override;
  void Payed(const std::string& payItem) override;
  // Restores an owned purchase without any message; unknown ids are ignored.
  void Owed(const std::string& owedItem) override;
};

}  // namespace bike
