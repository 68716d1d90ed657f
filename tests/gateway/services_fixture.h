#pragma once
// A headless world with the device services in it: the virtual clock, a
// preference store in memory, the receiver object (AndroidRecMsg + Ads), a
// recording reward-and-purchase handler, and captured log lines.
// Shared by the gateway, advert, bridge and JNI tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ads.h"
#include "app/gateway/device_services.h"
#include "app/gateway/game_interface.h"
#include "app/gateway/game_manager.h"
#include "app/gateway/screen_log.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/java/java_bridge.h"
#include "platform/java/message_channel.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"

namespace redline_test {

// Records every call and, like the bike handler, runs and clears the pending
// continuations.
class RecordingGame : public app::GameInterface {
 public:
  std::vector<std::string> calls;
  void Reward(const std::string& item) override {
    calls.push_back("Reward(" + item + ")");
    app::RunAndClear(rewardAction);
  }
  void Pay(const std::string& id) override {
    calls.push_back("Pay(" + id + ")");
    app::RunAndClear(payAction);
  }
  void Payed(const std::string& id) override { calls.push_back("Payed(" + id + ")"); }
  void Owed(const std::string& id) override { calls.push_back("Owed(" + id + ")"); }
};

class ServicesWorld {
 public:
  std::vector<std::string> log;        // debug log lines
  std::vector<std::string> screenLog;  // on-screen log lines
  std::vector<std::string> opened;     // addresses handed to the URL opener
  RecordingGame game;
  platform::GameObject* services = nullptr;

  ServicesWorld() {
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    platform::Prefs::OpenMemory();
    platform::SetLogCapture(
        [this](platform::LogLevel, const std::string& line) { log.push_back(line); });
    app::SetScreenLogSink([this](const std::string& line) { screenLog.push_back(line); });
    platform::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    app::GameInterface::SetInterface(&game);
  }
  ~ServicesWorld() {
    // The world goes before the process's other statics do.
    platform::Engine::Shutdown();
    // The simulator draws through an overlay registry that is itself a static:
    // left installed, it could outlive that registry at the process's exit.
    platform::java::Java::Uninstall();
    // Bypass and the promotion switch are a test's own choices: the next
    // world starts without them.
    app::GameManager::SetTestMode(false);
    ads::Ads::bShowRkAd = true;
    app::GameInterface::SetInterface(static_cast<app::GameInterface*>(nullptr));
    platform::SetLogCapture(nullptr);
    app::SetScreenLogSink(nullptr);
  }

  // The simulator with a policy, drawing nothing.
  platform::java::DeviceSimulator* InstallSimulator(
      platform::java::ServicesPolicy policy = platform::java::ServicesPolicy::Grant,
      bool inConsentArea = false) {
    app::DeviceServicesChoice choice;
    choice.policy = platform::java::ServicesPolicyName(policy);
    choice.inConsentArea = inConsentArea;
    choice.drawOverlays = false;
    EXPECT_EQ(app::InstallDeviceServices(choice), "");
    return platform::java::Simulator();
  }

  // The receiver object, started (Ads takes its entitlement when it starts).
  void CreateServices() {
    services = app::CreateServicesObject();
    platform::Engine::Get().RunFrames(1);
  }

  bool Logged(const std::string& line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  bool ScreenLogged(const std::string& line) const {
    return std::find(screenLog.begin(), screenLog.end(), line) != screenLog.end();
  }
  int LoggedContaining(const std::string& part) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }
};

// Posts a message the way the Android side does; it arrives with the next frame.
inline void SendFromAndroid(const std::string& method, std::optional<std::string> text) {
  platform::java::MessageChannel::Get().Post({"AndroidRecMsg", method, std::move(text)});
}

}  // namespace redline_test
