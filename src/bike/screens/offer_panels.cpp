/*
 * Runs three small offers that open over another screen and give the screen state back when
 * closed. A purchase goes out through GameManager with a callback; the callback grants the goods,
 * closes the offer, refreshes the garage if that was the opener, and posts a thank-you.
 */
#include "bike/screens/offer_panels.h"

#include "ads/ads_manager.h"
#include "app/gateway/game_manager.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/catalogue_notices.h"
#include "bike/catalogue/game_imp.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/screen_links.h"

namespace bike {

namespace {
// Hides an offer and gives the screen state back to its opener.
GameState CloseOffer(ScreenPanelBase& offer) {
  offer.HidePanel();
  // The opener's state is copied before SetGameState runs and the copy is returned, so callers can
  // tell which screen they go back to whatever that call does to PreGameState.
  const GameState back = GameMgrRk::PreGameState;
  GameMgrRk::SetGameState(back);
  return back;
}
}  // namespace

void SubscribePanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::Subscribe_Panel;
  HidePanel();
}

void SubscribePanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  PopIn();
  const bool owned = PlayerManagerRk::Instance().player.IsVipClub();
  SetActive("imgOwnd", owned);
  SetActive("btnBuy", !owned);
}

void SubscribePanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  // The purchase may complete after this panel has gone, so the callback holds a reference and
  // tests it instead of using a bare this.
  platform::Ref<SubscribePanel> self = this;
  if (name == "btnBuy") {
    app::GameManager::OpenPaySub(GameImp::vipClub, [self] {
      if (self) self->PaySub();
    });
  } else if (name == "btnTerms") {
    app::GameManager::OpenTermsOfUse();
  } else if (name == "btnPrivacy") {
    app::GameManager::OpenPrivateURL();
  } else if (name == "btnClose") {
    CloseOffer(*this);
  }
}

// The membership, the advert removal and the car are granted before the offer closes, so the
// garage is shown again with them in place. The VIP car becomes the current one only when the
// garage was the opener.
void SubscribePanel::PaySub() {
  PlayerManagerRk::Instance().player.SetIsVipClub(true);
  ads::AdsManager::SetRemoveAds(true);
  CarManagerRk& cars = CarManagerRk::Instance();
  cars.UnLockCar(GameImp::vipCar);
  if (CloseOffer(*this) == GameState::CARS_PANEL) {
    // vipCar is also an index into the catalogue here, so that car must keep its place in the
    // list.
    cars.SetCurrentCar(&cars.cars[static_cast<std::size_t>(GameImp::vipCar)]);
    if (CarsPanel::Instance) CarsPanel::Instance->ShowPanel();
  }
  PostNotice(platform::TrRuntime(kThanks));
}

void SuperGiftPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::SuperGift_Panel;
  HidePanel();
}

void SuperGiftPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  PopIn();
}

void SuperGiftPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  platform::Ref<SuperGiftPanel> self = this;
  if (name == "btnBuy") {
    app::GameManager::OpenPay(
        GameImp::superGift,
        [self] {
          if (self) self->Pay();
        },
        true);
  } else if (name == "btnClose") {
    CloseOffer(*this);
  }
}

// Grants first and closes after, as PaySub does, but unlocks every car and leaves the current one
// selected.
void SuperGiftPanel::Pay() {
  PlayerManagerRk::Instance().player.SetIsGetedSuperGift(true);
  ads::AdsManager::SetRemoveAds(true);
  CarManagerRk::Instance().UnLockAllCars();
  if (CloseOffer(*this) == GameState::CARS_PANEL && CarsPanel::Instance)
    CarsPanel::Instance->ShowPanel();
  PostNotice(platform::TrRuntime(kThanks));
}

void RatePanelRk::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::Rate_Panel;
  HidePanel();
  ScreenLinks::showRatePanel = [] {
    if (Instance) Instance->ShowPanel();
  };
}

void RatePanelRk::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  PopIn();
}

void RatePanelRk::OnBtnClick(platform::GameObject* obj) {
  const std::string& name = obj->name;
  // Opening the rating page leaves the prompt up; the close button is what gives the state back.
  if (name == "btnRate") {
    app::GameManager::RateGame();
  } else if (name == "btnClose") {
    CloseOffer(*this);
  }
}

}  // namespace bike
