#pragma once
// The top bar of the menu screens: coin balance, screen title and the back
// button, which acts by the current screen state.

#include <functional>
#include <string>

#include "bike/screens/base_panel.h"
#include "platform/i18n/translate.h"

namespace bike {

class TopPanel : public BasePanel<TopPanel> {
 public:
  void OnCreated() override;
  void OnStart() override;
  void OnBtnClick(platform::GameObject* obj) override;

  // Writes the coin balance into "txtPlayerCoin".
  void UpdateTop();
  // The title follows a change of language by itself.
  void ShowTitle(platform::TextKey title);

  // The profile calls this whenever the coins change; nothing happens when the
  // scene has no top bar.
  static void Refresh();

  // What "btnBack" does in a screen state; the menu screens register theirs.
  // A state without an action leaves the back button doing nothing.
  static void SetBackAction(GameState state, std::function<void()> action);
  static void ClearBackActions();
};

}  // namespace bike
