/*
 * Serves the program's requests about the bike race: turns mode names into modes and back, sets
 * the mode, switches the autopilot and gathers the race's figures as JSON. The autopilot choice
 * sits in one process-wide flag, apart from any vehicle. EnableAutopilot and RaceReport both start
 * from the current player vehicle; without one, the first only stores the flag and the second
 * returns null.
 */
#include "bike/race/race_program.h"

#include "bike/catalogue/game_data_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/autopilot.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/game_over_rk.h"
#include "bike/race/game_update_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "racing/race_modes.h"
#include "racing/telemetry.h"

namespace bike {

namespace {
bool& AutopilotFlag() {
  static bool enabled = false;
  return enabled;
}
}  // namespace

std::optional<GameModeRk> ParseRaceMode(std::string_view name) {
  return racing::ParseRaceMode<GameModeRk>(name);
}

const char* RaceModeName(GameModeRk mode) {
  return racing::RaceModeName(mode);
}

void SetRaceMode(GameModeRk mode) {
  GameMgrRk::Instance().game.gameMode = mode;
}

void EnableAutopilot(bool enabled) {
  AutopilotFlag() = enabled;
  // The flag is already stored here, so the choice holds even when there is no vehicle to change.
  CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
  if (!car || car->isAutoDriving) return;
  platform::GameObject* go = car->gameObject();
  if (enabled) {
    // Enabling twice reuses the pilot already on the vehicle.
    go->GetOrAddComponent<AutopilotRk>();
  } else if (auto* pilot = go->GetComponent<AutopilotRk>()) {
    pilot->SetEnabled(false);
    platform::Destroy(pilot);
  }
}

bool AutopilotEnabled() {
  return AutopilotFlag();
}

nlohmann::json RaceReport() {
  const CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
  if (!car) return nullptr;
  nlohmann::json race;
  // Until the vehicle's game is set, the manager's mode is reported instead of its own.
  race["mode"] = RaceModeName(car->game ? car->gameMode : GameMgrRk::Instance().game.gameMode);
  const platform::Scene* scene = car->gameObject()->scene();
  // Build index 5 gives map 3; index 0 gives -2 and no scene gives -1. Ids outside the table fall
  // back to the scene's name or an empty string, so mapName is never read out of range.
  const int mapId = scene ? scene->buildIndex() - 2 : -1;
  race["mapId"] = mapId;
  race["map"] = (mapId >= 0 && mapId < GameDataRk::kMapCount)
                    ? std::string(GameDataRk::mapName[static_cast<size_t>(mapId)])
                    : (scene ? scene->name() : std::string());
  race["started"] = GameUpdateRk::Instance && GameUpdateRk::Instance->started();
  race["speed"] = car->speed;
  race["gear"] = car->gear;
  race["distance"] = car->Distance();
  race["score"] = car->score;
  race["nearMiss"] = car->nearMiss;
  race["overtakeCount"] = car->overtakeCount;
  race["highSpeedRunTime"] = car->highSpeedRunTime;
  race["errorRoadRunTime"] = car->errorRoadRunTime;
  race["timer"] = car->gameModeTimerRunTime;
  race["nitro"] = car->fuelSpeedUpAccTime;
  race["isDestroyed"] = car->isDestroyed;
  race["crashes"] = car->crashCount();
  race["trafficAlive"] = AiCarsInPlayRk::Instance().aiCars.size();
  race["trafficSpawned"] = AiCarsInPlayRk::Instance().spawnedCount();
  race["gameTime"] = platform::Time::time();
  race["telemetry"] = racing::Telemetry::Report();  // [[seconds, km/h, score], ...]
  // Without a GameOverRk both keys are absent, not zero.
  if (const auto* over = platform::FindObjectOfType<GameOverRk>()) {
    race["brokenShown"] = over->brokenShown();
    race["continueShown"] = over->continueShown();
  }
  return race;
}

}  // namespace bike
