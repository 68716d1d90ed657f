#pragma once
// The car's display and accessibility screen, opened from the garage's
// settings: a button per setting that steps it to the next choice, stored and
// applied at once (racing/display_steps.h), and swatches of the cue colours
// in use beside the colour-blind switch. Its language row relabels every
// screen, this one too.

#include <memory>
#include <string>
#include <vector>

#include "car/screens/panel_base.h"
#include "platform/i18n/language.h"

namespace car {

class DisplayViewPresenter : public PanelBase<DisplayViewPresenter> {
 public:
  static constexpr int kSwatches = 5;

  platform::Ref<platform::Button> btnBack;

  void OnCreated() override;
  // Hides the settings and shows this screen; back shows the settings again.
  void ShowPanel();
  void HidePanel();
  // The buttons' captions and the swatches from the settings.
  void Refresh();

  // Over the window that opened it (the settings or the pause menu).
  int Layer() const override { return 11; }
  std::vector<std::string> FocusOrder() const override {
    return {"btnWindowMode", "btnDisplayBack"};
  }
  void Back() override { HidePanel(); }
  std::string StateName() const override { return "DISPLAY"; }

 private:
  void Press(const std::string& button);
  std::unique_ptr<platform::LanguageListener> relabel_;
};

}  // namespace car
