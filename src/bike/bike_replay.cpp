#include "bike/bike_replay.h"

#include <optional>

#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_data_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/over_panel.h"

namespace bike {

namespace {
// The race scenes follow the title (0) and the menus (1), one per map.
constexpr int kFirstRaceScene = 2;
// Flag bits of a race's set-up.
constexpr int kCountdownDone = 1;  // a race after the process's first skips its countdown
// The camera the race began with, which the race reads as it rides (the
// first replays did not note it: theirs is the player's own).
constexpr int kCameraNoted = 2;
constexpr int kCameraBack = 4;

// The player's own camera choice while a watched replay lays the recorded one
// over it (the recorded presses store theirs as they come).
std::optional<CameraCarRk>& StoredCamera() {
  static std::optional<CameraCarRk> camera;
  return camera;
}
}  // namespace

racing::replay::RaceHooks BikeReplayHooks() {
  racing::replay::RaceHooks h;
  h.isRaceScene = [](int index) {
    return index >= kFirstRaceScene && index < kFirstRaceScene + GameDataRk::kMapCount;
  };
  h.describe = [](int index) {
    racing::replay::RaceSetup s;
    s.map = index - kFirstRaceScene;
    s.mode = RaceModeName(GameMgrRk::Instance().game.gameMode);
    const CarRk* car = CarManagerRk::Instance().CurrentCar();
    s.vehicle = car->id;
    s.levels = {car->SpeedLevel(), car->BrakeLevel(), car->FuelLevel(), car->AccLevel()};
    s.flags = (PlayGameManagerRk::isGameStarted ? kCountdownDone : 0) | kCameraNoted |
              (GameMgrRk::Instance().game.CameraCar() == CameraCarRk::Back ? kCameraBack : 0);
    return s;
  };
  h.prepare = [](const racing::replay::RaceSetup& s) {
    const auto mode = ParseRaceMode(s.mode);
    auto& cars = CarManagerRk::Instance();
    if (!mode || s.map < 0 || s.map >= GameDataRk::kMapCount ||
        s.vehicle >= static_cast<int>(cars.cars.size()))
      return -1;
    SetRaceMode(*mode);
    MapManagerRk::Instance().SetCurMap(s.map);
    if (s.vehicle < 0) {  // a challenge: the player's own bike, on a map they have
      const auto& maps = MapManagerRk::Instance().maps;
      if (s.map < static_cast<int>(maps.size()) && maps[static_cast<std::size_t>(s.map)].Locked())
        return racing::replay::kMapLocked;
      return kFirstRaceScene + s.map;
    }
    CarRk& car = cars.cars[static_cast<std::size_t>(s.vehicle)];
    cars.SetCurrentCar(&car);
    if (s.levels.size() == 4) {
      car.SetSpeedLevel(s.levels[0]);
      car.SetBrakeLevel(s.levels[1]);
      car.SetFuelLevel(s.levels[2]);
      car.SetAccLevel(s.levels[3]);
    }
    PlayGameManagerRk::isGameStarted = (s.flags & kCountdownDone) != 0;
    if (s.flags & kCameraNoted) {
      GamesRk& game = GameMgrRk::Instance().game;
      if (!StoredCamera()) StoredCamera() = game.CameraCar();
      game.SetCameraCar((s.flags & kCameraBack) ? CameraCarRk::Back : CameraCarRk::Inside);
    }
    return kFirstRaceScene + s.map;
  };
  h.release = [] {
    if (StoredCamera()) GameMgrRk::Instance().game.SetCameraCar(*StoredCamera());
    StoredCamera().reset();
  };
  h.switchView = [] {
    if (CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get())
      car->SwitchView();
  };
  h.view = [] {
    const CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
    return car ? static_cast<int>(car->ViewCamera()) : -1;
  };
  h.finished = [] {
    return OverPanel::Instance && OverPanel::Instance->stage() == OverPanel::Stage::Results;
  };
  h.score = [] {
    const CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
    return car ? static_cast<double>(car->score) : 0.0;
  };
  h.vehicle = []() -> platform::GameObject* {
    CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
    return car ? car->gameObject() : nullptr;
  };
  h.distance = [] {
    const CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
    return car ? static_cast<double>(car->Distance()) : 0.0;
  };
  return h;
}

}  // namespace bike
