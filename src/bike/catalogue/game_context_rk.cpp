/*
 * Builds the catalogues at start-up and discards them between runs. The start-up component
 * prepares the gateway and then asks for the context, whose first Instance() call creates the
 * vehicle and map managers. Reset() drops the context together with the managers, so the next
 * request goes through the same construction again.
 */
#include "bike/catalogue/game_context_rk.h"

#include <memory>

#include "app/build_settings.h"
#include "app/gateway/game_interface.h"
#include "app/gateway/game_manager.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_imp.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/res_manager_rk.h"

namespace bike {

namespace {
std::unique_ptr<GameContextRk>& Slot() {
  static std::unique_ptr<GameContextRk> instance;
  return instance;
}
}  // namespace

GameContextRk& GameContextRk::Instance() {
  auto& instance = Slot();
  if (!instance) {
    // The slot is filled before Init() runs, so a nested Instance() call would find this object
    // instead of building a second one.
    instance.reset(new GameContextRk());
    instance->Init();
  }
  return *instance;
}

void GameContextRk::Reset() {
  // References to the context obtained earlier dangle from here on.
  Slot().reset();
  CarManagerRk::Reset();
  MapManagerRk::Reset();
  PlayerManagerRk::Reset();
  GameMgrRk::Reset();
  ResManagerRk::Reset();
}

void GameContextRk::Init() {
  // Vehicles first: their records load from the store before the maps write theirs.
  CarManagerRk::Instance();
  MapManagerRk::Instance();
}

void GameContextInitRk::OnCreated() {
  app::GameManager::SetPackage(app::build::kBikePackageName);
  app::GameInterface::SetInterface(std::make_unique<GameImp>());
  GameContextRk::Instance();
}

}  // namespace bike
