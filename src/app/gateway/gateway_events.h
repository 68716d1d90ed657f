#pragma once
// What the gateway tells the advert side, which sits beside it in the
// services and fills these in for the whole process (ads/gateway_wiring.cpp):
// the gateway knows no advert class, and the adverts know the gateway.

#include "app/gateway/game_interface.h"
#include "platform/core/hook.h"

namespace platform {
class GameObject;
}

namespace app {

struct GatewayEvents {
  // The game hands the screen to another application (a store page, the
  // share sheet, the leaderboard...): the return is no reason for an advert.
  static platform::Hook<void()>& LeavingApplication();
  // A life-cycle moment asks for its interstitial, which hands on to the
  // action; with nobody listening the action runs at once.
  static platform::Hook<void(Action action, bool noAdRk)>& LifeCycleInterstitial();
  // The Android side's answer to an interstitial request: opened, or not shown.
  static platform::Hook<void(bool opened)>& InterstitialAnswered();
  // The object that receives the Android side's messages was created.
  static platform::Hook<void(platform::GameObject& servicesObject)>& ServicesObjectCreated();
};

}  // namespace app
