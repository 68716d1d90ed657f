#pragma once
// The race screens open screens that come with the garage, menu and offer
// screens (loading wait, mode and settings screens, the rate prompt, the
// vehicle offer). Those screens register themselves here when their scene
// holds them; an empty link does nothing, and the sounds stay silent until the
// race audio installs them.

#include "platform/core/hook.h"

namespace bike {

struct ScreenLinks {
  static inline platform::Hook<void()> showLoadWaitPanel;
  static inline platform::Hook<void()> showModePanel;
  static inline platform::Hook<void()> showSetPanel;
  static inline platform::Hook<void()> showRatePanel;
  // The vehicle offer: an offered vehicle id or -1, and its screen.
  static inline platform::Hook<int()> randowCar;
  static inline platform::Hook<void()> showShopCarPanel;
  // The continue offer's clock.
  static inline platform::Hook<void()> playLockTickingAudio;
  static inline platform::Hook<void()> stopLockTickingAudio;
  // The countdown's beeps (true for "GO"), the engine idling under it, and the
  // results' jingle.
  static inline platform::Hook<void(bool)> playCountdownBeep;
  static inline platform::Hook<void()> startCountdownIdle;
  static inline platform::Hook<void()> stopCountdownIdle;
  static inline platform::Hook<void()> playResultsJingle;

  static void Run(const platform::Hook<void()>& link) { link(); }
};

}  // namespace bike
