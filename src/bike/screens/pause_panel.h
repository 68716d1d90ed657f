#pragma once
// The pause screen of the race: resume, restart, quit to the garage, and the
// shortcuts to the mode and settings screens.

#include "bike/screens/base_panel.h"

namespace bike {

class PausePanel : public BasePanel<PausePanel> {
 public:
  void OnCreated() override;
  void OnBtnClick(platform::GameObject* obj) override;
};

}  // namespace bike
