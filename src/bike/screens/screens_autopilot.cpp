#include "bike/screens/screens_autopilot.h"

#include "bike/race/race_program.h"
#include "bike/screens/over_panel.h"
#include "platform/log/log.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"

namespace bike {

void ScreensAutopilot::OnFrame() {
  if (!AutopilotEnabled() || !OverPanel::Instance || stopped_) return;
  OverPanel& over = *OverPanel::Instance;
  if (over.stage() == OverPanel::Stage::Results) {
    stopped_ = true;
    platform::LogInfo("autopilot: results reached, stopping");
    return;
  }
  if (over.stage() != OverPanel::Stage::Continue || answeredOffer_ == over.offersShown()) {
    offerSeenAt_ = -1;
    return;
  }
  const double now = platform::Time::realtimeSinceStartup();
  if (offerSeenAt_ < 0) offerSeenAt_ = now;
  if (now - offerSeenAt_ < readSeconds) return;

  const bool revive = revivesTaken_ < kRevivesPerRace;
  if (platform::EventSystem::Get().ClickByName(revive ? "btnFree" : "btnCancel")) {
    answeredOffer_ = over.offersShown();
    if (revive)
      ++revivesTaken_;
    else
      ++declines_;
    platform::LogInfo(revive ? "autopilot: continue by rewarded advert" : "autopilot: decline");
  }
}

}  // namespace bike
