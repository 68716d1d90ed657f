/*
 * Drives the garage and the paint shop and vehicle offer that open over it. The garage keeps a
 * stripped copy of the current vehicle on its stand and rebuilds that copy, the buttons and the
 * figures from CarManagerRk whenever the choice, the lock or the one-race grant changes. The paint
 * shop tints the same copy and puts the old colour back unless the new one is paid for. The offer
 * works on a vehicle index of its own and returns to the screen state it was opened from, the
 * garage or a frozen race. Payments and adverts report back through callbacks that first check
 * that their screen still exists.
 */
#include "bike/screens/cars_panel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "ads/ads_manager.h"
#include "app/gateway/game_manager.h"
#include "app/gateway/play_game_ids.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/catalogue_notices.h"
#include "bike/catalogue/game_imp.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/res_manager_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "bike/catalogue/shop_rk.h"
#include "bike/catalogue/string_rk.h"
#include "bike/race/car_paint_material_rk.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/offer_panels.h"
#include "bike/screens/screen_links.h"
#include "bike/screens/set_panel.h"
#include "bike/screens/top_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "racing/shared_words.h"

namespace bike {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127. The payment calls below pass the vehicle's name through here,
// so they receive it in lower case.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The number after a name's prefix ("btnColor12" -> 12), or -1.
int NumberAfter(const std::string& name, std::string_view prefix) {
  // A name that is just the prefix has no number to read, so it fails here along with names that
  // start differently.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  int n = -1;
  const char* end = name.data() + name.size();
  const auto [p, ec] = std::from_chars(name.data() + prefix.size(), end, n);
  // The digits must run to the end of the name: "btnColor1x" stops at the x and gives -1. A minus
  // sign is accepted, so "btnColor-3" gives -3; callers therefore test the lower bound as well.
  return ec == std::errc{} && p == end ? n : -1;
}

// Searches depth first, going through a child's whole subtree before its next sibling, and returns
// the first match. The root's own name is not tested, and null means that nothing below it
// matched.
platform::GameObject* FindChildNamed(platform::GameObject& root, const std::string& name) {
  for (auto* t : root.transform().children()) {
    if (t->gameObject()->name == name) return t->gameObject();
    if (auto* found = FindChildNamed(*t->gameObject(), name)) return found;
  }
  return nullptr;
}

// The copy on the stand is for looking at: no rider, camera, triggers,
// physics, sound or race rules; only its meshes and its paint stay.
void StripRaceBehaviour(platform::GameObject& copy) {
  if (auto* driver = FindChildNamed(copy, "Driver")) driver->SetActive(false);
  if (auto* shadow = FindChildNamed(copy, "Shadow")) platform::Destroy(shadow);
  for (auto* camera : copy.GetComponentsInChildren<platform::Camera>(true))
    platform::Destroy(camera->gameObject());
  if (auto* nearMiss = FindChildNamed(copy, "NearMiss")) platform::Destroy(nearMiss);
  for (auto* c : copy.GetComponentsInChildren<platform::Component>(true)) {
    // The paint component has to survive because PaintPanel finds it by type to read and tint the
    // bike's colour.
    if (dynamic_cast<platform::MeshRenderer*>(c) || dynamic_cast<CarPaintMaterialRk*>(c)) continue;
    // Disabled first, so that nothing starts before the end of the frame.
    c->SetEnabled(false);
    platform::Destroy(c);
  }
}

// Brings up the top bar with the given title, and does nothing in a scene without one.
void ShowTop(platform::TextKey title) {
  if (!TopPanel::Instance) return;
  TopPanel::Instance->ShowPanel();
  TopPanel::Instance->ShowTitle(title);
}

}  // namespace

// The angle wraps at 360 so that the float keeps its precision however long the garage stays open.
// At the default 24 degrees per second a full turn takes 15 seconds.
void TurntableRk::OnFrame() {
  angle_ = std::fmod(angle_ + degreesPerSecond * platform::Time::deltaTime(), 360.0f);
  transform()->SetLocalEulerAngles({0, angle_, 0});
}

// --- the garage --------------------------------------------------------------------

