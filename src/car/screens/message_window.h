#pragma once
// The car screens' shared popup: free coins for a rewarded advert when the
// player cannot afford something, or a short text message. Offering the
// advert does not close it; the close button does.

#include <string>

#include "app/gateway/game_interface.h"
#include "car/catalogue/game_context.h"
#include "car/screens/panel_base.h"

namespace car {

class MessageWindow : public PanelBase<MessageWindow> {
 public:
  // The screen refreshed after a free-coins advert pays out; may be null.
  IGetCoinsUpdate* iGetCoinsUpdate = nullptr;
  platform::Ref<platform::GameObject> tanchang;  // the free-coins panel
  platform::Ref<platform::Text> txtMessageTanKuang;
  platform::Ref<platform::Button> btnFree;
  platform::Ref<platform::Button> btnCanel;
  platform::Ref<platform::GameObject> tusi;  // the short-message panel
  platform::Ref<platform::Text> txtMessageTuSi;

  void Init();
  void ShowMessageTangKuang(app::Action action, IGetCoinsUpdate* getCoinsUpdate);
  void ShowMessageTusi(const std::string& mes);
  void Hide();

  bool Shown() const override;
  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnFree", "btnCanel"}; }
  void Back() override { Hide(); }
  std::string StateName() const override { return "MESSAGE"; }

 private:
  bool initialised_ = false;
};

}  // namespace car
