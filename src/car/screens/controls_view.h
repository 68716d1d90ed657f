#pragma once
// The car's controls screen, opened from the garage's settings: a row per
// race action (the car has a horn), two key boxes and a pad box each. What a
// press does is the racing kit's (racing/controls_screen_model.h); this
// screen shows the model's captions and hint and moves the focus: away from
// every button while a box waits for its key, back onto that box after.

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "car/screens/panel_base.h"
#include "platform/core/math.h"
#include "platform/i18n/language.h"
#include "racing/controls_screen_model.h"

namespace car {

class ControlsViewPresenter : public PanelBase<ControlsViewPresenter> {
 public:
  static constexpr racing::RaceAction kActions[] = {
      racing::RaceAction::Gas,    racing::RaceAction::Brake, racing::RaceAction::Nitro,
      racing::RaceAction::Left,   racing::RaceAction::Right, racing::RaceAction::Pause,
      racing::RaceAction::Camera, racing::RaceAction::Horn};

  platform::Ref<platform::Button> btnReset, btnBack;
  platform::Ref<platform::Text> txtControlsHint;
  // The boxes' face, and the face of the box waiting for its key.
  platform::Color boxColour{1, 1, 1, 1}, waitingColour{1, 1, 1, 1};

  void OnCreated() override;
  void OnFrame() override;
  // Hides the settings and shows this screen; back shows the settings again.
  void ShowPanel();
  void HidePanel();

  bool capturing() const { return model_.capturing(); }
  // The boxes' captions and the hint from the bindings.
  void Refresh();

  // Over the window that opened it (the settings or the pause menu).
  int Layer() const override { return 11; }
  std::vector<std::string> FocusOrder() const override;
  // Cancels a waiting box first, then goes back to the settings.
  void Back() override;
  std::string StateName() const override { return "CONTROLS"; }

 private:
  void Press(const std::string& button);
  racing::ControlsScreenModel model_{{std::begin(kActions), std::end(kActions)}};
  std::string waitingBox_;  // the box a capture opened on, focused again after
  std::unique_ptr<platform::LanguageListener> relabel_;  // the keys' names and the hint
};

}  // namespace car
