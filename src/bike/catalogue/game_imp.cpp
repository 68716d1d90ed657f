/*
 * Answers the gateway's purchase and reward calls. Rewards and new purchases run whatever
 * continuation is pending, while restored purchases are matched by id and granted directly through
 * the profile, the adverts manager and the vehicle catalogue.
 */
#include "bike/catalogue/game_imp.h"

#include <array>

#include "ads/ads_manager.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/player_manager_rk.h"

namespace bike {

void GameImp::Reward(const std::string& /*rewardItem*/) {
  app::RunAndClear(rewardAction);
}

void GameImp::Pay(const std::string& /*payItem*/) {
  app::RunAndClear(payAction);
}

void GameImp::Payed(const std::string& payItem) {
  Pay(payItem);
}

void GameImp::Owed(const std::string& owedItem) {
  // The club is more than a flag: it also turns adverts off and unlocks vehicle 7.
  if (owedItem == vipClub) {
    PlayerManagerRk::Instance().player.SetIsVipClub(true);
    ads::AdsManager::SetRemoveAds(true);
    CarManagerRk::Instance().UnLockCar(vipCar);
    return;
  }
  if (owedItem == superGift) {
    PlayerManagerRk::Instance().player.SetIsGetedSuperGift(true);
    ads::AdsManager::SetRemoveAds(true);
    CarManagerRk::Instance().UnLockAllCars();
    return;
  }
  static constexpr std::array<const char*, 8> kCarIds = {car0, car1, car2, car3,
                                                         car4, car5, car6, car7};
  // The position in the table is the vehicle id, so the order matters: "zx" matches at index 2 and
  // unlocks vehicle 2.
  for (size_t id = 0; id < kCarIds.size(); ++id) {
    if (owedItem == kCarIds[id]) {
      CarManagerRk::Instance().UnLockCar(static_cast<int>(id));
      return;
    }
  }
}

}  // namespace bike
