#pragma once
// The receiver of the Android side's messages. The SDK addresses it by the
// name of the object that carries it (build::kAndroidReceiverObject) and one
// of the method names below, each with one text.

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/java/message_channel.h"

namespace app {

class AndroidRecMsg : public platform::Component, public platform::java::MessageReceiver {
 public:
  static constexpr const char* AdmobFullOpened = "AdmobFullOpened";
  static constexpr const char* NotAdmobFull = "NotAdmobFull";
  static constexpr const char* AdmobReward = "AdmobReward";
  static constexpr const char* UnityAdsReward = "UnityAdsReward";
  static constexpr const char* ChartboostAdsReward = "ChartboostAdsReward";
  static constexpr const char* AdLoaded = "AdAdmobLoaded";
  static constexpr const char* NoAdLoaded = "NoAdmobAdLoaded";

  // Advert results: the interstitial closes, a reward pays out; anything else
  // (and null) is ignored.
  void ReceiveFromAndroid(const std::optional<std::string>& text);
  // Store results, each naming the product.
  void PayItemFromAndroid(const std::optional<std::string>& id);
  void PayedItemFromAndroid(const std::optional<std::string>& id);
  void OwnedItemFromAndroid(const std::optional<std::string>& id);

  bool OnJavaMessage(const std::string& method, const std::optional<std::string>& text) override;

  void OnCreated() override;
  // The last receiver of a run going takes the run's pending reward and
  // purchase continuations with it: an answer arriving later must not call
  // into the next run's objects.
  void OnDestroyed() override;

  // The case number of a ReceiveFromAndroid text, or -1 when it is not in the
  // table.
  static int DispatchCase(const std::string& text);
};

}  // namespace app
