#include "car/screens/screens_autopilot.h"

#include <vector>

#include "car/catalogue/car.h"
#include "car/screens/over_view.h"
#include "car/screens/panel_base.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "racing/replay/replay_session.h"

namespace car {

namespace {

// Lists parents before their children and siblings in order, so later entries are drawn later. An
// inactive object ends the search of its whole branch.
void CollectActive(platform::GameObject& go, const std::string& name,
                   std::vector<platform::GameObject*>& out) {
  if (!go.activeInHierarchy()) return;
  if (go.name == name) out.push_back(&go);
  for (platform::Transform* child : go.transform().children())
    CollectActive(*child->gameObject(), name, out);
}

}  // namespace

bool ScreensAutopilot::Press(const std::string& name) {
  seenAt_ = platform::Time::unscaledTime();  // read the next screen afresh
  ++presses_;
  // Two windows of one kind can be open at once (two tips in one moment):
  // the one drawn last lies on top, and a finger taps that one first.
  std::vector<platform::GameObject*> found;
  for (platform::Canvas* canvas : platform::Canvas::ActiveRootCanvases())
    CollectActive(*canvas->gameObject(), name, found);
  // With no match or a single one, the plain click by name below is enough; it is also the last
  // resort when none of several takes the click.
  if (found.size() > 1)
    for (auto it = found.rbegin(); it != found.rend(); ++it)
      if (platform::EventSystem::Get().ClickByName(**it, name)) return true;
  return platform::EventSystem::Get().ClickByName(name);
}

void ScreensAutopilot::OnFrame() {
  // A replay plays the recorded race: the autopilot keeps its hands off.
  if (racing::replay::Session::Get().playing()) return;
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
