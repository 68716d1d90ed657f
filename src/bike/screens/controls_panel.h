#pragma once
// The controls screen, opened from the settings: each race action with its two
// keys and its pad button. Press a key's box, then the key to bind (Escape
// cancels); a key another action holds swaps over, and the screen says which.
// The pad column binds the next pad button the same way. The bindings are the
// racing kit's (racing/bindings.h), so the race reads them at once.

#include <iterator>
#include <memory>

#include "bike/screens/base_panel.h"
#include "platform/i18n/language.h"
#include "racing/controls_screen_model.h"

namespace bike {

class ControlsPanel : public BasePanel<ControlsPanel> {
 public:
  // The actions the bike has (it has no horn), in the order of the rows.
  static constexpr racing::RaceAction kActions[] = {
      racing::RaceAction::Gas,   racing::RaceAction::Brake, racing::RaceAction::Nitro,
      racing::RaceAction::Left,  racing::RaceAction::Right, racing::RaceAction::Pause,
      racing::RaceAction::Camera};

  void OnCreated() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  void OnFrame() override;

  // Hides the settings and shows this screen; closing shows the settings again.
  static void OpenFromSettings();

  bool capturing() const { return model_.capturing(); }
  // The captions of the controls from the bindings, and the hint.
  void Refresh();

 private:
  racing::ControlsScreenModel model_{{std::begin(kActions), std::end(kActions)}};
  std::unique_ptr<platform::LanguageListener> relabel_;  // the keys' names and the hint
};

}  // namespace bike
