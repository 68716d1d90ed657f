#pragma once
// The car variant's reward-and-purchase handler: pays out the rewarded advert
// the start-up is waiting for, and grants completed purchases.

#include "app/gateway/game_interface.h"

namespace car {

class GameImpPz : public app::GameInterface {
 public:
  void Reward(const std::string& rewardItem) override;
  void Pay(const std::string& rewardItem) override;

  static constexpr int kFreeCoins = 3000;
};

}  // namespace car