void CarsPanel::OnCreated() {
  // A race left paused or frozen by its offer must not freeze the garage.
  platform::Time::SetTimeScale(1);
  BasePanel::OnCreated();
  gameState = GameState::CARS_PANEL;

  // These actions look up each screen through its Instance when Back is pressed instead of holding
  // a pointer, so a screen destroyed in the meantime is skipped.
  TopPanel::SetBackAction(GameState::CARS_PANEL, [] {
    if (TopPanel::Instance) TopPanel::Instance->HidePanel();
    if (Instance) Instance->HidePanel();
    // The waiting panel goes up before the load begins, as the load runs in the background.
    ScreenLinks::Run(ScreenLinks::showLoadWaitPanel);
    platform::SceneManager::LoadSceneAsync(kFirstScene);
  });
  // Back retraces the way into a race one step at a time: from the mode to the map here, and from
  // the map to the garage below.
  TopPanel::SetBackAction(GameState::MODE_PANEL, [] {
    if (ModePanel::Instance) ModePanel::Instance->HidePanel();
    if (MapPanel::Instance) MapPanel::Instance->ShowPanel();
  });
  TopPanel::SetBackAction(GameState::MAP_PANEL, [] {
    if (MapPanel::Instance) MapPanel::Instance->HidePanel();
    if (Instance) Instance->ShowPanel();
  });
  // Hiding the paint shop undoes an unpaid preview; showing the garage then brings back its
  // buttons, which the paint shop had switched off.
  TopPanel::SetBackAction(GameState::PAINT_PANEL, [] {
    if (PaintPanel::Instance) PaintPanel::Instance->HidePanel();
    if (Instance) Instance->ShowPanel();
  });
}

// The actions set in OnCreated are held by TopPanel, so they are dropped when the garage goes.
void CarsPanel::OnDestroyed() {
  TopPanel::ClearBackActions();
}

// The garage is shown before an offer may open, so the offer comes up over a finished screen.
void CarsPanel::OnStart() {
  carManager = &CarManagerRk::Instance();
  ShowPanel();
  if (PlayerManagerRk::Instance().player.IsPlayed()) OfferAtStart(platform::Random::Range(0, 2));
}

// With r = 1 the super gift comes first, otherwise the subscription, and each falls back to the
// other when already owned. For example, r = 0 for a club member without the gift opens the gift,
// while r = 1 for a player who has the gift but no membership opens the subscription. With both
// owned nothing opens.
void CarsPanel::OfferAtStart(int r) {
  const PlayerRk& player = PlayerManagerRk::Instance().player;
  if (r == 1 && !player.IsGetedSuperGift()) {
    if (SuperGiftPanel::Instance) SuperGiftPanel::Instance->ShowPanel();
  } else if (!player.IsVipClub()) {
    if (SubscribePanel::Instance) SubscribePanel::Instance->ShowPanel();
  } else if (!player.IsGetedSuperGift()) {
    if (SuperGiftPanel::Instance) SuperGiftPanel::Instance->ShowPanel();
  }
}

void CarsPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  PopIn();
  // The stand is switched separately from the panel's content. That lets the paint shop hide the
  // buttons through panelObj and keep the bike in view.
  if (carParent) carParent->SetActive(true);
  ShowCurCar();
  ShowTop(StringRk::CarSelection);
}

void CarsPanel::HidePanel() {
  ScreenPanelBase::HidePanel();
  if (carParent) carParent->SetActive(false);
}

// A locked vehicle may ride only on a one-race grant. Before the first ShowCurCar there is no
// vehicle, and the answer is false.
bool CarsPanel::CanRide() const {
  return curCar && (!curCar->Locked() || curCar->isPlayOnce);
}

