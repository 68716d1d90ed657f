#pragma once
// The advert test scene's component: registers a reward-and-purchase handler,
// poses as the promoted application, and offers an interstitial and a
// rewarded video on two buttons.

#include <functional>
#include <memory>

#include "app/gateway/game_interface.h"
#include "platform/core/component.h"

namespace ads {

class AdsTest : public platform::Component {
 public:
  // Makes the handler to register (the bike variant's GameImp); the program
  // sets it, since this layer does not know the variants. Without it the base
  // handler is registered.
  static inline std::function<std::unique_ptr<app::GameInterface>()> makeInterface;

  void OnCreated() override;
  void FullAdsBtn();
  void RewardAdsBtn();
};

}  // namespace ads
