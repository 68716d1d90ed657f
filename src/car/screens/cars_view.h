#pragma once
// The car garage (scene "Garage"): one car at a time on a turning stand,
// bought with coins, adverts or money, its four stats upgraded with coins,
// repainted for 1000 coins, and the way on to the map choice. The stat rows
// and upgrade buttons slide away while the shown car is locked.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "car/catalogue/game_context.h"
#include "car/screens/panel_base.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace platform {
struct AsyncOperation;
class Camera;
}  // namespace platform

namespace car {

class Car;
class MessageWindow;
class CameraRotate;

// The shortest decimal form of a number: 5000 as "5000", 2.5 as "2.5".
std::string ShortNumber(float value);

class CarsViewPresenter : public PanelBase<CarsViewPresenter>, public IGetCoinsUpdate {
 public:
  static constexpr int kPaintPrice = 1000;
  static constexpr float kLeaveWait = 2;
  enum Stat { Speed, Brake, Fuel, Acc, kStats };

  platform::Ref<MessageWindow> messageWindow;
  platform::Ref<platform::Button> btnBack, btnNext, btnNextCar, btnPreCar, btnBuyCar, btnGetFree;
  std::array<platform::Ref<platform::Button>, kStats> btnUp;  // btnUpSpeed .. btnUpAcc
  platform::Ref<platform::Button> btnColor, btnApplyColor;
  std::vector<platform::Ref<platform::Button>> btnColors;
  platform::Ref<platform::Button> btnShare, btnRank, btnLevel, btnSet, btnRemoveAds, btnGift;
  platform::Ref<platform::GameObject> imgData, imgColor, imgColorSelect;
  std::array<platform::Ref<platform::Image>, kStats> imgBar;  // fill amounts
  std::array<platform::Ref<platform::GameObject>, kStats> imgMax;
  std::array<platform::Ref<platform::GameObject>, kStats> upEffect;  // upSpeed .. upAcc
  platform::Ref<platform::Text> txtPlayerCoin;
  platform::Ref<platform::Text> txtCarName;                 // the shown car's name
  std::array<platform::Ref<platform::Text>, 3> txtCarCoin;  // C, A, M (by unlock type)
  std::array<platform::Ref<platform::Text>, kStats> txtStat;
  std::array<platform::Ref<platform::Text>, kStats> txtUpCoins;
  platform::Ref<platform::Text> txtApplyColor;  // the paint's button, with its price
  platform::Ref<platform::GameObject> objLock, objNext, CarPos, unLockAni, imgdown, goldCoinsPF;
  platform::Ref<CameraRotate> cameraRotate;
  platform::Ref<platform::GameObject> biggift, removeAds;  // popup templates (inactive)
  platform::Ref<platform::GameObject> ggo;                 // the overlay while leaving

  platform::Ref<platform::GameObject> CurrCarObj;
  platform::Ref<PlayShare> playShare;
  std::array<platform::Vec3, kStats> btnUpShowPos{};
  std::array<platform::Vec3, kStats> rowShowPos{};  // SPD, BRAKE, FUEL, ACC
  const platform::Vec3 rightMove0{80, 0, 0};
  const platform::Vec3 rightMove1{40, 0, 0};
  const std::string Max = "Max";

  void OnCreated() override;
  void OnStart() override;

  void ShowPanel();
  void UpdatePanel();
  void UpdateCoins(bool showParticel) override;
  void ShowCurrCar();
  void ShowCar(int id, Car& carInfo);
  void ShowCar(int id);
  void ShowCarColor();
  void DestroyCar();
  void UpdateInfo(Car& car);
  void SetLock(bool locked);
  void Relabel() override;
  platform::GameObject* CreateBigGift(platform::GameObject* g);

  // The buttons' handlers.
  void Back() override;
  void Next();
  void NextCar(bool forward);
  void Buy();
  void FreeCoins();
  void Upgrade(Stat stat);
  void OpenPaint();
  void PickColor(platform::Button* swatch);
  void ApplyColor();
  void OpenSettings();
  void ShowOrHideColor();
  bool paintOpen() const;
  bool ready() const { return ready_; }

  std::vector<std::string> FocusOrder() const override;
  std::string StateName() const override {
    return leaving_ ? "LOADING" : paintOpen() ? "PAINT" : "GARAGE";
  }

 private:
  platform::Routine FirstFrame();
  platform::Routine Leave();
  void Highlight(platform::Button* btn);
  // The shown car's name, price and stats (UpdateInfo also slides the rows).
  void ShowFigures(const Car& car);
  void PlayUnlock();
  std::shared_ptr<platform::AsyncOperation> operation_;
  bool ready_ = false;
  bool leaving_ = false;
};

// The garage camera: orbits its point, drifting round by itself after a
// moment without input, and turns to the body while the paint is chosen.
class CameraRotate : public platform::Component {
 public:
  platform::Ref<platform::GameObject> targetObject;  // the orbit point
  platform::Ref<platform::GameObject> bodyColor;     // looked at while painting
  float offsetX = 0, offsetY = 0;
  float averageDistance = 5;
  float xSpeed = 200, ySpeed = 200;
  float yMinLimit = -80, yMaxLimit = 80;
  float zoomDampening = 5;
  float rotateOnOff = 1;  // seconds idle before the drift; 0 or less: none

  float xDeg = 0, yDeg = 0;
  float currentDistance = 0;
  platform::Quat desiredRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
  platform::Vec3 position{0, 0, 0};
  float idleTimer = 0, idleSmooth = 0;
  bool setTarget = false;
  platform::Ref<platform::GameObject> target;
  platform::Vec3 dir{0, 0, 0};

  void OnStart() override;
  void OnLateFrame() override;
  void SetTarget();
  void ClearTarget();
  void Show();
  void Hide();
  static float ClampAngle(float angle, float min, float max);
};

// Turn their object about its own up axis, `speed` degrees a second.
class CarRotate : public platform::Component {
 public:
  float speed = 20;
  void OnFrame() override;
};
class CarContainerRotate : public platform::Component {
 public:
  float speed = 20;
  void OnFrame() override;
};

}  // namespace car