void CarsPanel::ShowCurCar() {
  // Covers a showing that comes before OnStart has set the manager.
  if (!carManager) carManager = &CarManagerRk::Instance();
  if (carParent) {
    // The child list is copied first because destroying a child changes the list being walked.
    // DestroyNow removes the old bike at once; with a delayed removal, a search by type straight
    // after this call, as PaintPanel makes after a purchase, could find the old bike's paint
    // component.
    const std::vector<platform::Transform*> children = carParent->transform().children();
    for (auto* child : children) platform::DestroyNow(child->gameObject());
  }
  curCar = carManager->CurrentCar();

  const std::string path = ResourcePathRk::PlayerVehicle(GameMgrRk::gameType, curCar->id);
  if (auto prefab = ResManagerRk::Instance().Load<platform::Prefab>(path); prefab && carParent) {
    platform::GameObject* copy = platform::Instantiate(*prefab, &carParent->transform());
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
    copy->transform().SetLocalScale({1, 1, 1});
    StripRaceBehaviour(*copy);
    displayCopy_ = copy;
  } else if (carParent) {
    platform::LogError("No vehicle template " + path + " for the garage");
  }

  // From here on the buttons follow from the lock and the one-race grant. They are set even when
  // the template failed to load, so the screen still matches the chosen vehicle.
  const bool locked = curCar->Locked();
  SetActive("imgLock", locked);
  // The coin and advert purchase buttons stay off for every vehicle; a locked one is offered for
  // money.
  SetActive("btnBuyCarCoins", false);
  SetActive("btnBuyCarAd", false);
  SetActive("btnBuyCarMoney", locked);
  if (locked) SetText("txtUnlockMoney", StringRk::Price(curCar->price[1]));
  SetActive("btnBuyVip", curCar->id == GameImp::vipCar && locked);
  // A locked vehicle with the grant shows btnPlayOnce and hides btnWatchAdGet; without the grant
  // it is the other way round. An owned vehicle shows no advert button.
  SetActive("btnPlayOnce", curCar->isPlayOnce);
  SetActive("btnWatchAdGet", !curCar->isPlayOnce && locked);
  // A locked vehicle without its one race is never taken into a race: the
  // way forward is hidden while the lock shows (the one-race button replaces it).
  SetActive("btnNext", !locked);
  const PlayerRk& player = PlayerManagerRk::Instance().player;
  // The two VIP buttons share one condition, so exactly one of them is asked to show.
  SetActive("btnVip", !player.IsVipClub());
  SetActive("btnVipOwned", player.IsVipClub());
  SetActive("btnGift", !player.IsGetedSuperGift());
  ShowCarAttrs();
}

void CarsPanel::Relabel() {
  // The bike on the stand stays; only its figures are written again.
  if (curCar && curCar->Locked()) SetText("txtUnlockMoney", StringRk::Price(curCar->price[1]));
  ShowCarAttrs();
}

// Writes value, next price and bar for the four statistics. Levels count from 0, so with
// levelCount 5 the last level is 4.
void CarsPanel::ShowCarAttrs() {
  if (!curCar) return;
  SetText("txtCarName", curCar->carName);
  const int last = curCar->levelCount - 1;
  // At least 1, so that the bar's division below cannot be by zero.
  const float count = static_cast<float>(std::max(curCar->levelCount, 1));
  auto show = [&](const char* value, const char* price, const char* bar, float current, int level,
                  float next) {
    SetText(value, ShortestDecimal(current));
    // The fraction of a price is cut off, so 250.9 reads 250. Upgrade makes the same cast before
    // charging, which keeps the price shown and the price taken equal.
    SetText(price, level >= last ? racing::WordText(racing::Word::Max)
                                 : std::to_string(static_cast<std::int32_t>(next)));
    // The bar counts the present level as filled: level 2 of 5 gives 3/5 = 0.6, and the last level
    // gives a full bar.
    if (platform::Image* img = Img(bar)) img->SetFillAmount(static_cast<float>(level + 1) / count);
  };
  show("txtAcc", "txtAccUpCoins", "imgAcc", curCar->CurrentAcc(), curCar->AccLevel(),
       curCar->NextAccPrice());
  show("txtFuel", "txtFuelUpCoins", "imgFuel", curCar->CurrentFuel(), curCar->FuelLevel(),
       curCar->NextFuelPrice());
  show("txtBrake", "txtBrakeUpCoins", "imgBrake", static_cast<float>(curCar->CurrentBrake()),
       curCar->BrakeLevel(), static_cast<float>(curCar->NextBrakePrice()));
  show("txtSpeed", "txtSpeedUpCoins", "imgSpeed", curCar->CurrentMaxSpeed(), curCar->SpeedLevel(),
       curCar->NextSpeedPrice());
}

