/*
 * Checks a price against one balance of the shared player profile and deducts it in the same call,
 * so a caller need only act on the result.
 */
#include "bike/catalogue/shop_rk.h"

#include "app/saturating.h"
#include "bike/catalogue/catalogue_notices.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/string_rk.h"

namespace bike {

bool ShopRk::CostCoinOrDiamond(std::int32_t value, int priceState) {
  PlayerRk& player = PlayerManagerRk::Instance().player;
  if (priceState == 0) {
    if (player.Coins() < value) {
      PostNotice(platform::TrRuntime(StringRk::NotEnoughCoins));
      return false;
    }
    // The check above keeps the difference at zero or more: 500 coins cover 500 and leave 0.
    player.SetCoins(app::SaturatingSub(player.Coins(), value));
    return true;
  }
  if (player.Diamond() < value) {
    PostNotice(platform::TrRuntime(StringRk::NotEnoughDiamond));
    return false;
  }
  player.SetDiamond(app::SaturatingSub(player.Diamond(), value));
  return true;
}

}  // namespace bike
