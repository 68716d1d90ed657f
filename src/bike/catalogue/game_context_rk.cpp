#include "bike/catalogue/game_context_rk.h"

#include <memory>

#include "app/build_settings.h"
#include "app/gateway/game_interface.h"
#include "app/gateway/game_manager.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_imp.h"
#include "bike/catalogue/map_manager_rk.h"

namespace bike {

GameContextRk& GameContextRk::Instance() {
  static GameContextRk* instance = [] {
    auto* created = new GameContextRk();  // lives for the process
    created->Init();
    return created;
  }();
  return *instance;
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