// Works in three steps whose order matters: read level and price, take the payment, then raise the
// level. A refusal in the first two leaves the vehicle as it was.
void CarsPanel::Upgrade(Stat stat, const char* scanImage) {
  if (!curCar) return;
  CarRk& car = *curCar;
  int level = 0;
  float price = 0;
  switch (stat) {
    case Stat::Acc:
      level = car.AccLevel(), price = car.NextAccPrice();
      break;
    case Stat::Fuel:
      level = car.FuelLevel(), price = car.NextFuelPrice();
      break;
    case Stat::Brake:
      level = car.BrakeLevel(), price = static_cast<float>(car.NextBrakePrice());
      break;
    case Stat::Speed:
      level = car.SpeedLevel(), price = car.NextSpeedPrice();
      break;
  }
  // Tested before the payment, so a statistic at its last level costs nothing.
  if (level >= car.levelCount - 1) {
    PostNotice(platform::TrRuntime(StringRk::MaxLevel));
    return;
  }
  // A false result ends the upgrade with the level unchanged.
  if (!ShopRk::CostCoinOrDiamond(static_cast<std::int32_t>(price), 0)) return;
  switch (stat) {
    case Stat::Acc:
      car.SetAccLevel(level + 1);
      break;
    case Stat::Fuel:
      car.SetFuelLevel(level + 1);
      break;
    case Stat::Brake:
      car.SetBrakeLevel(level + 1);
      break;
    case Stat::Speed:
      car.SetSpeedLevel(level + 1);
      break;
  }
  ShowCarAttrs();
  AnimScan(Obj(scanImage));
}

void CarsPanel::AnimScan(platform::GameObject* imgTran) {
  if (!imgTran) return;
  auto* rt = imgTran->GetComponent<platform::RectTransform>();
  if (!rt) return;
  // The id contains the image's name, so sweeps over different statistics run side by side and
  // only a repeat on the same one interrupts.
  const std::string id = "Scan" + imgTran->name;
  // A second press finishes the running sweep first, so the bar starts home.
  platform::Tween::Kill(id, true);
  // Must follow the Kill, whose completion step switches the image off.
  imgTran->SetActive(true);
  // Also read after the Kill. Taken in mid-sweep, say 100 units along, that point would become the
  // new home and the bar would drift further with each press.
  const platform::Vec2 home = rt->anchoredPosition();
  // The callbacks hold Refs and test them, since the bar may be destroyed while the sweep runs.
  platform::Ref<platform::RectTransform> bar = rt;
  platform::Ref<platform::GameObject> go = imgTran;
  platform::Tween::Value(0, kScanTravel, kScanSeconds,
                         [bar, home](float dx) {
                           if (bar) bar->SetAnchoredPosition({home.x + dx, home.y});
                         })
      .SetId(id)
      .SetLink(imgTran)
      .OnComplete([bar, go, home] {
        if (bar) bar->SetAnchoredPosition(home);
        if (go) go->SetActive(false);
      });
}

void CarsPanel::PayCallBack() {
  if (!curCar) return;
  curCar->SetLocked(false);
  PostNotice(
      StringRk::Format(platform::TrRuntime(StringRk::SuccessUnlockNewCar), {curCar->carName}));
  // Reads the lock again, which replaces the purchase buttons with the way forward.
  ShowCurCar();
}

void CarsPanel::RewardPlayOnce() {
  if (!curCar) return;
  // The grant leaves the lock in place; CanRide accepts either, and the redraw swaps the advert
  // button for the one-race button.
  curCar->isPlayOnce = true;
  PostNotice(StringRk::Format(platform::TrRuntime(StringRk::PlayOnce), {curCar->carName}));
  ShowCurCar();
}

void CarsPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  // Payment and advert results can arrive after the garage is gone, so their callbacks hold this
  // Ref and test it instead of using a bare pointer.
  platform::Ref<CarsPanel> self = this;
  if (name == "btnNext" || name == "btnPlayOnce") {
    if (!CanRide()) return;
    HidePanel();
    if (MapPanel::Instance) MapPanel::Instance->ShowPanel();
  } else if (name == "btnPreCar") {
    // The manager holds the choice: this moves its current vehicle, and ShowCurCar reads it back.
    carManager->GetPreCar();
    ShowCurCar();
  } else if (name == "btnNextCar") {
    carManager->GetNextCar();
    ShowCurCar();
  } else if (name == "btnUpAcc") {
    Upgrade(Stat::Acc, "imgAccScan");
  } else if (name == "btnUpFuel") {
    Upgrade(Stat::Fuel, "imgFuelScan");
  } else if (name == "btnUpBrake") {
    Upgrade(Stat::Brake, "imgBrakeScan");
  } else if (name == "btnUpSpeed") {
    Upgrade(Stat::Speed, "imgSpdScan");
  } else if (name == "btnColor") {
    if (PaintPanel::Instance) PaintPanel::Instance->ShowPanel();
  } else if (name == "btnSet") {
    if (SetPanel::Instance) SetPanel::Instance->ShowPanel();
  } else if (name == "btnBuyCarMoney") {
    if (!curCar) return;
    app::GameManager::OpenPay(
        Lower(curCar->carName),
        [self] {
          if (self) self->PayCallBack();
        },
        true);
  } else if (name == "btnVip" || name == "btnVipOwned" || name == "btnBuyVip") {
    if (SubscribePanel::Instance) SubscribePanel::Instance->ShowPanel();
  } else if (name == "btnGift") {
    if (SuperGiftPanel::Instance) SuperGiftPanel::Instance->ShowPanel();
  } else if (name == "btnWatchAdGet") {
    ads::AdsManager::ShowRewardAds(
        [self] {
          if (self) self->RewardPlayOnce();
        },
        -1);
  } else if (name == "btnMoreCar") {
    if (ShopCarPanel::Instance) ShopCarPanel::Instance->ShowPanel();
  } else {
    PressGameServiceButton(name);
  }
}

// --- the paint shop ------------------------------------------------------------------

void PaintPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::PAINT_PANEL;
  // The base version is called directly because this class's HidePanel also restores a colour, and
  // none has been read yet.
  ScreenPanelBase::HidePanel();
}

void PaintPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  // The bike stays on its stand; the garage's buttons make room for the
  // colours until the garage shows again.
  if (CarsPanel::Instance && CarsPanel::Instance->panelObj)
    CarsPanel::Instance->panelObj->SetActive(false);
  PopIn();
  currentCarRk = CarManagerRk::Instance().CurrentCar();
  // Zero means that no colour is chosen; Apply then returns before charging.
  currentIndex = 0;
  SetActive("imgColorSelect", false);
  SetText("txtPrice", std::to_string(kPaintPrice));
  // Looked up at each opening, because the garage replaces the bike and its paint component
  // whenever it redraws.
  carPainMaterial = platform::FindObjectOfType<CarPaintMaterialRk>();
  if (carPainMaterial && !carPainMaterial->carPoint.empty() && carPainMaterial->carPoint[0])
    preCarColor = carPainMaterial->carPoint[0]->GetColor(CarPaintMaterialRk::kPaintProperty);
  // Colour 1 is the factory paint: its button shows it, and it previews and
  // applies as it shows.
  if (!btnColorList.empty() && btnColorList[0] && carPainMaterial)
    if (auto* img = btnColorList[0]->GetComponent<platform::Image>())
      img->color = carPainMaterial->initColor;
  if (TopPanel::Instance) TopPanel::Instance->ShowTitle(platform::TrNoop("Paint Shop"));
}

// Leaving by any route puts back the colour read at opening, or the one last bought, so a preview
// does not outlast the visit.
void PaintPanel::HidePanel() {
  ScreenPanelBase::HidePanel();
  ResetColor();
}

void PaintPanel::ResetColor() {
  Preview(preCarColor);
}

void PaintPanel::Preview(const platform::Color& c) {
  if (carPainMaterial && !carPainMaterial->carPoint.empty() && carPainMaterial->carPoint[0])
    carPainMaterial->carPoint[0]->SetColor(CarPaintMaterialRk::kPaintProperty, c);
}

