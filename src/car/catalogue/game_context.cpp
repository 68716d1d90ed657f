/*
 * Brings the car variant up: the first GameContext stays alive across scenes, builds the
 * singletons and installs the gateway handler, while a later copy destroys itself. Adverts and
 * purchases then run in two steps. A screen leaves its request and callback on the context, and
 * GameImpPz comes back for them when the advert or payment is done.
 */
#include "car/catalogue/game_context.h"

#include "ads/ads_manager.h"
#include "app/build_settings.h"
#include "app/gateway/game_manager.h"
#include "app/res_manager.h"
#include "car/catalogue/car.h"
#include "car/catalogue/game_data_get.h"
#include "car/catalogue/game_imp_pz.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "car/catalogue/set.h"
#include "car/catalogue/sound_manager.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/resources/prefab.h"

namespace car {

namespace {

// The singletons live for the run once made; a second start-up in one process
// (tests) replaces them.
struct RunSingletons {
  // At process exit the members go in reverse order, so the sheets go last. Assigning a fresh
  // struct, as the test reset does, clears them from the top instead.
  std::unique_ptr<GameDataGet> data;
  std::unique_ptr<CarManager> cars;
  std::unique_ptr<PlayerManager> players;
  std::unique_ptr<SetManager> settings;
  std::unique_ptr<MapManager> maps;
  std::unique_ptr<GameMgr> game;
  std::unique_ptr<app::ResManager> resources;
};

RunSingletons& Singletons() {
  static RunSingletons s;
  return s;
}

}  // namespace

// Without a material this does nothing, and BodyColor then reports opaque white.
void PlayShare::SetBodyMaterialColor(const platform::Color& c) {
  if (bodyMaterial) bodyMaterial->SetColor("_Color", c);
}

platform::Color PlayShare::BodyColor() const {
  return bodyMaterial ? bodyMaterial->GetColor("_Color") : platform::Color{1, 1, 1, 1};
}

platform::Color ModelBodyColor(int id) {
  if (const GameContext* context = GameContext::Live())
    if (const PlayShare* model = context->CarModel(id)) return model->BodyColor();
  return {1, 1, 1, 1};
}

// The component belongs to the model prefab itself, not to a car spawned from it.
PlayShare* GameContext::CarModel(int id) const {
  if (id < 0 || id >= static_cast<int>(carModels.size()) || !carModels[id]) return nullptr;
  return carModels[id]->root()->GetComponent<PlayShare>();
}

void GameContext::OnCreated() {
  // A duplicate has to leave before the set-up below, or it would replace the singletons that the
  // running game holds pointers to.
  if (GameContext* live = Live(); live && live != this) {
    platform::Destroy(gameObject());
    return;
  }
  platform::KeepAlive(gameObject());
  platform::Application::SetSleepTimeout(platform::Application::kNeverSleep);
  gameContext = this;

  app::GameManager::SetPackage(app::build::kCarPackageName);
  app::GameManager::SetTestMode(false);

  // On a second start-up each new object is constructed before the old one is deleted. The
  // managers' destructors clear Instance only while it is still their own, so the new pointer
  // survives.
  RunSingletons& s = Singletons();
  // Order matters: the cars read the sheets, the sound manager the settings.
  s.data = std::make_unique<GameDataGet>();
  s.cars = std::make_unique<CarManager>(static_cast<int>(carModels.size()));
  s.players = std::make_unique<PlayerManager>();
  s.settings = std::make_unique<SetManager>();
  s.maps = std::make_unique<MapManager>();
  // Needs the mapList just built; without a startMode each map keeps ModeType::One.
  if (startMode)
    for (Map& map : s.maps->mapList) map.type = *startMode;
  s.game = std::make_unique<GameMgr>();
  s.resources = std::make_unique<app::ResManager>();

  app::GameInterface::SetInterface(std::make_unique<GameImpPz>());
  gameObject()->GetOrAddComponent<SoundManager>()->Init();
}

void GameContext::OnDestroyed() {
  if (gameContext.get() == this) gameContext = nullptr;
}

// The request is stored before the advert is shown, so a reward that arrives at once already finds
// it.
void GameContext::WatchVedio(AdGetType agt, app::Action action, IGetCoinsUpdate* coinsUpdate) {
  adGetType = agt;
  if (action) OnRewardAdsCompleteAction = std::move(action);
  if (agt == AdGetType::GetCoinInGrage && coinsUpdate) {
    getCoinsUpdate = coinsUpdate;
    auto* owner = dynamic_cast<platform::Component*>(coinsUpdate);
    getCoinsUpdateOwner = owner;
    // The flag tells a screen that never had an owner from one whose owner is gone, since the Ref
    // is null in both cases.
    getCoinsUpdateOwned = owner != nullptr;
  }
  ads::AdsManager::ShowRewardAds(nullptr, -1);
}

void GameContext::DoIapPurchase(const std::string& pid, app::Action action) {
  purchaseAction = std::move(action);
  app::GameManager::OpenPay(pid, nullptr, true);
}

void GameContext::GetDiaEvent(const std::string& str) {
  if (str == "special.offer") {
    if (CarManager::Instance) CarManager::Instance->UnLockedAllCar();
    if (PlayerManager::Instance) PlayerManager::Instance->SetBigGift(true);
    // Counted after the unlock above, so the cars just granted count towards the tiers.
    Player::EarnOwnedCarTiers(CarManager::Instance ? CarManager::Instance->UnLockedCarNum() : 0);
  } else if (str == "remove.ads") {
    if (PlayerManager::Instance) PlayerManager::Instance->SetRemoveAds(true);
  }
  // Runs after the grants, so a screen that redraws in its callback sees the new ownership.
  app::RunAndClear(purchaseAction);
}

void LoadLevelUnDestroy::OnCreated() {
  if (Instance.get()) {
    platform::Destroy(gameObject());
    return;
  }
  Instance = gameObject();
  platform::KeepAlive(gameObject());
}

void ResetCarStartUpForTests() {
  GameContext::gameContext = nullptr;
  GameContext::OnRewardAdsCompleteAction = nullptr;
  Singletons() = RunSingletons{};
  LoadLevelUnDestroy::Instance = nullptr;
  // The sound manager is a component on the start-up object, not a member of RunSingletons, so its
  // pointer is cleared separately.
  SoundManager::Instance = nullptr;
}

}  // namespace car
