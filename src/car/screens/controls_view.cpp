/*
 * Passes presses of the key boxes, pad boxes and reset button by name to one controls model, then
 * redraws captions, box colours and hint from it. When a press opens a capture, the box's name is
 * kept and the focus dropped. OnFrame then polls the model until it reports an end, redraws and
 * focuses that box again. Showing and hiding the page both cancel a capture, so none carries over
 * from one showing to the next.
 */
#include "car/screens/controls_view.h"

#include "car/catalogue/enums.h"
#include "car/screens/offers.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace car {

namespace {
void Focus(platform::Button* b) {
  platform::EventSystem::Get().SetFocus(b);
}
}  // namespace

void ControlsViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  for (racing::RaceAction a : kActions) {
    for (int slot = 0; slot < racing::kSlots; ++slot)
      RegisterBtn(Btn(racing::ControlsScreenModel::KeyBox(a, slot)),
                  RegisterName([this](const std::string& name) { Press(name); }));
    RegisterBtn(Btn(racing::ControlsScreenModel::PadBox(a)),
                RegisterName([this](const std::string& name) { Press(name); }));
  }
  RegisterBtn(btnReset.get(), RegisterName([this](const std::string& name) { Press(name); }));
  SetViewPresenter::SetUpPage(*this, btnBack.get());
  relabel_ = std::make_unique<platform::LanguageListener>([this] {
    // A hidden page can skip this, because ShowPanel refreshes whenever it opens.
    if (Shown()) Refresh();
  });
}

void ControlsViewPresenter::ShowPanel() {
  model_.Cancel();
  SetViewPresenter::ShowPage(*this);
  Refresh();
}

void ControlsViewPresenter::HidePanel() {
  model_.Cancel();
  SetViewPresenter::HidePage(*this);
}

void ControlsViewPresenter::Refresh() {
  for (const auto& [caption, text] : model_.Captions())
    if (platform::Text* t = Txt(caption)) t->text = text;
  for (racing::RaceAction a : kActions)
    for (int slot = 0; slot <= racing::kSlots; ++slot) {
      // The slot after the last key slot stands for the pad box: with two key slots, 0 and 1 are
      // keys and 2 is the pad.
      const std::string box = slot == racing::kSlots ? racing::ControlsScreenModel::PadBox(a)
                                                     : racing::ControlsScreenModel::KeyBox(a, slot);
      // The waiting box's name stays set after a capture ends, so the name alone would leave that
      // box coloured.
      if (platform::Image* face = Img(box))
        face->color = capturing() && box == waitingBox_ ? waitingColour : boxColour;
    }
  if (txtControlsHint) txtControlsHint->text = model_.hint();
}

std::vector<std::string> ControlsViewPresenter::FocusOrder() const {
  // Nothing takes the focus while a box waits: Enter and the arrows bind.
  if (capturing()) return {};
  return {racing::ControlsScreenModel::KeyBox(kActions[0], 0), "btnControlsBack"};
}

void ControlsViewPresenter::Back() {
  if (capturing()) {
    // Cancelling comes first, so that Refresh sees no capture and gives the box its plain colour
    // back.
    model_.Cancel();
    Refresh();
    Focus(Btn(waitingBox_));
    return;
  }
  HidePanel();
}

void ControlsViewPresenter::Press(const std::string& button) {
  Sound(MusicName::ButtonClick);
  if (model_.Press(button) == racing::ControlsScreenModel::Pressed::Capture) {
    waitingBox_ = button;
    Focus(nullptr);
  }
  Refresh();
}

void ControlsViewPresenter::OnFrame() {
  if (!capturing() || !Shown()) return;
  // The navigation may have placed the focus for the key that is about to bind.
  Focus(nullptr);
  if (!model_.Poll()) return;
  Refresh();
  Focus(Btn(waitingBox_));
}

}  // namespace car
