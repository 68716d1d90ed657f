#pragma once
// What the car race teaches once: the first-race tutorial (two pages, the
// input and the controls) and the one-time tips (high speed, overtaking, a
// combo, the wrong side). Each is a copy of a template the pause screen
// makes; it holds the game still until it is answered.

#include <string>
#include <vector>

#include "car/screens/panel_base.h"

namespace car {

class FristReminder : public PanelBase<FristReminder> {
 public:
  platform::Ref<platform::Button> btnInputOk, btnControlOk;
  platform::Ref<platform::GameObject> imgReminderInput, imgReminderControl;

  void OnCreated() override;
  void OnStart() override;
  void ShowInput();
  void ShowControl();
  void CloseReminder();

  bool Shown() const override;
  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnInputOk", "btnControlOk"}; }
  void Back() override;
  std::string StateName() const override { return "REMINDER"; }

 private:
  bool closed_ = false;
};

class FristTs : public PanelBase<FristTs> {
 public:
  platform::Ref<platform::Button> btnOk;

  void OnStart() override;
  void Close();

  bool Shown() const override;
  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnOk"}; }
  void Back() override { Close(); }
  std::string StateName() const override { return "TIP"; }

 private:
  bool closed_ = false;
};

}  // namespace car
