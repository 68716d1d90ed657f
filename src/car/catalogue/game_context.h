#pragma once
// Start-up of the car variant. GameContext sits on the first scene's start-up
// object, survives every scene load, creates the variant's singletons in a
// fixed order and is where screens ask for rewarded adverts and purchases.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/gateway/game_interface.h"
#include "car/catalogue/enums.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Material;
class Prefab;
}  // namespace platform

namespace car {

// Screens that show the coin balance.
class IGetCoinsUpdate {
 public:
  virtual ~IGetCoinsUpdate() = default;
  virtual void UpdateCoins(bool showParticel) = 0;
};

// On every car model: the material of the body's paint.
class PlayShare : public platform::Component {
 public:
  std::shared_ptr<platform::Material> bodyMaterial;
  void SetBodyMaterialColor(const platform::Color& c);
  platform::Color BodyColor() const;
};

class GameContext : public platform::Component {
 public:
  static inline platform::Ref<GameContext> gameContext;
  static GameContext* Live() { return gameContext.get(); }

  // Scene-configured: the car models (index = car id) and the traffic models.
  std::vector<std::shared_ptr<platform::Prefab>> carModels;
  std::vector<std::shared_ptr<platform::Prefab>> ais;

  AdGetType adGetType = AdGetType::None;
  static inline app::Action OnRewardAdsCompleteAction;
  IGetCoinsUpdate* getCoinsUpdate = nullptr;
  // When the screen that asked is a component, the payout checks it still
  // exists: the player may have left the garage while the advert ran.
  platform::Ref<platform::Component> getCoinsUpdateOwner;
  bool getCoinsUpdateOwned = false;
  app::Action purchaseAction;

  // The race mode asked for on the command line, given to every map.
  static inline std::optional<ModeType> startMode;

  void OnCreated() override;
  void OnDestroyed() override;

  void WatchVedio(AdGetType agt, app::Action action, IGetCoinsUpdate* coinsUpdate);
  void DoIapPurchase(const std::string& pid, app::Action action);
  void GetDiaEvent(const std::string& str);

  // The PlayShare on the root of car model id, or null.
  PlayShare* CarModel(int id) const;
};

// Keeps one object across scene loads; a later copy of it destroys itself.
class LoadLevelUnDestroy : public platform::Component {
 public:
  static inline platform::Ref<platform::GameObject> Instance;
  void OnCreated() override;
};

// Drops the run's singletons (tests start each case from nothing).
void ResetCarStartUpForTests();

}  // namespace car
