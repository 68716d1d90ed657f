#pragma once
// Reacts to the application going to the background and coming back: a return
// may show an interstitial, unless the player is coming back from something
// the game opened itself (an advert, a store page, the share sheet).

#include "platform/core/component.h"

namespace ads {

class AdsFromResume : public platform::Component {
 public:
  // Armed: the next return to the application may show an interstitial.
  static inline bool bShowAdsFromResume = true;
  // The application went to the background and has not come back yet.
  static inline bool bLeft = false;
  // Real time since start-up of the last advert request or resume interstitial.
  static inline double preTime = 0;

  // Returns closer than this to the last request show nothing.
  static constexpr double kResumeGapSeconds = 2.0;

  void OnAppPause(bool paused) override;
};

}  // namespace ads
