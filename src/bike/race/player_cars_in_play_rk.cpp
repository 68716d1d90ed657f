/*
 * Builds the player's vehicle from a template chosen by the game type and current car, and holds
 * the reference that other race code reads. NewInstance replaces the holder; Init then looks for a
 * vehicle already in the scene, picks a start position and instantiates the template. The enable
 * and disable calls switch the vehicle's controller, sound and animation together.
 */
#include "bike/race/player_cars_in_play_rk.h"

#include <memory>

#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_vehicle_probe.h"
#include "bike/catalogue/res_manager_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/autopilot.h"
#include "bike/race/car_controller_line_anim_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/desktop_driver.h"
#include "bike/race/race_program.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/vehicle_sound_rk.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/resources/prefab.h"

namespace bike {

namespace {

std::unique_ptr<PlayerCarsInPlayRk>& Slot() {
  static std::unique_ptr<PlayerCarsInPlayRk> instance;
  return instance;
}

// The steering sensitivity follows the race vehicle's speed.
void InstallVehicleProbe() {
  // Installed once per process. The probe calls Instance() each time it runs, so it follows a
  // replaced holder.
  static bool installed = false;
  if (installed) return;
  installed = true;
  SetPlayerVehicleProbe([]() -> std::optional<PlayerVehicleMotion> {
    const CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
    if (!car) return std::nullopt;
    return PlayerVehicleMotion{car->maxSpeedXs, car->speed};
  });
}

}  // namespace

PlayerCarsInPlayRk& PlayerCarsInPlayRk::Instance() {
  if (!Slot()) Slot() = std::make_unique<PlayerCarsInPlayRk>();
  return *Slot();
}

// Assigning the slot destroys the previous holder, so a reference kept from an earlier Instance()
// call dangles; copy playerCar rather than keep the holder.
PlayerCarsInPlayRk& PlayerCarsInPlayRk::NewInstance() {
  Slot() = std::make_unique<PlayerCarsInPlayRk>();
  return *Slot();
}

void PlayerCarsInPlayRk::Init(bool bAuto) {
  InstallVehicleProbe();
  // A vehicle found in the scene stays the player's car if Init returns early for want of a road
  // or template.
  playerCar = platform::FindObjectOfType<CarControllerLineRk>();

  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!road || !road->playerPos) {
    platform::LogError("Race scene has no road with a start point; no vehicle placed");
    return;
  }
  const platform::Transform& start = road->playerPos->transform();
  const platform::Vec3 p = start.position();
  float x = p.x;
  if (!bAuto) {
    const int n = road->laneCount();
    // Three markers is the fewest that leaves a lane between the outer two.
    if (n >= 3) {
      // The outermost lanes run along the walls: a race never starts there.
      x = road->LaneX(platform::Random::Range(1, n - 1));
    } else {
      platform::LogError(
          "Race road has fewer than three lane markers; starting at the start point");
    }
  }

  std::string path;
  switch (GameMgrRk::gameType) {
    case GameTypeRk::Car:
    case GameTypeRk::spee:
      path = ResourcePathRk::PlayerVehicle(GameMgrRk::gameType,
                                           CarManagerRk::Instance().CurrentCar()->id);
      break;
    // Other game types create no vehicle; one found in the scene only gets the driving flag.
    default:
      if (playerCar) playerCar->isAutoDriving = bAuto;
      return;
  }
  auto prefab = ResManagerRk::Instance().Load<platform::Prefab>(path);
  if (!prefab) {
    platform::LogError("No vehicle template " + path);
    return;
  }
  platform::GameObject* go = platform::Instantiate(*prefab, {x, p.y, p.z}, start.rotation());
  playerCar = go->GetComponent<CarControllerLineRk>();
  if (!playerCar) {
    platform::LogError("Vehicle template " + path + " has no CarControllerLineRk");
    return;
  }
  playerCar->isAutoDriving = bAuto;
  if (!bAuto) {
    // Only a race vehicle gets input components. The autopilot joins here if its flag is already
    // on; EnableAutopilot handles a vehicle that already exists.
    go->AddComponent<DesktopDriverRk>();
    if (AutopilotEnabled()) go->AddComponent<AutopilotRk>();
  }
}

void PlayerCarsInPlayRk::SetComponentsEnabled(bool enabled) {
  CarControllerLineRk* car = playerCar.get();
  if (!car) return;
  car->SetEnabled(enabled);
  if (auto* sound = car->gameObject()->GetComponent<VehicleSoundRk>()) sound->SetEnabled(enabled);
  if (auto* anim = car->gameObject()->GetComponent<CarControllerLineAnimRk>())
    anim->SetEnabled(enabled);
}

void PlayerCarsInPlayRk::DisablePlayerCars() {
  SetComponentsEnabled(false);
}
void PlayerCarsInPlayRk::EnablePlayerCars() {
  SetComponentsEnabled(true);
}

}  // namespace bike
