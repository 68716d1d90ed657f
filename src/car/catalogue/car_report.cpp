/*
 * Gathers a JSON snapshot from the active scene and the player, car, map and settings singletons,
 * changing none of them. Each block is guarded by its singleton's pointer, so a call outside a
 * running game still returns a report, just without those keys. A reader must take a missing key
 * as "not available", not as zero.
 */
#include "car/catalogue/car_report.h"

#include "car/catalogue/car.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "car/catalogue/set.h"
#include "platform/scene/scene.h"

namespace car {

nlohmann::json CarReport() {
  nlohmann::json report;
  const auto* scene = platform::SceneManager::GetActiveScene();
  report["activeScene"] = scene ? scene->name() : "";
  if (const PlayerManager* pm = PlayerManager::Instance) {
    const Player& p = pm->player;
    report["profile"] = {
        {"coins", p.coins},
        {"bestScores", {{"One", p.score0}, {"Two", p.score1}, {"Timer", p.score2}}},
        {"launchCount", p.openApplicationNum},
        {"playGameNum", p.playGameNum},
        {"dailyGiftOffered", pm->showOpenGift},
        {"removeAds", p.removeAds},
        {"bigGift", p.bigGift},
    };
    int earned = 0;
    // B reads static flags that the Player constructor loads, so the count belongs inside the
    // block that has a live PlayerManager.
    for (int i = 0; i < kTierCount; ++i) earned += Player::B(static_cast<Tier>(i)) ? 1 : 0;
    report["profile"]["achievementTiers"] = earned;
  }
  if (const CarManager* cm = CarManager::Instance) {
    report["cars"] = static_cast<int>(cm->cars.size());
    report["ownedCars"] = cm->UnLockedCarNum();
    if (cm->currentCar) report["currentCar"] = cm->currentCar->CarnName;
  }
  if (const MapManager* mm = MapManager::Instance; mm && mm->currentMap) {
    report["currentMap"] = mm->currentMap->MapName;
    report["mode"] = ModeTypeName(mm->currentMap->type);
  }
  if (const SetManager* sm = SetManager::Instance) report["mute"] = sm->set.mute;
  return report;
}

}  // namespace car
