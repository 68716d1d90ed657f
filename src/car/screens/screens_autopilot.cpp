#include "car/screens/screens_autopilot.h"

#include "car/catalogue/car.h"
#include "car/screens/over_view.h"
#include "car/screens/panel_base.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"

namespace car {

bool ScreensAutopilot::Press(const std::string& name) {
  seenAt_ = platform::Time::unscaledTime();  // read the next screen afresh
  ++presses_;
  return platform::EventSystem::Get().ClickByName(name);
}

void ScreensAutopilot::OnFrame() {
  if (!enabled) return;
  ScreenBase* top = ScreenBase::Top();
  const std::string state = top ? top->StateName() : "";
  const double now = platform::Time::unscaledTime();
  if (state != seen_) {
    seen_ = state;
    seenAt_ = now;
    return;
  }
  if (state.empty() || now - seenAt_ < readSeconds) return;
  if (state == "MENU") {
    Press("btnPlay");
  } else if (state == "MESSAGE" || state == "OFFER" || state == "RATE") {
    Press("btnCanel");
  } else if (state == "SIGN" || state == "PROMOTION" || state == "SETTINGS") {
    Press("btnClose");
  } else if (state == "QUIT") {
    Press("btnNo");
  } else if (state == "PAINT") {
    Press("btnBack");
  } else if (state == "GARAGE") {
    const CarManager* cars = CarManager::Instance;
    if (cars && cars->currentCar && cars->currentCar->Locked())
      Press("btnPreCar");  // back to one it owns
    else
      Press("btnNext");
  } else if (state == "MAP") {
    Press("btnNext");
  } else if (state == "MODE") {
    Press("btnPlay");
  } else if (state == "TIP") {
    Press("btnOk");
  } else if (state == "REMINDER") {
    if (!Press("btnInputOk")) Press("btnControlOk");
  } else if (state == "PAUSE") {
    Press("btnResume");
  } else if (state == "CONTINUE") {
    // One continue per race by advert, then the results.
    OverViewPresenter* over = OverViewPresenter::Instance.get();
    if (over && continuedIn_.get() != over) {
      continuedIn_ = over;
      Press("btnFree");
    } else {
      Press("btnCancel");
    }
  }
}

}  // namespace car
