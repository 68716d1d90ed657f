#pragma once
// The end of a car race: the crash with a continue offer for a rewarded
// advert under a countdown, then (declined, or run out) the gateway's
// game-over event and the results table with the coins earned, and at most
// one popup: the rating request or an offer of car 3 or car 7.
//
// What the race hands over is OverArgs alone; the race's own screens are
// hidden through onRaceScreensHide, and a revive (the advert paying out) is
// the race's to carry out, after which it calls Revived().

#include <functional>
#include <optional>
#include <string>

#include "car/catalogue/enums.h"
#include "car/screens/panel_base.h"
#include "platform/core/hook.h"
#include "platform/core/math.h"

namespace platform {
class Image;
}
namespace ui {
class TelemetryPlot;
}

namespace car {

class Bonus;
class Car;

// The figures of one race and the coins they earn.
class OverArgs {
 public:
  OverArgs(ModeType mode, int score, float distance, int miss, float highSpeedTime,
           float errorRoadTime);

  ModeType modeType() const { return modeType_; }
  int score() const { return score_; }
  int scoreCoins() const { return scoreCoins_; }
  float distance() const { return distance_; }
  int distanceCoins() const { return distanceCoins_; }
  int miss() const { return miss_; }
  int missCoins() const { return missCoins_; }
  float highSpeedTime() const { return highSpeedTime_; }
  int highSppedTimeCoins() const { return highSppedTimeCoins_; }
  float errorRoadTime() const { return errorRoadTime_; }
  int errorRoadTimeCoins() const { return errorRoadTimeCoins_; }
  int totalCoins() const { return totalCoins_; }

  bool showRate = false;
  bool showCar3 = false;
  bool showCar7 = false;

 private:
  ModeType modeType_;
  int score_, scoreCoins_;
  float distance_;
  int distanceCoins_;
  int miss_, missCoins_;
  float highSpeedTime_;
  int highSppedTimeCoins_;
  float errorRoadTime_;
  int errorRoadTimeCoins_;
  int totalCoins_;
};

// The continue countdown: a quarter-second pop-in, then a ring emptying over
// three seconds of real time (it runs while the game is frozen), then action.
class TangkuangAni : public platform::Component {
 public:
  platform::Ref<platform::Image> img;
  float timer = 0;
  std::function<void()> action;

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;
};

// The offer of one car after the results.
class OverTanKuang : public PanelBase<OverTanKuang> {
 public:
  platform::Ref<platform::Button> btnCanel, btnBuy;
  platform::Ref<platform::Text> carPrice;
  Car* car = nullptr;

  void Init(int carid);
  void OnBtnBuyClick();
  void UpdateInfoByAds();
  void UpdateInfoByMoney();
  void Relabel() override { ShowPrice(); }

  bool Shown() const override;
  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnBuy", "btnCanel"}; }
  void Back() override { Close(); }
  std::string StateName() const override { return "OFFER"; }

 private:
  void ShowPrice();
  void Close();
  bool closed_ = false;
  bool bound_ = false;
};

class OverViewPresenter : public PanelBase<OverViewPresenter> {
 public:
  static constexpr float kCrashSeconds = 2.0f;
  // Hides the race's information screen and controls (the race sets it).
  static inline platform::Hook<void()> onRaceScreensHide;

  platform::Ref<platform::Button> btnCancel, btnFree, btnMenu, btnRestart;
  platform::Ref<platform::GameObject> imgCrashed, imgOver;
  platform::Ref<platform::Text> txtScore, txtScoreCoins, txtDistance, txtDistanceCoins, txtMiss,
      txtMissCoins, txtHighSpeedTime, txtHighSpeedCoins, txtErrorRoadTime, txtErrorRoadCoins,
      txtTotalCoins;
  platform::Ref<TangkuangAni> tangkuangAni;
  platform::Ref<platform::GameObject> rate, car3, car7;  // popup templates (inactive)
  // The race's speed and score over its length, under the coin lines.
  platform::Ref<ui::TelemetryPlot> plotRace;
  // The lucky strip the results table opens (its window is the parent of
  // the strip's marker); it grants nothing.
  platform::Ref<platform::Button> btnBonus;
  platform::Ref<Bonus> bonus;
  // The race again, watched; and its road as a code to hand on.
  platform::Ref<platform::Button> btnWatchReplay;
  platform::Ref<platform::Text> txtChallengeCode;

  std::optional<OverArgs> overArgs;
  float timer = 0;

  void OnCreated() override;
  void OnFrame() override;

  void ShowPanel(const OverArgs& oa);
  void Show();
  void OnBtnFreeClick();
  void btnCancelActive();
  void HideCancel();
  void ShowOver();
  void OnBtnMenuClick();
  void OnBtnRestartClick();
  void OnBtnBonusClick();
  bool BonusShown() const;
  void HidePanel();
  // The race revived the car: the screen goes and the game runs again.
  void Revived();
  void UpdateOverInfo();
  void Relabel() override { UpdateOverInfo(); }

  enum class Stage { Hidden, Crashed, Continue, Results };
  Stage stage() const { return stage_; }

  std::vector<std::string> FocusOrder() const override;
  void Back() override;
  std::string StateName() const override;

 private:
  platform::GameObject* Popup(platform::GameObject* from);
  void ShowTelemetry();
  bool updating_ = false;
  bool gameOverAsked_ = false;
  Stage stage_ = Stage::Hidden;
  platform::Vec3 errorRowPos_{0, 0, 0};
  platform::Vec3 totalRestPos_{0, 0, 0};
  bool errorRowTaken_ = false;
};

}  // namespace car
