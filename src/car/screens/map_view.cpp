/*
 * Runs a page with two halves under one root, the map cards and the mode cards. OnCreated wires
 * the buttons and OnStart records where the cards rest; after that ShowScene and ShowType swap the
 * halves, and modePage reads back which one is active. The player's choice is not kept here: the
 * cards write MapManager's currentMap and that map's type, and the highlights and focus are worked
 * out from them. A map is unlocked at once with coins, or from the callback of a purchase or
 * advert, which may come after this screen has gone.
 */
#include "car/screens/map_view.h"

#include <cstdint>

#include "car/catalogue/car_words.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "car/screens/cars_view.h"
#include "car/screens/message_window.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "racing/replay/challenge_entry.h"
#include "ui/anim/effects.h"
#include "ui/anim/ui_animation.h"

namespace car {

using platform::Vec3;

namespace {
void SetShown(const platform::Ref<platform::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// For components: switches the whole object they sit on, not the component alone.
template <class T>
void SetShown(const platform::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
// Switches the box around a price text, so that the box goes together with its figure.
void ParentShown(const platform::Ref<platform::Text>& t, bool on) {
  if (t && t->transform()->parent()) t->transform()->parent()->gameObject()->SetActive(on);
}
// Null for an index outside the list as well as when there is no MapManager, so callers need one
// check only. The pointer leads into mapList itself: a lock or type set through it changes the
// shared map.
Map* MapOf(int i) {
  MapManager* maps = MapManager::Instance;
  if (!maps || i < 0 || i >= static_cast<int>(maps->mapList.size())) return nullptr;
  return &maps->mapList[i];
}
Map* Current() {
  return MapManager::Instance ? MapManager::Instance->currentMap : nullptr;
}
}  // namespace

void MapViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  for (int i = 0; i < kMaps; ++i) {
    RegisterBtn(btnMap[i].get(), RegisterNum([this](int n) { SelectedMap(n); }), i);
    RegisterBtn(btnLockeds[i].get(), RegisterNum([this](int n) { UnLockedMap(n); }), i);
  }
  for (int i = 0; i < kModes; ++i)
    RegisterBtn(btnType[i].get(), RegisterNum([this](int n) { SelectedType(n); }), i);
  RegisterBtn(btnPlay.get(), RegisterNull([this] { Play(); }));
  RegisterBtn(btnNext.get(), RegisterNull([this] { Next(); }));
  RegisterBtn(btnChallenge.get(), RegisterNull([] { racing::replay::OpenChallengeEntry("car"); }));
  RegisterBtn(btnBack.get(), RegisterNull([this] { Back(); }));
  RegisterBtn(btnGetFree.get(), RegisterNull([this] { FreeCoins(); }));
}

// The rest places must be taken before the first slide, because SlideIn moves the buttons away and
// relies on these arrays to bring them back.
void MapViewPresenter::OnStart() {
  for (int i = 0; i < kMaps; ++i)
    if (btnMap[i]) btnMapRctPos[i] = btnMap[i]->transform()->localPosition();
  for (int i = 0; i < kModes; ++i)
    if (btnType[i]) btnTypeRctPos[i] = btnType[i]->transform()->localPosition();
  if (positionAni) positionAni->Init();
  if (positionPlayAni) positionPlayAni->Init();
  UpdateMapinfo();
}

void MapViewPresenter::ShowPanel() {
  SetShown(uiRoot, true);
  SetShown(carContatiner, false);
  // The garage's controls go while this page covers them, so that a name
  // pressed here (back, next) is this page's.
  if (CarsViewPresenter* garage = CarsViewPresenter::Instance.get())
    SetShown(garage->uiRoot, false);
}

// Leaves the garage hidden; Back shows it again after calling this.
void MapViewPresenter::HidePanel() {
  SetShown(uiRoot, false);
  SetShown(carContatiner, true);
}

// Each half refreshes its own figures and highlight before it appears, and stops the attention
// animation of the other half. Without showAni the cards are neither moved nor animated, which is
// how Back returns from the modes.
void MapViewPresenter::ShowScene(bool showAni) {
  if (txtBiaoTi) txtBiaoTi->SetKey(kMapTitle);
  UpdateCoins(false);
  UpdateMapbg();
  SetShown(imgScene, true);
  SetShown(imgType, false);
  if (positionPlayAni) positionPlayAni->Stop();
  if (showAni) {
    SlideIn(btnMap, btnMapRctPos);
    if (positionAni) positionAni->Play();
  }
}

void MapViewPresenter::ShowType(bool showAni) {
  if (txtBiaoTi) txtBiaoTi->SetKey(kModeTitle);
  UpdateTextScore();
  UpdateMapbg2();
  SetShown(imgType, true);
  SetShown(imgScene, false);
  if (positionAni) positionAni->Stop();
  if (showAni) {
    SlideIn(btnType, btnTypeRctPos);
    if (positionPlayAni) positionPlayAni->Play();
  }
}

// Both card rows go through here, so kMaps and kModes must both stay 4. The offset is added to the
// rest place: on a screen 1280 wide, a card resting at x = -300 starts at 340 and moves left.
void MapViewPresenter::SlideIn(std::array<platform::Ref<platform::Button>, 4>& buttons,
                               const std::array<Vec3, 4>& rest) {
  // Half the screen in canvas units is where the buttons come from.
  const int half = platform::Application::screenWidth() / 2;
  const float delays[4] = {0, 0.01f, 0.03f, 0.05f};
  ui::UIAnimation* anim = ui::UIAnimation::Instance.get();
  for (int i = 0; i < 4; ++i) {
    if (!buttons[i]) continue;
    platform::Transform& t = *buttons[i]->transform();
    const Vec3 from = rest[i] + Vec3(static_cast<float>(half), 0, 0);
    // Put at the start at once, so that a card with a delay does not wait at its rest place first.
    // With no UIAnimation to bring it back, the else branch below returns it to rest directly.
    t.SetLocalPosition(from);
    if (anim)
      anim->TransfromPosition(t, from, rest[i], 0.3f, delays[i]);
    else
      t.SetLocalPosition(rest[i]);
  }
}

void MapViewPresenter::SelectedMap(int i) {
  Sound(MusicName::ButtonClick);
  Map* map = MapOf(i);
  // A locked map cannot be chosen; its card only clicks. UnLockedMap is the way to it.
  if (!map || map->Locked()) return;
  MapManager::Instance->currentMap = map;
  UpdateMapbg();
}

void MapViewPresenter::SelectedType(int i) {
  Sound(MusicName::ButtonClick);
  if (i < 0 || i >= kModes) return;
  // The button's index becomes the ModeType, so btnType must follow the order of that enum. The
  // mode is stored on the current map, not on the screen.
  if (Map* map = Current()) map->type = static_cast<ModeType>(i);
  UpdateMapbg2();
}

ui::MapUnLockAni* MapViewPresenter::UnlockEffect(int i) const {
  if (!btnLockeds[i]) return nullptr;
  platform::Transform* parent = btnLockeds[i]->transform()->parent();
  return parent ? parent->gameObject()->GetComponent<ui::MapUnLockAni>() : nullptr;
}

// Shared end of the three ways to unlock. It also makes the map the current one, so callers follow
// it with UpdateMapbg to move the highlight.
void MapViewPresenter::Unlocked(int i) {
  Map* map = MapOf(i);
  if (!map) return;
  MapManager::Instance->currentMap = map;
  map->SetLocked(false);
  SetShown(btnLockeds[i], false);
  if (ui::MapUnLockAni* effect = UnlockEffect(i)) effect->show = true;
}

// Coins are settled within the call; the other two ways finish in a callback. Those callbacks keep
// the index and look the map up again, and test self before touching the screen.
void MapViewPresenter::UnLockedMap(int i) {
  Sound(MusicName::ButtonClick);
  Map* map = MapOf(i);
  if (!map || !map->Locked()) return;
  GameContext* context = GameContext::Live();
  platform::Ref<MapViewPresenter> self = this;
  switch (map->unLockType) {
    case UnLockType::Coin: {
      PlayerManager* players = PlayerManager::Instance;
      // The price is cut to whole coins, so 1500.9 charges 1500. If the payment is refused, the
      // popup gets this screen as the one to refresh after its advert.
      if (!players || !players->GetCoins(static_cast<int>(map->Price()))) {
        if (MessageWindow* window = MessageWindow::Instance.get())
          window->ShowMessageTangKuang(nullptr, this);
        return;
      }
      Unlocked(i);
      UpdateCoins(false);
      UpdateMapbg();
      Sound(MusicName::buy);
      return;
    }
    case UnLockType::Money:
      if (context)
        context->DoIapPurchase(map->MapName, [self, i] {
          // The screen has gone, but what was bought must still count: the map is unlocked without
          // selecting it or drawing anything.
          if (!self) {
            if (Map* m = MapOf(i)) m->SetLocked(false);
            return;
          }
          self->Unlocked(i);
          self->UpdateMapinfo();
          self->UpdateMapbg();
        });
      return;
    case UnLockType::Ads:
      if (context)
        context->WatchVedio(
            AdGetType::GetMap,
            [self, i] {
              Map* m = MapOf(i);
              if (!m) return;
              // The count must go up before Price is read, since the price left afterwards
              // decides: at 0 or below the map opens, while at 1 it stays locked and only the
              // card's figures are rewritten.
              m->SetAdNum(m->AdNum() + 1);
              const bool paid = m->Price() <= 0;
              if (!self) {
                if (paid) m->SetLocked(false);
                return;
              }
              if (paid) {
                self->Unlocked(i);
                self->UpdateMapbg();
              } else {
                self->UpdateMapinfo();
              }
            },
            nullptr);
      return;
  }
}

void MapViewPresenter::Next() {
  Sound(MusicName::ButtonClick);
  ShowType(true);
}

void MapViewPresenter::Back() {
  Sound(MusicName::ButtonClick);
  // Once the race has been asked for, leaving is refused here too, as Back can be called without
  // its button.
  if (playing_) return;
  if (modePage()) {
    ShowScene(false);
    return;
  }
  HidePanel();
  if (CarsViewPresenter* garage = CarsViewPresenter::Instance.get()) garage->ShowPanel();
}

// Nothing here sets playing_ back to false, so the presenter starts one race in its lifetime, and
// StateName reads LOADING from then on.
void MapViewPresenter::Play() {
  if (playing_) return;  // one race per press
  playing_ = true;
  Sound(MusicName::PlayClick);
  if (btnGetFree) btnGetFree->SetInteractable(false);
  if (btnBack) btnBack->SetInteractable(false);
  // The lambda holds the loading object rather than this presenter, so it does not depend on the
  // screen when the fade runs it.
  platform::Ref<platform::GameObject> loading = load;
  auto go = [loading] {
    if (loading) loading->SetActive(true);
  };
  if (colorAni)
    colorAni->Play(go);
  else
    go();
}

void MapViewPresenter::FreeCoins() {
  Sound(MusicName::ButtonClick);
  if (GameContext* context = GameContext::Live())
    context->WatchVedio(AdGetType::GetCoinInGrage, nullptr, this);
}

void MapViewPresenter::UpdateCoins(bool showParticel) {
  ShowCoinBalance(txtPlayerCoin.get(), goldCoinsPF.get(), showParticel);
}

// The highlight is a single object that moves from card to card. The map's id serves as the card's
// index, so the two must agree. With no current map it keeps its parent and is only centred there.
void MapViewPresenter::UpdateMapbg() {
  Map* map = Current();
  if (!imgMapbg) return;
  if (map && map->id >= 0 && map->id < kMaps && btnMap[map->id])
    imgMapbg->transform().SetParent(btnMap[map->id]->transform(), false);
  imgMapbg->transform().SetLocalPosition({0, 0, 0});
}

void MapViewPresenter::UpdateMapbg2() {
  Map* map = Current();
  if (!imgMapbg2) return;
  // -1 stands for no current map and fails the range check below, which leaves the highlight under
  // its present button.
  const int mode = map ? static_cast<int>(map->type) : -1;
  if (mode >= 0 && mode < kModes && btnType[mode])
    imgMapbg2->transform().SetParent(btnType[mode]->transform(), false);
  imgMapbg2->transform().SetLocalPosition({0, 0, 0});
}

// There are three score texts for four modes, so the mode with index 3 has none. Without a player
// the scores read 0.
void MapViewPresenter::UpdateTextScore() {
  PlayerManager* players = PlayerManager::Instance;
  for (int m = 0; m < 3; ++m)
    if (txtTypeScores[m])
      txtTypeScores[m]->text = platform::FormatInteger(players ? players->player.Score(m) : 0);
}

void MapViewPresenter::ShowMapTexts(int i) {
  const Map* map = MapOf(i);
  if (txtMapNames[i])
    txtMapNames[i]->text = map && !map->MapName.empty()
                               ? MapTitleText(map->MapName)
                               // TRANSLATORS: a map without a name of its own, by its number
                               : platform::FormatText(platform::Tr("MAP %d"), {i + 1});
  // The name above is written even for a missing map, but prices need a real one. All three price
  // texts are filled whatever the way to unlock; UpdateMapinfo decides which is seen.
  if (!map) return;
  // Whole coins and adverts, as they are charged (a purchase truncates).
  const auto price = static_cast<std::int64_t>(map->Price());
  if (txtMapPricesCoin[i]) txtMapPricesCoin[i]->text = CoinPriceText(price);
  if (txtMapPricesAd[i]) txtMapPricesAd[i]->text = VideoPriceText(price);
  if (txtMapPricesIap[i]) {
    // The store's price, in dollars as the store sets it.
    txtMapPricesIap[i]->text = "$" + ShortNumber(map->Price());
    txtMapPricesIap[i]->verbatim = true;
  }
}

// Brings every card in line with its map: an open one loses its lock button and has its effect set
// open, a locked one shows the price box that matches its unLockType and hides the other two.
void MapViewPresenter::UpdateMapinfo() {
  for (int i = 0; i < kMaps; ++i) {
    ShowMapTexts(i);
    Map* map = MapOf(i);
    if (!map) continue;
    if (!map->Locked()) {
      SetShown(btnLockeds[i], false);
      if (ui::MapUnLockAni* effect = UnlockEffect(i)) effect->Open();
      continue;
    }
    SetShown(btnLockeds[i], true);
    ParentShown(txtMapPricesCoin[i], map->unLockType == UnLockType::Coin);
    ParentShown(txtMapPricesAd[i], map->unLockType == UnLockType::Ads);
    ParentShown(txtMapPricesIap[i], map->unLockType == UnLockType::Money);
  }
}

// Rewrites texts only; locks, highlights and the chosen half stay as they are.
void MapViewPresenter::Relabel() {
  for (int i = 0; i < kMaps; ++i) ShowMapTexts(i);
  UpdateTextScore();
  UpdateCoins(false);
}

// The active state of imgType is the only record of which half is showing, so nothing else has to
// be kept in step. Without imgType it counts as the map half.
bool MapViewPresenter::modePage() const {
  return imgType && imgType->activeSelf();
}

// The button that moves on comes first, then the chosen card, by object name: with map 2 current,
// the map half gives btnNext and btnMap2. Renaming those objects breaks the match.
std::vector<std::string> MapViewPresenter::FocusOrder() const {
  if (modePage()) {
    const Map* map = Current();
    const int mode = map ? static_cast<int>(map->type) : 0;
    return {"btnPlay", "btnType" + std::to_string(mode)};
  }
  const Map* map = Current();
  return {"btnNext", "btnMap" + std::to_string(map ? map->id : 0)};
}

}  // namespace car
