/*
 * Runs the garage, where cars are browsed, bought, upgraded and painted, and turns the camera and
 * stands around them. OnCreated binds the buttons, and FirstFrame waits one frame, notes where the
 * stat rows rest and then draws the panel. Purchases and upgrades change the current car held by
 * CarManager first and then redraw through UpdateInfo and UpdateCoins. A picked paint is a preview
 * in CarManager's currentColor until ApplyColor has charged for it. The camera code at the end
 * orbits the car, or eases to a fixed view while the paint panel is open.
 */
#include "car/screens/cars_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/gateway/game_manager.h"
#include "app/player_prefs.h"
#include "car/catalogue/car.h"
#include "car/catalogue/car_words.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/player.h"
#include "car/catalogue/sound_manager.h"
#include "car/screens/local_rankings.h"
#include "car/screens/map_view.h"
#include "car/screens/message_window.h"
#include "car/screens/offers.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/store.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/anim/effects.h"
#include "ui/anim/ui_animation.h"

namespace car {

using platform::GameObject;
using platform::Vec3;

std::string ShortNumber(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

namespace {

CarManager* Cars() {
  return CarManager::Instance;
}

// For a component reference the whole object that carries it is switched, and an empty reference
// is skipped, so a layout may leave controls out.
template <class T>
void SetShown(const platform::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
// GameObject references pick this plain overload over the template, as they are switched
// themselves.
void SetShown(const platform::Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Without a UIAnimation the transform jumps straight to its end place, and time and wait are
// ignored.
void Slide(platform::Transform* t, Vec3 to, float time, float wait) {
  if (!t) return;
  if (ui::UIAnimation* anim = ui::UIAnimation::Instance.get())
    anim->TransfromPosition(*t, t->localPosition(), to, time, wait);
  else
    t->SetLocalPosition(to);
}

// The stat rows are the parents of the stat texts.
platform::Transform* Row(const platform::Ref<platform::Text>& text) {
  return text ? text->transform()->parent() : nullptr;
}

}  // namespace

void CarsViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  // The results of a race stop game time, so it is set running again for the garage.
  platform::Time::SetTimeScale(1);
  // The swatch hands over its own button, because PickColor reads the colour from that button's
  // image.
  for (auto& swatch : btnColors)
    RegisterBtn(swatch.get(), RegisterButton([this](platform::Button* b) { PickColor(b); }));
  RegisterBtn(btnBack.get(), RegisterNull([this] { Back(); }));
  RegisterBtn(btnNext.get(), RegisterNull([this] { Next(); }));
  RegisterBtn(btnNextCar.get(), RegisterNull([this] { NextCar(true); }));
  RegisterBtn(btnPreCar.get(), RegisterNull([this] { NextCar(false); }));
  RegisterBtn(btnBuyCar.get(), RegisterNull([this] { Buy(); }));
  RegisterBtn(btnGetFree.get(), RegisterNull([this] { FreeCoins(); }));
  // The loop index becomes the Stat value, so btnUp, txtStat and the other stat arrays must all
  // keep the same order: speed, brake, fuel, acceleration.
  for (int s = 0; s < kStats; ++s)
    RegisterBtn(btnUp[s].get(), RegisterNum([this](int stat) { Upgrade(static_cast<Stat>(stat)); }),
                s);
  RegisterBtn(btnRank.get(), RegisterNull([this] {
                Highlight(btnRank.get());
                Sound(MusicName::ButtonClick);
                // A phone shows the game service's boards; the desktop the runs kept here.
                if (OnPhone())
                  app::GameManager::ShowLeaderboardsRequested();
                else
                  OpenLocalRankings();
              }));
  RegisterBtn(btnLevel.get(), RegisterNull([this] {
                Highlight(btnLevel.get());
                Sound(MusicName::ButtonClick);
                app::GameManager::ShowAchievementsRequested();
              }));
  RegisterBtn(btnColor.get(), RegisterNull([this] { OpenPaint(); }));
  RegisterBtn(btnApplyColor.get(), RegisterNull([this] { ApplyColor(); }));
  RegisterBtn(btnSet.get(), RegisterNull([this] { OpenSettings(); }));
  RegisterBtn(btnShare.get(), RegisterNull([] { app::GameManager::ShareOther(); }));
  if (messageWindow) messageWindow->Init();
}

void CarsViewPresenter::OnStart() {
  StartRoutine(FirstFrame());
}

platform::Routine CarsViewPresenter::FirstFrame() {
  co_await platform::NextFrame();
  for (int s = 0; s < kStats; ++s) {
    // SetLock slides to and from these places, so they are read before any slide has moved the
    // buttons or rows.
    if (btnUp[s]) btnUpShowPos[s] = btnUp[s]->transform()->localPosition();
    if (platform::Transform* row = Row(txtStat[s])) rowShowPos[s] = row->localPosition();
  }
  // This has to come before ShowPanel, whose way through UpdateInfo ends in SetLock, and SetLock
  // skips the rows until ready_ is set.
  ready_ = true;
  UpdatePanel();
  ShowPanel();
}

void CarsViewPresenter::ShowPanel() {
  SetShown(uiRoot, true);
  SetShown(CarPos, true);
  ShowCurrCar();
  UpdateCoins(false);
  if (SoundManager* sound = SoundManager::Instance.get()) {
    if (sound->musicAudioCSource) sound->musicAudioCSource->SetEnabled(true);
    // Music that is already playing is left alone, so coming back to the garage does not start the
    // track again.
    if (!sound->isBGMPlaying()) sound->PlayBGM(MusicName::BGM0);
  }
  SetShown(imgData, true);
  SetShown(imgColor, false);
  SetShown(btnNextCar, true);
  SetShown(btnPreCar, true);
  SetShown(imgdown, false);
  if (PlayerManager::Instance && PlayerManager::Instance->showOpenGift) {
    CreateBigGift(biggift.get());
    // The request is cleared once the popup has been made, so the next ShowPanel does not open it
    // again.
    PlayerManager::Instance->showOpenGift = false;
  }
}

void CarsViewPresenter::UpdatePanel() {
  PlayerManager* players = PlayerManager::Instance;
  // Once BigGift() is true the button is destroyed and its reference emptied, so later calls pass
  // both branches. Without a PlayerManager both this button and the one for removing ads stay.
  if (players && players->BigGift()) {
    if (btnGift) platform::Destroy(btnGift->gameObject());
    btnGift = nullptr;
  } else if (btnGift) {
    btnGift->onClick.RemoveAllListeners();
    RegisterBtn(btnGift.get(), RegisterNull([this] {
                  Sound(MusicName::ButtonClick);
                  CreateBigGift(biggift.get());
                }));
  }
  if (!players || !players->RemoveAds()) {
    if (btnRemoveAds) {
      // Bound afresh each time, so a second update does not open two popups.
      btnRemoveAds->onClick.RemoveAllListeners();
      RegisterBtn(btnRemoveAds.get(), RegisterNull([this] { CreateBigGift(removeAds.get()); }));
    }
  } else if (btnRemoveAds) {
    platform::Destroy(btnRemoveAds->gameObject());
    btnRemoveAds = nullptr;
  }
}

void CarsViewPresenter::UpdateCoins(bool showParticel) {
  ShowCoinBalance(txtPlayerCoin.get(), goldCoinsPF.get(), showParticel);
}

void CarsViewPresenter::ShowCurrCar() {
  CarManager* cars = Cars();
  if (!cars || !cars->currentCar) return;
  ShowCar(cars->currentCar->id, *cars->currentCar);
  // The picked colour falls back to the car's own, which drops a preview that was never paid for.
  cars->currentColor = cars->currentCar->color;
}

void CarsViewPresenter::ShowCar(int id, Car& carInfo) {
  // The model comes first: building it clears playShare, which is then fetched from the new copy
  // and used by ShowCarColor to paint it.
  ShowCar(id);
  playShare = CurrCarObj ? CurrCarObj->GetComponent<PlayShare>() : nullptr;
  ShowCarColor();
  for (auto& price : txtCarCoin)
    if (price) price->transform()->parent()->gameObject()->SetActive(false);
  // The unlock type is the index of the price label to show. All three are hidden beforehand, so a
  // type outside 0 to 2 shows no price.
  const int shown = static_cast<int>(carInfo.UnLockType_());
  if (shown >= 0 && shown < 3 && txtCarCoin[shown])
    txtCarCoin[shown]->transform()->parent()->gameObject()->SetActive(true);
  UpdateInfo(carInfo);
}

void CarsViewPresenter::ShowCar(int id) {
  // The old car goes before the checks, so an id without a model leaves the stand empty instead of
  // showing the wrong car.
  DestroyCar();
  GameContext* context = GameContext::Live();
  if (!context || id < 0 || id >= static_cast<int>(context->carModels.size()) ||
      !context->carModels[id] || !CarPos)
    return;
  GameObject* model = platform::Instantiate(*context->carModels[id]);
  // A model can bring its own listener and physics body. The listener is switched off, and the
  // body is made kinematic so that gravity and forces do not move the car off its stand.
  if (auto* listener = model->GetComponentInChildren<platform::AudioListener>())
    listener->SetEnabled(false);
  if (auto* body = model->GetComponent<platform::Rigidbody>()) body->isKinematic = true;
  // The world position is not kept, and the local values set next put the car exactly at CarPos.
  model->transform().SetParent(&CarPos->transform(), false);
  model->transform().SetLocalScale({1, 1, 1});
  model->transform().SetLocalPosition({0, 0, 0});
  // Each shown copy paints its own body, not the template's.
  if (auto* share = model->GetComponent<PlayShare>(); share && share->bodyMaterial) {
    auto own = share->bodyMaterial->Clone();
    // Just the renderers that use the body material get the clone; glass, wheels or other parts
    // with a different material keep theirs. Inactive children are included.
    for (auto* r : model->GetComponentsInChildren<platform::MeshRenderer>(true))
      if (r->material == share->bodyMaterial) r->material = own;
    share->bodyMaterial = own;
  }
  CurrCarObj = model;
}

void CarsViewPresenter::ShowCarColor() {
  CarManager* cars = Cars();
  if (!cars || !cars->currentCar) return;
  if (playShare) playShare->SetBodyMaterialColor(cars->currentCar->color);
  cars->currentColor = cars->currentCar->color;
}

void CarsViewPresenter::DestroyCar() {
  // Destroyed at once, as ShowCar puts the next model in the same place straight afterwards.
  if (CurrCarObj) platform::DestroyNow(CurrCarObj.get());
  CurrCarObj = nullptr;
  playShare = nullptr;
}

void CarsViewPresenter::UpdateInfo(Car& car) {
  ShowFigures(car);
  SetLock(car.Locked());
}

// Kept apart from SetLock so that Relabel can rewrite the texts without setting off the row
// slides.
void CarsViewPresenter::ShowFigures(const Car& car) {
  if (txtCarName) {
    txtCarName->text = car.CarnName;  // a car's own name, in every language
    txtCarName->verbatim = true;
  }
  if (txtApplyColor)
    txtApplyColor->text = platform::FormatText(
        // TRANSLATORS: the paint shop's button, with the price of a new paint
        platform::TrN("APPLY  -  %'d COIN", "APPLY  -  %'d COINS", kPaintPrice), {kPaintPrice});
  const std::string price = NumberText(car.Price());
  // All three labels receive the same price; ShowCar decides which one is visible.
  for (auto& t : txtCarCoin)
    if (t) t->text = price;
  const float values[kStats] = {car.CurrentMaxSpeed(), car.CurrentBrake(), car.CurrentFuel(),
                                car.CurrentAcc()};
  const bool maxed[kStats] = {car.SpeedMax(), car.BrakeMax(), car.FuelMax(), car.AccMax()};
  const int next[kStats] = {car.NextSpeedPrice(), car.NextBrakePrice(), car.NextFuelPrice(),
                            car.NextAccCoins()};
  // The value that fills each bar, in stat order: a speed of 150 fills 150 / 200 = 0.75.
  const float full[kStats] = {200, 20, 10, 10};
  for (int s = 0; s < kStats; ++s) {
    if (txtStat[s]) txtStat[s]->text = NumberText(values[s]);
    if (txtUpCoins[s])
      txtUpCoins[s]->text =
          // TRANSLATORS: on an upgrade button once the stat is fully upgraded (English "Max")
          maxed[s] ? platform::TrC("upgrade button", "Max") : platform::FormatInteger(next[s]);
    SetShown(imgMax[s], maxed[s]);
    if (imgBar[s]) imgBar[s]->SetFillAmount(values[s] / full[s]);
  }
}

void CarsViewPresenter::Relabel() {
  UpdateCoins(false);
  CarManager* cars = Cars();
  if (cars && cars->currentCar) ShowFigures(*cars->currentCar);
}

void CarsViewPresenter::SetLock(bool locked) {
  SetShown(objLock, locked);
  SetShown(objNext, !locked);
  if (!ready_) return;  // the rows' places are taken after the first frame
  // Acceleration first, speed last when they come back.
  const int order[kStats] = {Acc, Fuel, Brake, Speed};
  for (int k = 0; k < kStats; ++k) {
    const int s = order[k];
    platform::Transform* button = btnUp[s] ? btnUp[s]->transform() : nullptr;
    platform::Transform* row = Row(txtStat[s]);
    // A locked car cannot be upgraded: its buttons slide away out of sight
    // (they would stick out of the panel) and come back with the car bought.
    if (button) button->gameObject()->SetActive(!locked);
    if (locked) {
      // The offset is added to the recorded place, not the present one, so locking twice in a row
      // does not push the rows further out.
      Slide(button, btnUpShowPos[s] + rightMove0, 0.2f, 0);
      Slide(row, rowShowPos[s] + rightMove1, 0.2f, 0);
    } else {
      // Each row starts 0.1 s after the one before, so the waits are 0, 0.1, 0.2 and 0.3 s and the
      // last slide ends after 0.5 s.
      Slide(button, btnUpShowPos[s], 0.2f, 0.1f * k);
      Slide(row, rowShowPos[s], 0.2f, 0.1f * k);
    }
  }
}

// Makes a new popup under uiRoot at every call and returns null without a template or root. The
// copy is switched on explicitly, so the template may be kept inactive.
GameObject* CarsViewPresenter::CreateBigGift(GameObject* g) {
  if (!g || !uiRoot) return nullptr;
  GameObject* popup = platform::Instantiate(*g, &uiRoot->transform());
  popup->transform().SetLocalPosition({0, 0, 0});
  popup->transform().SetLocalEulerAngles({0, 0, 0});
  popup->transform().SetLocalScale({1, 1, 1});
  popup->SetActive(true);
  return popup;
}

void CarsViewPresenter::Back() {
  Sound(MusicName::ButtonClick);
  // While the paint panel is open, going back just closes it. ShowCarColor runs first, so the car
  // gets its own colour back in place of the previewed one.
  if (paintOpen()) {
    ShowCarColor();
    ShowOrHideColor();
    return;
  }
  // A second press while the scene loads must not start another load.
  if (leaving_) return;
  leaving_ = true;
  DestroyCar();
  SetShown(CarPos, false);
  SetShown(uiRoot, false);
  SetShown(ggo, true);
  StartRoutine(Leave());
}

platform::Routine CarsViewPresenter::Leave() {
  operation_ = platform::SceneManager::LoadSceneAsync(SceneNames::Start);
  if (operation_) operation_->allowSceneActivation = true;
  // The loading display stays up for at least kLeaveWait, even when the scene is ready sooner.
  co_await platform::WaitSeconds(kLeaveWait);
  // The lambda below holds its own copy of the operation. An empty one counts as loaded, so the
  // wait still ends.
  auto op = operation_;
  // The wait is named first: GCC 12 destroys a capturing lambda written inside
  // a co_await expression twice, which would release `op` once too often.
  auto loaded = platform::WaitUntil([op] { return !op || op->isDone; });
  co_await loaded;
}

void CarsViewPresenter::Next() {
  Sound(MusicName::ButtonClick);
  if (MapViewPresenter* map = MapViewPresenter::Instance.get()) {
    map->ShowPanel();
    map->ShowScene(true);
  }
}

void CarsViewPresenter::NextCar(bool forward) {
  Sound(MusicName::ButtonClick);
  CarManager* cars = Cars();
  if (!cars) return;
  Car* car = forward ? cars->GetNextCar() : cars->GetPreCar();
  // A null result means there is no car that way, and the display stays as it is.
  if (!car) return;
  // The model comes from the returned car but the figures from currentCar, so GetNextCar and
  // GetPreCar are relied on to have moved currentCar along.
  ShowCar(car->id, *cars->currentCar);
  cars->currentColor = cars->currentCar->color;
}

void CarsViewPresenter::PlayUnlock() {
  if (!unLockAni) return;
  if (auto* burst = unLockAni->GetComponent<ui::BurstAni>())
    burst->Play();
  else
    unLockAni->SetActive(true);
  Sound(MusicName::UnlockAni);
}

void CarsViewPresenter::Buy() {
  CarManager* cars = Cars();
  GameContext* context = GameContext::Live();
  if (!cars || !cars->currentCar || !cars->currentCar->Locked()) return;
  Car* car = cars->currentCar;
  // Purchases and videos answer later, when this screen may be gone. The callbacks therefore
  // change the car first and touch the view just when self is still set. car is a plain pointer
  // and must stay valid until then.
  platform::Ref<CarsViewPresenter> self = this;
  switch (car->UnLockType_()) {
    case UnLockType::Money:
      if (context)
        context->DoIapPurchase(car->CarnName, [self, car] {
          car->SetLocked(false);
          if (!self) return;
          self->PlayUnlock();
          self->UpdateInfo(*car);
        });
      return;
    case UnLockType::Ads:
      if (context)
        context->WatchVedio(
            AdGetType::GetCar,
            [self, car] {
              // The count goes up before Price() is read, because the car unlocks once Price() is
              // down to 0 or less. Otherwise UpdateInfo just shows what is left.
              car->SetAdNum(car->AdNum() + 1);
              const bool unlocked = car->Price() <= 0;
              if (unlocked) car->SetLocked(false);
              if (!self) return;
              if (unlocked) self->PlayUnlock();
              self->UpdateInfo(*car);
            },
            nullptr);
      return;
    case UnLockType::Coin: {
      PlayerManager* players = PlayerManager::Instance;
      // Nothing else here takes the coins off the balance, so GetCoins is relied on as both the
      // test and the payment.
      if (!players || !players->GetCoins(static_cast<int>(car->price))) {
        Sound(MusicName::NoUse);
        if (messageWindow) messageWindow->ShowMessageTangKuang(nullptr, this);
        return;
      }
      car->SetLocked(false);
      PlayUnlock();
      SetLock(car->Locked());
      UpdateCoins(false);
      Sound(MusicName::buy);
      break;
    }
  }
  // Coins settle on the spot, so this route falls through to here, while the other two have
  // returned to wait for their callbacks.
  if (!car->Locked()) {
    // The steps are 3, 5 and 8 unlocked cars. Steps already reached are reported again: with 5
    // cars the first two are earned in the same call.
    const int n = cars->UnLockedCarNum();
    if (n > 2) Player::Earn(Tier::Richie_Rich_Bronze);
    if (n > 4) Player::Earn(Tier::Richie_Rich_Bronze2);
    if (n > 7) Player::Earn(Tier::Richie_Rich_Bronze3);
  }
}

void CarsViewPresenter::FreeCoins() {
  Sound(MusicName::ButtonClick);
  if (GameContext* context = GameContext::Live())
    context->WatchVedio(AdGetType::GetCoinInGrage, nullptr, this);
}

void CarsViewPresenter::Upgrade(Stat stat) {
  CarManager* cars = Cars();
  if (!cars || !cars->currentCar) return;
  Car& car = *cars->currentCar;
  const bool maxed[kStats] = {car.SpeedMax(), car.BrakeMax(), car.FuelMax(), car.AccMax()};
  // Refusals come before GetCoins, so a locked car or a finished stat never costs anything.
  if (car.Locked() || maxed[stat]) {
    Sound(MusicName::NoUse);
    return;
  }
  const int currency[kStats] = {car.NextSpeedCoinOrDiamond(), car.NextBrakeCoinsOrDiamond(),
                                car.NextFuelCoinsOrDiamond(), car.NextAccCoinsOrPrice()};
  // Upgrades are sold here just when their currency value is 0; for any other value the press ends
  // without a change.
  if (currency[stat] != 0) return;
  const int price[kStats] = {car.NextSpeedPrice(), car.NextBrakePrice(), car.NextFuelPrice(),
                             car.NextAccCoins()};
  PlayerManager* players = PlayerManager::Instance;
  if (!players || !players->GetCoins(price[stat])) {
    if (messageWindow) messageWindow->ShowMessageTangKuang(nullptr, this);
    Sound(MusicName::NoUse);
    return;
  }
  switch (stat) {
    case Speed:
      car.SetSpeedLevel(car.SpeedLevel() + 1);
      break;
    case Brake:
      car.SetBrakeLevel(car.BrakeLevel() + 1);
      break;
    case Fuel:
      car.SetFuelLevel(car.FuelLevel() + 1);
      break;
    case Acc:
      car.SetAccLevel(car.AccLevel() + 1);
      break;
    default:
      break;
  }
  // Redrawn after the level has changed, so the bar, the next price and the Max mark belong to the
  // new level.
  UpdateInfo(car);
  UpdateCoins(false);
  if (upEffect[stat]) {
    if (auto* burst = upEffect[stat]->GetComponent<ui::BurstAni>())
      burst->Play();
    else
      upEffect[stat]->SetActive(true);
  }
  Sound(MusicName::CarUp);
}

// The pressed tool is underlined, the bar a child of its button so that it
// sits under the caption whatever the screen's size; it goes when the
// garage's own view comes back.
void CarsViewPresenter::Highlight(platform::Button* btn) {
  if (!imgdown || !btn) return;
  imgdown->transform().SetParent(btn->transform(), false);
  if (auto* rect = imgdown->GetComponent<platform::RectTransform>()) {
    const auto* face = btn->gameObject()->GetComponent<platform::RectTransform>();
    // The bar is 16 narrower than its button, so a button 120 wide gets one of 104; without a rect
    // it is 80.
    const float width = face ? face->sizeDelta.x - 16 : 80;
    rect->Place({0.5f, 0}, {0, -7}, {width, 5});
  }
  imgdown->SetActive(true);
}

void CarsViewPresenter::OpenPaint() {
  Highlight(btnColor.get());
  Sound(MusicName::ButtonClick);
  CarManager* cars = Cars();
  // Paint is for unlocked cars. A locked one gets the error sound, and the buy button is animated
  // to point out what has to come first.
  if (cars && cars->currentCar && !cars->currentCar->Locked()) {
    ShowOrHideColor();
    return;
  }
  Sound(MusicName::error);
  if (ui::UIAnimation* anim = ui::UIAnimation::Instance.get(); anim && btnBuyCar)
    anim->Rotateeee(*btnBuyCar->transform());
}

void CarsViewPresenter::PickColor(platform::Button* swatch) {
  Sound(MusicName::ButtonClick);
  if (!swatch) return;
  if (imgColorSelect) {
    imgColorSelect->SetActive(true);
    // The world position is used because the marker and the swatch may hang under different
    // parents.
    imgColorSelect->transform().SetPosition(swatch->transform()->position());
  }
  auto* image = swatch->gameObject()->GetComponent<platform::Image>();
  CarManager* cars = Cars();
  if (!image || !cars) return;
  // This paints the model on show and notes the choice; the car's stored colour changes in
  // ApplyColor.
  if (playShare) playShare->SetBodyMaterialColor(image->color);
  cars->currentColor = image->color;
}

void CarsViewPresenter::ApplyColor() {
  CarManager* cars = Cars();
  PlayerManager* players = PlayerManager::Instance;
  if (!cars || !cars->currentCar) return;
  if (players && players->GetCoins(kPaintPrice)) {
    Car& car = *cars->currentCar;
    // Each car's paint has a preference key of its own, built from its id, and is written out at
    // once by Save.
    app::PlayerPrefs::SetColor(Car::kColor + std::to_string(car.id), cars->currentColor);
    platform::Prefs::Save();
    UpdateCoins(false);
    // Without this the next ShowCarColor would paint the car in its former colour. When the coins
    // do not suffice, the panel stays open with the preview on the car.
    car.color = cars->currentColor;
    ShowOrHideColor();
    Sound(MusicName::ButtonClick);
  } else {
    if (messageWindow) messageWindow->ShowMessageTangKuang(nullptr, this);
    Sound(MusicName::NoUse);
  }
}

void CarsViewPresenter::OpenSettings() {
  Highlight(btnSet.get());
  Sound(MusicName::ButtonClick);
  if (paintOpen()) SetShown(imgColor, false);
  if (SetViewPresenter* set = SetViewPresenter::Instance.get()) set->ShowSeting();
}

// The panel's own active flag is the sole record of whether painting is under way, so there is no
// second state to keep in step.
bool CarsViewPresenter::paintOpen() const {
  return imgColor && imgColor->activeSelf();
}

// A toggle: the browse arrows and the stat panel give way to the paint panel and return when it
// closes. Closing also clears the swatch marker and the underline, and lets the camera orbit
// again.
void CarsViewPresenter::ShowOrHideColor() {
  if (!paintOpen()) {
    SetShown(btnNextCar, false);
    SetShown(btnPreCar, false);
    SetShown(imgColor, true);
    SetShown(imgData, false);
    if (cameraRotate) cameraRotate->SetTarget();
  } else {
    SetShown(btnNextCar, true);
    SetShown(btnPreCar, true);
    SetShown(imgColor, false);
    SetShown(imgData, true);
    SetShown(imgColorSelect, false);
    SetShown(imgdown, false);
    if (cameraRotate) cameraRotate->ClearTarget();
  }
}

std::vector<std::string> CarsViewPresenter::FocusOrder() const {
  if (paintOpen()) return {"btnApplyColor", "btnBack"};
  return {"btnNext", "btnBuyCar", "btnNextCar"};
}

// --- the camera and the turntables ---------------------------------------------

float CameraRotate::ClampAngle(float angle, float min, float max) {
  // One full turn is taken off at most: 370 becomes 10, but 800 becomes 440 and then ends at max.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

namespace {
float AngleBetween(Vec3 a, Vec3 b) {
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
  // hence the clamp. The result has no sign and lies between 0 and 180.
  const float d = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f);
  return glm::degrees(std::acos(d));
}
}  // namespace

void CameraRotate::OnStart() {
  // Without a target one is created averageDistance straight ahead, so the orbit begins around the
  // point the camera already looks at.
  if (!targetObject) {
    GameObject* go = GameObject::Create("Cam Target");
    go->transform().SetPosition(transform()->position() + transform()->forward() * averageDistance);
    targetObject = go;
  }
  currentDistance = averageDistance;
  currentRotation = desiredRotation = rotation = transform()->rotation();
  xDeg = AngleBetween({1, 0, 0}, transform()->right());
  yDeg = AngleBetween({0, 1, 0}, transform()->up());
  position = targetObject->transform().position() - rotation * Vec3(0, 0, 1) * currentDistance;
}

void CameraRotate::OnLateFrame() {
  if (!targetObject) return;
  const float dt = platform::Time::deltaTime();
  const Vec3 orbit = targetObject->transform().position();
  if (setTarget && target) {
    // A share of the remaining turn is made each frame, about 5 / 60 = 0.083 at 60 frames a
    // second, so the camera slows as it arrives.
    const platform::Quat q = glm::slerp(transform()->rotation(), target->transform().rotation(),
                                        std::clamp(5 * dt, 0.0f, 1.0f));
    transform()->SetRotation(q);
    transform()->SetPosition(orbit - q * dir);
    // Leaving before the idle turn keeps xDeg as it was, so after ClearTarget the camera eases
    // back to the orbit angle it left.
    return;
  }
  idleTimer += dt;
  if (rotateOnOff > 0 && idleTimer > rotateOnOff) {
    // The idle turn builds up gently: from 0 the first frame adds 0.02 * 0.005 = 0.0001, later
    // frames add a little more, and it stops growing at 1.
    idleSmooth = std::clamp(idleSmooth + (idleSmooth + 0.02f) * 0.005f, 0.0f, 1.0f);
    xDeg += idleSmooth * xSpeed * 0.0002f;
  }
  // Just the tilt is limited; xDeg may run on all the way round the car.
  yDeg = ClampAngle(yDeg, yMinLimit, yMaxLimit);
  desiredRotation = platform::EulerDegrees(yDeg, xDeg, 0);
  currentRotation = transform()->rotation();
  rotation = glm::slerp(currentRotation, desiredRotation,
                        std::clamp(zoomDampening * 0.02f * 2, 0.0f, 1.0f));
  transform()->SetRotation(rotation);
  // Steps back from the target along the view, then down by offsetY in world space and to the
  // camera's left by offsetX, which puts the car off the middle of the picture.
  position = orbit - rotation * Vec3(0, 0, 1) * currentDistance - Vec3(0, 1, 0) * offsetY +
             rotation * Vec3(-1, 0, 0) * offsetX;
  transform()->SetPosition(position);
}

void CameraRotate::SetTarget() {
  setTarget = true;
  target = bodyColor;
  // dir is measured once, when the paint view opens. If bodyColor is not set, target stays empty
  // and OnLateFrame goes on orbiting.
  if (target && targetObject)
    dir = targetObject->transform().position() - target->transform().position();
}

void CameraRotate::ClearTarget() {
  setTarget = false;
  target = nullptr;
}

void CameraRotate::Show() {
  gameObject()->SetActive(true);
}
void CameraRotate::Hide() {
  gameObject()->SetActive(false);
}

void CarRotate::OnFrame() {
  const Vec3 e = transform()->localEulerAngles();
  // Scaled by the frame time, so the stand turns speed degrees a second at any frame rate.
  transform()->SetLocalEulerAngles({e.x, e.y + speed * platform::Time::deltaTime(), e.z});
}
void CarContainerRotate::OnFrame() {
  const Vec3 e = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({e.x, e.y + speed * platform::Time::deltaTime(), e.z});
}

}  // namespace car
