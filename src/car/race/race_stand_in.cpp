/*
 * Stands in for the race's screens when none are registered: it registers itself, draws a status
 * line and a large centred text as an overlay, and runs the countdown and results as real-time
 * routines. The race's calls only store text and the gear, which the overlay reads each time it is
 * filled.
 */
#include "car/race/race_stand_in.h"

#include <cstdio>

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "platform/core/game_object.h"
#include "platform/render/ui_draw_list.h"
#include "platform/routine/routine.h"
#include "platform/text/font.h"
#include "platform/time/time.h"

namespace car {

void RaceStandIn::OnEnabled() {
  if (RaceScreens::HasScreens()) return;  // real screens are up
  Register();
  platform::Overlay overlay;
  overlay.order = 0;
  // The overlay's callback holds a Ref and tests it before use, since the callback is kept outside
  // this component.
  platform::Ref<RaceStandIn> self(this);
  overlay.fill = [self](platform::UiDrawList& list, int width, int height) {
    if (!self) return;
    const platform::Font& font = platform::Font::Get(true);
    const float size = std::max(18.0f, height / 30.0f);
    const float pad = size * 0.4f;
    list.AddRect(0, 0, static_cast<float>(width), size + 2 * pad,
                 platform::PackColor({0.05f, 0.05f, 0.08f, 0.7f}));
    font.AppendText(list, self->Line(), {pad * 2, pad}, size, 0xFFFFFFFFu);
    // The countdown takes precedence over the results, and its text is larger: 4 times the line
    // size against 1.6.
    const std::string& big = !self->countdown_.empty() ? self->countdown_ : self->results_;
    if (!big.empty()) {
      const float bigSize = size * (self->countdown_.empty() ? 1.6f : 4.0f);
      const float w = font.MeasureText(big, bigSize).width;
      font.AppendText(list, big, {(width - w) * 0.5f, height * 0.38f}, bigSize, 0xFFFFFFFFu);
    }
  };
  overlayId_ = platform::AddOverlay(std::move(overlay));
}

void RaceStandIn::OnDisabled() {
  Unregister();
  if (overlayId_) platform::RemoveOverlay(overlayId_);
  overlayId_ = 0;
}

void RaceStandIn::OnDestroyed() {
  // Harmless after an earlier OnDisabled: the id is then 0 and Unregister ignores screens that are
  // not registered.
  OnDisabled();
}

std::string RaceStandIn::Line() const {
  const GameController* race = LiveRace();
  const LineCarControl* car = race ? race->lineCarControl.get() : nullptr;
  if (!race || !car) return "";
  char text[256];
  int n = std::snprintf(text, sizeof text, "%3.0f km/h  G%d   SCORE %d   %.2f km",
                        car->CurrentSpeed, gear_, static_cast<int>(race->score), race->distance);
  // snprintf returns the length it wanted, which can exceed the buffer, so n is checked before it
  // serves as an offset and is subtracted from the size.
  if (race->overtake && n > 0 && n < static_cast<int>(sizeof text))
    n += std::snprintf(text + n, sizeof text - n, "   COMBO x%d", race->overtakeComboCount);
  if (n > 0 && n < static_cast<int>(sizeof text))
    n += std::snprintf(text + n, sizeof text - n, "   NITRO %.1f", car->Fuel);
  if (race->mode == RaceMode::Timer && n > 0 && n < static_cast<int>(sizeof text))
    n += std::snprintf(text + n, sizeof text - n, "   TIME %d", race->time);
  if (race->onErrorRoadOnceTime > 0 && n > 0 && n < static_cast<int>(sizeof text))
    std::snprintf(text + n, sizeof text - n, "   WRONG SIDE %.1f", race->onErrorRoadOnceTime);
  return text;
}

void RaceStandIn::ShowCountdown(std::function<void()> done) {
  // The component and the callback are passed as parameters, not captured: the routine keeps its
  // own copies, while the lambda object is gone after this statement.
  StartRoutine([](RaceStandIn* self, std::function<void()> done) -> platform::Routine {
    for (const char* step : {"3", "2", "1"}) {
      self->countdown_ = step;
      co_await platform::WaitRealSeconds(1.0);
    }
    self->countdown_ = "GO";
    // The race is released as "GO" appears, about 3 s after the call; the text stays 0.6 s longer.
    done();
    co_await platform::WaitRealSeconds(0.6);
    self->countdown_.clear();
  }(this, std::move(done)));
}

void RaceStandIn::ShowResults(const RaceOver& args) {
  results_ = "SCORE " + std::to_string(args.score);
  // As the results screen will: the slide plays out, then game time stops.
  ++resultsShown_;
  StartRoutine([](RaceStandIn* self, int shown) -> platform::Routine {
    co_await platform::WaitRealSeconds(2.0);
    // Time stops only for the latest results still on show. A second ShowResults raises the count
    // from 1 to 2, so the first routine no longer matches, and HideResults empties the text.
    if (self->resultsShown_ == shown && !self->results_.empty()) platform::Time::SetTimeScale(0);
  }(this, resultsShown_));
}

}  // namespace car
