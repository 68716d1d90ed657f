/*
 * Completes the adverts and purchases that GameContext started. The request kept on the context,
 * not the reward's name, decides what an advert pays, and without a live context both calls do
 * nothing.
 */
#include "car/catalogue/game_imp_pz.h"

#include "car/catalogue/game_context.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/player.h"
#include "car/race/game_controller.h"

namespace car {

void GameImpPz::Reward(const std::string&) {
  GameContext* context = GameContext::Live();
  if (!context) return;
  switch (context->adGetType) {
    case AdGetType::GetCoinInGrage:
      if (PlayerManager::Instance) PlayerManager::Instance->AddCoins(kFreeCoins);
      break;
    case AdGetType::GetLifeInGame:
      if (GameMgr::Instance)
        if (auto* race = GameMgr::Instance->GameController()) race->GetLife();
      break;
    default:
      // Cars and maps: the screen that asked grants through its action.
      break;
  }
  context->adGetType = AdGetType::None;
  if (IGetCoinsUpdate* screen = context->getCoinsUpdate) {
    const bool gone = context->getCoinsUpdateOwned && !context->getCoinsUpdateOwner.get();
    // The slots are emptied before the screen is told, so a new advert request made from inside
    // UpdateCoins is not wiped afterwards. The state of the owner has to be read first.
    context->getCoinsUpdate = nullptr;
    context->getCoinsUpdateOwner = nullptr;
    context->getCoinsUpdateOwned = false;
    if (!gone) screen->UpdateCoins(true);
  }
  app::RunAndClear(GameContext::OnRewardAdsCompleteAction);
}

void GameImpPz::Pay(const std::string& rewardItem) {
  if (GameContext* context = GameContext::Live()) context->GetDiaEvent(rewardItem);
}

}  // namespace car