// Button numbers start at 1 and the list at 0, so n = 3 reads btnColorList[2]. A number out of
// range, or a button without an image, gives the present colour, which makes the preview change
// nothing.
platform::Color PaintPanel::ColourOfButton(int n) const {
  if (n == 1 && carPainMaterial) return carPainMaterial->initColor;
  if (n < 1 || n > static_cast<int>(btnColorList.size()) || !btnColorList[n - 1])
    return preCarColor;
  auto* img = btnColorList[n - 1]->GetComponent<platform::Image>();
  return img ? img->color : preCarColor;
}

void PaintPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnApplyColor") {
    // Nothing chosen yet: nothing to buy, and nothing is spent.
    if (currentIndex < 1 || currentIndex > static_cast<int>(btnColorList.size())) return;
    if (!ShopRk::CostCoinOrDiamond(kPaintPrice, 0)) return;
    // Taken before the screens change: colour 1 is read from the paint component, which the
    // garage's redraw below destroys along with the old bike.
    const platform::Color chosen = ColourOfButton(currentIndex);
    PostNotice(platform::TrRuntime(StringRk::SuccessUnlockNewColor));
    HidePanel();
    if (CarsPanel::Instance) CarsPanel::Instance->ShowPanel();
    // Showing the garage has built a new copy, so its paint component is fetched again before the
    // bought colour goes on. Tinting any earlier would be undone by HidePanel and the rebuild.
    carPainMaterial = platform::FindObjectOfType<CarPaintMaterialRk>();
    Preview(chosen);
    // Later resets now return to the bought colour.
    preCarColor = chosen;
    return;
  }
  const int n = NumberAfter(name, "btnColor");
  if (n < 1 || n > static_cast<int>(btnColorList.size())) return;
  currentIndex = n;
  PutMarkerOn(Obj("imgColorSelect"), obj);
  SetActive("imgColorSelect", true);
  Preview(ColourOfButton(n));
}

// --- the vehicle offer -----------------------------------------------------------------

void ShopCarPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::ShopCar_Panel;
  HidePanel();
  // The race's offer button shows the badge of the bike drawn here; the offer
  // it opens proposes that same bike.
  ScreenLinks::randowCar = [] {
    if (!Instance) return -1;
    // The draw is remembered so that ShowPanel can propose the same bike; -1 means that no locked
    // one is left.
    Instance->promised_ = Instance->RandowCar();
    return Instance->promised_;
  };
  ScreenLinks::showShopCarPanel = [] {
    if (Instance) Instance->ShowPanel();
  };
}

// Collects the ids of the locked vehicles afresh and draws one, or gives -1 when all are owned.
// With al = {2, 5, 7} a draw of 1 returns 5. The result is used as an index into cars, so a
// vehicle's id must equal its position there.
int ShopCarPanel::RandowCar() {
  al.clear();
  for (const CarRk& car : CarManagerRk::Instance().cars)
    if (car.Locked()) al.push_back(car.id);
  if (al.empty()) return -1;
  return al[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(al.size())))];
}

void ShopCarPanel::ShowPanel() {
  auto& cars = CarManagerRk::Instance().cars;
  // A promise counts only while that vehicle is still locked. If bike 3 was promised and then
  // bought, a new one is drawn.
  const bool promise = promised_ >= 0 && promised_ < static_cast<int>(cars.size()) &&
                       cars[static_cast<std::size_t>(promised_)].Locked();
  curCar = promise ? promised_ : RandowCar();
  // A promise serves one opening; the next draws again unless the race's button has made a new
  // one.
  promised_ = -1;
  if (curCar < 0) {
    // Nothing to offer: a race frozen for the offer runs on.
    if (GameMgrRk::GameState() == GameState::PLAY_PANEL) platform::Time::SetTimeScale(1);
    return;
  }
  ScreenPanelBase::ShowPanel();
  PopIn();
  ShowCurCar();
}

void ShopCarPanel::ShowCurCar() {
  auto& cars = CarManagerRk::Instance().cars;
  if (curCar < 0 || curCar >= static_cast<int>(cars.size())) return;
  const CarRk& car = cars[static_cast<std::size_t>(curCar)];
  SetText("txtName", car.carName);
  SetText("txtPrice", StringRk::Price(car.price[1]));
  SetText("txtBuy", StringRk::Format(platform::TrRuntime(StringRk::BuyCar), {car.carName}));
  // An owned vehicle can still be looked at here, but its purchase buttons are hidden.
  SetActive("imgBtns", car.Locked());
  SetActive("btnWatch", !car.isPlayOnce);
  // The frames are numbered from 1, so curCar 2 lights imgSelectedCar3 and turns the other seven
  // off.
  for (int i = 1; i <= 8; ++i) SetActive("imgSelectedCar" + std::to_string(i), i == curCar + 1);
}

void ShopCarPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  platform::Ref<ShopCarPanel> self = this;
  // The eight buttons map to indexes 0 to 7. The list may be shorter, which is why ShowCurCar and
  // the purchase steps check the index again.
  if (const int n = NumberAfter(name, "btnCar"); n >= 1 && n <= 8) {
    curCar = n - 1;
    ShowCurCar();
  } else if (name == "btnBuy") {
    auto& cars = CarManagerRk::Instance().cars;
    if (curCar < 0 || curCar >= static_cast<int>(cars.size())) return;
    app::GameManager::OpenPay(
        Lower(cars[static_cast<std::size_t>(curCar)].carName),
        [self] {
          if (self) self->Pay();
        },
        true);
  } else if (name == "btnWatch") {
    ads::AdsManager::ShowRewardAds(
        [self] {
          if (self) self->Reward();
        },
        -1);
  } else if (name == "btnClose") {
    // Read before HidePanel, since hiding also switches the screen state and could change what
    // counts as the previous one.
    const GameState back = GameMgrRk::PreGameState;
    HidePanel();
    GameMgrRk::SetGameState(back);
    if (back == GameState::CARS_PANEL && CarsPanel::Instance) CarsPanel::Instance->ShowPanel();
    if (back == GameState::PLAY_PANEL) platform::Time::SetTimeScale(1);
  }
}

namespace {
// Loads the running scene again from its start, so that a race begins anew with the vehicle just
// made current.
void ReloadActiveScene() {
  if (platform::Scene* scene = platform::SceneManager::GetActiveScene())
    platform::SceneManager::LoadScene(scene->buildIndex());
}
}  // namespace

void ShopCarPanel::Pay() {
  CarManagerRk& manager = CarManagerRk::Instance();
  if (curCar < 0 || curCar >= static_cast<int>(manager.cars.size())) return;
  CarRk& car = manager.cars[static_cast<std::size_t>(curCar)];
  const GameState back = GameMgrRk::PreGameState;
  car.SetLocked(false);
  PostNotice(StringRk::Format(platform::TrRuntime(StringRk::SuccessUnlockNewCar), {car.carName}));
  if (back == GameState::PLAY_PANEL) {
    if (manager.CurrentCar() == &car) return;
    platform::Time::SetTimeScale(1);
    // The new vehicle has to be current before the reload, and time has to run again, as the race
    // was frozen for the offer.
    manager.SetCurrentCar(&car);
    ReloadActiveScene();
    return;
  }
  // Outside a race the offer stays open on the bought vehicle, now without purchase buttons;
  // closing it shows the garage with that vehicle on the stand.
  manager.SetCurrentCar(&car);
  ShowCurCar();
}

void ShopCarPanel::Reward() {
  CarManagerRk& manager = CarManagerRk::Instance();
  if (curCar < 0 || curCar >= static_cast<int>(manager.cars.size())) return;
  CarRk& car = manager.cars[static_cast<std::size_t>(curCar)];
  const GameState back = GameMgrRk::PreGameState;
  car.isPlayOnce = true;
  PostNotice(StringRk::Format(platform::TrRuntime(StringRk::PlayOnce), {car.carName}));
  HidePanel();
  GameMgrRk::SetGameState(back);
  if (back == GameState::CARS_PANEL) {
    // Set before the garage shows, because ShowPanel puts the manager's current vehicle on the
    // stand.
    manager.SetCurrentCar(&car);
    if (CarsPanel::Instance) CarsPanel::Instance->ShowPanel();
  } else if (back == GameState::PLAY_PANEL) {
    platform::Time::SetTimeScale(1);
    // When the grant is for the bike already being ridden, the race simply runs on; another bike
    // needs the scene loaded again.
    if (manager.CurrentCar() != &car) {
      manager.SetCurrentCar(&car);
      ReloadActiveScene();
    }
  }
}

}  // namespace bike
