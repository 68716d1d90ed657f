#pragma once
// The small offers over the garage and the results: the VIP club, the super
// gift and the rating prompt. Each hands control back to its opener's state
// when it closes or completes.

#include "bike/screens/base_panel.h"
#include "platform/i18n/translate.h"

namespace bike {

class SubscribePanel : public BasePanel<SubscribePanel> {
 public:
  static constexpr const char* kThanks = platform::TrNoop("Buy Vip Club Success, Thanks.");

  void OnCreated() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  void PaySub();
};

class SuperGiftPanel : public BasePanel<SuperGiftPanel> {
 public:
  static constexpr const char* kThanks = platform::TrNoop("Buy Super Gift Success, Thanks.");

  void OnCreated() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  void Pay();
};

class RatePanelRk : public BasePanel<RatePanelRk> {
 public:
  void OnCreated() override;
  void ShowPanel() override;
  // No click sound: the prompt answers with the store page or by closing.
  void OnBtnClick(platform::GameObject* obj) override;
};

}  // namespace bike
