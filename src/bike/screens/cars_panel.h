#pragma once
// The garage: the current motorbike turning on its stand, its four upgrades,
// buying it, one race on it for a rewarded advert, and the doors to the paint
// shop, the vehicle offer, the settings, the VIP and super-gift offers and the
// game service. Also the paint shop and the vehicle offer, opened over it.

#include <vector>

#include "bike/screens/base_panel.h"
#include "platform/core/math.h"

namespace bike {

class CarManagerRk;
class CarRk;
class CarPaintMaterialRk;

// Turns the garage's stand about the vertical axis.
class TurntableRk : public platform::Component {
 public:
  float degreesPerSecond = 24;
  void OnFrame() override;

 private:
  float angle_ = 0;
};

class CarsPanel : public BasePanel<CarsPanel> {
 public:
  // The scan bar's travel across the statistic (canvas units) and its time.
  static constexpr float kScanTravel = 214;
  static constexpr float kScanSeconds = 0.5f;

  CarManagerRk* carManager = nullptr;
  platform::Ref<platform::GameObject> carParent;
  CarRk* curCar = nullptr;

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  void ShowPanel() override;
  void HidePanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  void Relabel() override;

  void ShowCurCar();
  void ShowCarAttrs();
  void AnimScan(platform::GameObject* imgTran);
  void PayCallBack();
  void RewardPlayOnce();
  // After the first race ever, one of the two offers may open (r is 0 or 1).
  void OfferAtStart(int r);
  // Whether the shown vehicle can be taken into a race now.
  bool CanRide() const;
  // The display copy on the stand (null before the first showing).
  platform::GameObject* displayCopy() const { return displayCopy_.get(); }

 private:
  enum class Stat { Acc, Fuel, Brake, Speed };
  void Upgrade(Stat stat, const char* scanImage);
  platform::Ref<platform::GameObject> displayCopy_;
};

class PaintPanel : public BasePanel<PaintPanel> {
 public:
  static constexpr int kPaintPrice = 1000;

  // The colour buttons in colour-number order (btnColor1 first).
  std::vector<platform::Ref<platform::GameObject>> btnColorList;
  CarRk* currentCarRk = nullptr;
  int currentIndex = 0;
  platform::Ref<CarPaintMaterialRk> carPainMaterial;
  platform::Color preCarColor;

  void OnCreated() override;
  void ShowPanel() override;
  void HidePanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  void ResetColor();

 private:
  platform::Color ColourOfButton(int n) const;
  void Preview(const platform::Color& c);
};

class ShopCarPanel : public BasePanel<ShopCarPanel> {
 public:
  int curCar = -1;
  std::vector<int> al;

  void OnCreated() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  void Relabel() override {
    if (curCar >= 0) ShowCurCar();
  }
  int RandowCar();
  void ShowCurCar();
  void Pay();
  void Reward();

 private:
  int promised_ = -1;  // the bike the race's offer button shows, if any
};

}  // namespace bike
