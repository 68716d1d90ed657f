#pragma once
// The second page of the garage scene: pick one of the four maps (buying a
// locked one with coins, adverts or money), then the race mode with the best
// score of each scored mode, and go to the loading screen.

#include <array>
#include <string>
#include <vector>

#include "car/catalogue/game_context.h"
#include "car/screens/panel_base.h"
#include "platform/core/math.h"
#include "platform/i18n/translate.h"

namespace ui {
class AttentionAni;
class FadeAni;
class MapUnLockAni;
}  // namespace ui

namespace car {

class MapViewPresenter : public PanelBase<MapViewPresenter>, public IGetCoinsUpdate {
 public:
  static constexpr int kMaps = 4;
  static constexpr int kModes = 4;
  static constexpr const char* kMapTitle = platform::TrNoop("MAP SELECTION");
  static constexpr const char* kModeTitle = platform::TrNoop("MODE SELECTION");

  std::array<platform::Ref<platform::Button>, kMaps> btnMap;
  std::array<platform::Ref<platform::Button>, kMaps> btnLockeds;
  std::array<platform::Ref<platform::Button>, kModes> btnType;
  platform::Ref<platform::Button> btnPlay, btnNext, btnBack, btnGetFree;
  platform::Ref<platform::Button> btnChallenge;  // a code's road, or the day's challenge
  platform::Ref<platform::GameObject> imgScene, imgType, imgMapbg, imgMapbg2;
  platform::Ref<platform::Text> txtBiaoTi, txtPlayerCoin;
  std::array<platform::Ref<platform::Text>, kMaps> txtMapPricesCoin, txtMapPricesAd,
      txtMapPricesIap;
  std::array<platform::Ref<platform::Text>, kMaps> txtMapNames;  // on the cards
  std::array<platform::Ref<platform::Text>, 3> txtTypeScores;
  platform::Ref<platform::GameObject> carContatiner, load, goldCoinsPF;
  platform::Ref<ui::FadeAni> colorAni;
  platform::Ref<ui::AttentionAni> positionAni, positionPlayAni;

  // Filled by OnStart; until then they are zero.
  std::array<platform::Vec3, kMaps> btnMapRctPos{};
  std::array<platform::Vec3, kModes> btnTypeRctPos{};

  void OnCreated() override;
  void OnStart() override;

  void ShowPanel();
  void HidePanel();
  void ShowScene(bool showAni);
  void ShowType(bool showAni);
  void SelectedMap(int i);
  void SelectedType(int i);
  void UnLockedMap(int i);
  void Next();
  void Back() override;
  void Play();
  void FreeCoins();
  void UpdateCoins(bool showParticel) override;
  void UpdateMapbg();
  void UpdateMapbg2();
  void UpdateTextScore();
  void UpdateMapinfo();
  void Relabel() override;

  bool modePage() const;
  bool playing() const { return playing_; }

  int Layer() const override { return 5; }
  std::vector<std::string> FocusOrder() const override;
  std::string StateName() const override {
    // playing_ is tested first, because Play leaves the page up while loading begins.
    return playing_ ? "LOADING" : modePage() ? "MODE" : "MAP";
  }

 private:
  ui::MapUnLockAni* UnlockEffect(int i) const;
  // A card's name and prices (the lock's state is UpdateMapinfo's).
  void ShowMapTexts(int i);
  void Unlocked(int i);
  void SlideIn(std::array<platform::Ref<platform::Button>, 4>& buttons,
               const std::array<platform::Vec3, 4>& rest);
  bool playing_ = false;
};

}  // namespace car
