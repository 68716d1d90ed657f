#include "app/gateway/gateway_events.h"

namespace app {

// Function-local, so that the advert side's wiring, made while the program
// loads, never meets a hook that is not constructed yet.
platform::Hook<void()>& GatewayEvents::LeavingApplication() {
  static platform::Hook<void()> hook;
  return hook;
}

platform::Hook<void(Action, bool)>& GatewayEvents::LifeCycleInterstitial() {
  static platform::Hook<void(Action, bool)> hook;
  return hook;
}

platform::Hook<void(bool)>& GatewayEvents::InterstitialAnswered() {
  static platform::Hook<void(bool)> hook;
  return hook;
}

platform::Hook<void(platform::GameObject&)>& GatewayEvents::ServicesObjectCreated() {
  static platform::Hook<void(platform::GameObject&)> hook;
  return hook;
}

}  // namespace app
