/*
 * Routes the Android side's messages into the game. OnJavaMessage picks the handler by method
 * name, and ReceiveFromAndroid picks the action by text through DispatchCase. Interstitial answers
 * go to GatewayEvents; rewards and store results go to the registered GameInterface, and are
 * logged and dropped when there is none.
 */
#include "app/gateway/android_rec_msg.h"

#include <unordered_map>

#include "app/gateway/game_interface.h"
#include "app/gateway/gateway_events.h"
#include "platform/log/log.h"

namespace app {

namespace {

GameInterface* Registered(const std::string& what) {
  auto* gi = GameInterface::gameInterface;
  if (!gi) platform::LogWarning(what + " arrived before a GameInterface was registered; dropped");
  return gi;
}

// A store message without a product id names nothing to grant.
bool HasId(const std::optional<std::string>& id, const char* method) {
  // Only null is refused; an empty text counts as an id and is passed on.
  if (id) return true;
  platform::LogWarning(std::string(method) + " with a null product id; ignored");
  return false;
}

// Receivers alive: tests and scenes may make more than one in a run.
int& LiveReceivers() {
  static int live = 0;
  return live;
}

}  // namespace

void AndroidRecMsg::OnCreated() {
  ++LiveReceivers();
}

void AndroidRecMsg::OnDestroyed() {
  // With two receivers alive, the first one destroyed leaves the pending actions alone and the
  // second clears them. Resetting to 0 keeps the count from going negative.
  if (--LiveReceivers() > 0) return;
  LiveReceivers() = 0;
  GameInterface::rewardAction = nullptr;
  GameInterface::payAction = nullptr;
}

// The numbers must agree with the switch in ReceiveFromAndroid. Matching is exact, and AdLoaded
// and NoAdLoaded are not in the table, so they give -1.
int AndroidRecMsg::DispatchCase(const std::string& text) {
  static const std::unordered_map<std::string, int> table = {
      {AdmobFullOpened, 0},     {NotAdmobFull, 1}, {AdmobReward, 2},           {UnityAdsReward, 3},
      {ChartboostAdsReward, 4}, {"Reward", 5},     {"FirstInterstitialAd", 6},
  };
  const auto it = table.find(text);
  return it == table.end() ? -1 : it->second;
}

void AndroidRecMsg::ReceiveFromAndroid(const std::optional<std::string>& text) {
  if (!text) return;
  switch (DispatchCase(*text)) {
    case 0:
      GatewayEvents::InterstitialAnswered()(true);
      break;
    case 1:
      GatewayEvents::InterstitialAnswered()(false);
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      // The message text itself becomes the reward item, which lets the four sources share one
      // branch.
      if (auto* gi = Registered(*text)) gi->Reward(*text);
      break;
    default:  // "FirstInterstitialAd" and unknown texts
      break;
  }
}

void AndroidRecMsg::PayItemFromAndroid(const std::optional<std::string>& id) {
  if (!HasId(id, "PayItemFromAndroid")) return;
  if (auto* gi = Registered("PayItemFromAndroid")) gi->Pay(*id);
}

void AndroidRecMsg::PayedItemFromAndroid(const std::optional<std::string>& id) {
  if (!HasId(id, "PayedItemFromAndroid")) return;
  if (auto* gi = Registered("PayedItemFromAndroid")) gi->Payed(*id);
}

void AndroidRecMsg::OwnedItemFromAndroid(const std::optional<std::string>& id) {
  if (!HasId(id, "OwnedItemFromAndroid")) return;
  if (auto* gi = Registered("OwnedItemFromAndroid")) gi->Owed(*id);
}

// True means that the method name was known, even if its handler then dropped the message.
bool AndroidRecMsg::OnJavaMessage(const std::string& method,
                                  const std::optional<std::string>& text) {
  if (method == "ReceiveFromAndroid") {
    ReceiveFromAndroid(text);
  } else if (method == "PayItemFromAndroid") {
    PayItemFromAndroid(text);
  } else if (method == "PayedItemFromAndroid") {
    PayedItemFromAndroid(text);
  } else if (method == "OwnedItemFromAndroid") {
    OwnedItemFromAndroid(text);
  } else {
    return false;
  }
  return true;
}

}  // namespace app
