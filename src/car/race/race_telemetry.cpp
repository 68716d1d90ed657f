/*
 * Attaches a sampler to the host and gives it four callbacks, which look the live race up again at
 * every call, so none holds a controller pointer, and which answer 0 or false when there is no
 * race.
 */
#include "car/race/race_telemetry.h"

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "car/race/race_context.h"
#include "platform/core/game_object.h"
#include "racing/telemetry.h"

namespace car {

void AddRaceTelemetry(platform::GameObject* host) {
  auto* sampler = host->AddComponent<racing::Telemetry>();
  sampler->running = [] {
    const GameController* race = LiveRace();
    // The race context, not the controller, knows when the race has ended.
    return race && race->start && !CarRace().over && race->lineCarControl;
  };
  // The car is tested apart from the race, as its reference can be empty.
  sampler->speed = [] {
    const GameController* race = LiveRace();
    return race && race->lineCarControl ? race->lineCarControl->CurrentSpeed : 0.0f;
  };
  sampler->score = [] {
    const GameController* race = LiveRace();
    return race ? race->score : 0.0f;
  };
  sampler->crashed = [] {
    const GameController* race = LiveRace();
    return race && race->crashed();
  };
}

}  // namespace car
