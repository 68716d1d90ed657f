/*
 * Connects the race to the shared telemetry: the sampler on the host reads the rider's state
 * through small callbacks, and the results panel later has its plot filled from the live race.
 */
#include "bike/screens/race_telemetry.h"

#include "bike/race/car_controller_line_rk.h"
#include "bike/race/game_update_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/screens/base_panel.h"
#include "platform/core/game_object.h"
#include "racing/race_plot.h"
#include "racing/telemetry.h"
#include "ui/telemetry_plot.h"

namespace bike {

namespace {
const CarControllerLineRk* Rider() {
  return PlayerCarsInPlayRk::Instance().playerCar.get();
}
}  // namespace

void AddRaceTelemetry(platform::GameObject* host) {
  auto* sampler = host->AddComponent<racing::Telemetry>();
  // From the start signal until the crash.
  sampler->running = [] {
    const CarControllerLineRk* car = Rider();
    return car && !car->isDestroyed && GameUpdateRk::Instance && GameUpdateRk::Instance->started();
  };
  // The rider is looked up at each call instead of being captured, so the host can be set up
  // before a vehicle exists; until then the value is 0.
  sampler->speed = [] { return Rider() ? Rider()->speed : 0.0f; };
  sampler->score = [] { return Rider() ? Rider()->score : 0.0f; };
  sampler->crashed = [] { return Rider() && Rider()->isDestroyed; };
}

void ShowRaceTelemetry(const ScreenPanelBase& panel) {
  platform::GameObject* go = panel.Obj("plotRace");
  auto* plot = go ? go->GetComponent<ui::TelemetryPlot>() : nullptr;
  // A panel without the plot object or its component is left as it is.
  if (!plot) return;
  racing::ShowLiveRace(*plot);
}

}  // namespace bike
