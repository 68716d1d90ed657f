#pragma once
// The race screens open screens that come with the garage, menu and offer
// screens (loading wait, mode and settings screens, the rate prompt, the
// vehicle offer). Those screens register themselves here when their scene
// holds them; an empty link does nothing, and the sounds stay silent until the
// race audio installs them.

#include <functional>

namespace bike {

struct ScreenLinks {
  static inline std::function<void()> showLoadWaitPanel;
  static inline std::function<void()> showModePanel;
  static inline std::function<void()> showSetPanel;
  static inline std::function<void()> showRatePanel;
  // The vehicle offer: an offered vehicle id or -1, and its screen.
  static inline std::function<int()> randowCar;
  static inline std::function<void()> showShopCarPanel;
  // The continue offer's clock.
  static inline std::function<void()> playLockTickingAudio;
  static inline std::function<void()> stopLockTickingAudio;

  static void Run(const std::function<void()>& link) {
    if (link) link();
  }
};

}  // namespace bike
