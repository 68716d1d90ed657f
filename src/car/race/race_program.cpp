/*
 * Converts race mode names to and from RaceMode and gathers the live race's figures into one JSON
 * object. RaceReport starts from the controller LiveRace returns, then follows it to the car and
 * the car's scene; traffic, clock and telemetry come from their own global sources.
 */
#include "car/race/race_program.h"

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "car/race/traffic.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "racing/race_modes.h"
#include "racing/telemetry.h"

namespace car {

std::optional<RaceMode> ParseRaceMode(std::string_view name) {
  return racing::ParseRaceMode<RaceMode>(name);
}

const char* RaceModeName(RaceMode mode) {
  return racing::RaceModeName(mode);
}

nlohmann::json RaceReport() {
  const GameController* race = LiveRace();
  const LineCarControl* car = race ? race->lineCarControl.get() : nullptr;
  // The nullptr becomes a JSON null, so callers must test for that before reading keys.
  if (!race || !car) return nullptr;
  nlohmann::json r;
  r["mode"] = RaceModeName(race->mode);
  const platform::Scene* scene = car->gameObject()->scene();
  // Reverses kFirstRaceScene + map: build index 4 gives map 2. Nothing clamps it, so a scene below
  // index 2 gives a negative number too.
  const int mapId = scene ? scene->buildIndex() - kFirstRaceScene : -1;
  r["mapId"] = mapId;
  r["map"] = scene ? scene->name() : std::string();
  r["started"] = race->start;
  r["speed"] = car->CurrentSpeed;
  r["gear"] = car->m_GearNum;
  r["distance"] = race->distance;
  r["score"] = static_cast<int>(race->score);
  r["overtakes"] = race->miss;
  r["combo"] = race->overtakeComboCount;
  r["bestCombo"] = race->bestCombo();
  r["timer"] = race->time;
  r["highSpeedTime"] = race->highSpeedAll;
  r["wrongSideTime"] = race->onErrorRoadAllTime;
  r["nitro"] = car->Fuel;
  r["crashed"] = race->crashed();
  r["timeOver"] = race->timeOver();
  r["trafficActive"] = PoolW::Instance ? PoolW::Instance->activeCount() : 0;
  r["gameTime"] = platform::Time::time();
  r["telemetry"] = racing::Telemetry::Report();  // [[seconds, km/h, score], ...]
  return r;
}

}  // namespace car
