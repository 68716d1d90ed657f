#pragma once
// The display and accessibility settings, opened from the settings: window
// mode, resolution, vsync, frame cap, the 3D view's render scale, the UI
// scale, the colour-blind-safe cue colours and the on-screen sound cues. Each
// row's button steps to the next choice; every change is stored and applied
// at once (racing/display_settings.h); the language row relabels every
// screen, this one too.

#include <memory>

#include "bike/screens/base_panel.h"
#include "platform/i18n/language.h"

namespace bike {

class DisplayPanel : public BasePanel<DisplayPanel> {
 public:
  void OnCreated() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;

  // Hides the settings and shows this screen; closing shows the settings again.
  static void OpenFromSettings();
  // The buttons' captions and the cue swatches from the settings.
  void Refresh();

 private:
  std::unique_ptr<platform::LanguageListener> relabel_;
};

}  // namespace bike
