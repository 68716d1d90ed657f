/*
 * Leads the player from the title to a race. The title loads the garage scene; there the map
 * choice opens the mode choice, which opens the loading screen, which starts the race scene. The
 * panels pass no arguments: the chosen map is kept in MapManagerRk and the mode in GameMgrRk, and
 * the loading screen reads the map from there. Panels reach each other through Instance or a
 * ScreenLinks hook and test for null, so a missing panel is passed over.
 */
#include "bike/screens/menu_panels.h"

#include <charconv>
#include <string>

#include "ads/ads_manager.h"
#include "app/build_settings.h"
#include "app/gateway/game_manager.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/string_rk.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/screen_links.h"
#include "bike/screens/set_panel.h"
#include "bike/screens/top_panel.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/i18n/language.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "racing/hud_format.h"
#include "racing/replay/challenge_entry.h"

namespace bike {

// With no precision given, to_chars writes the fewest digits that still read back as the same
// float, with a point whatever the locale. The point is then swapped for the current language's
// decimal sign, so 3.5 becomes "3,5" where that is a comma. The result is for display; text
// without a point, such as "120", passes through unchanged.
std::string ShortestDecimal(float value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string out = ec == std::errc{} ? std::string(buf, end) : std::to_string(value);
  const std::size_t point = out.find('.');
  if (point != std::string::npos)
    out.replace(point, 1, platform::NumberRulesFor(platform::CurrentLanguage()).decimal);
  return out;
}

// Does nothing if either object is missing. A marker with a RectTransform gets both anchors at the
// parent's middle before its offset is zeroed, because the offset counts from the anchors; another
// marker is centred by its local position.
void PutMarkerOn(platform::GameObject* marker, platform::GameObject* button) {
  if (!marker || !button) return;
  marker->transform().SetParent(&button->transform(), false);
  if (auto* rt = marker->GetComponent<platform::RectTransform>()) {
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->SetAnchoredPosition({0, 0});
  } else {
    marker->transform().SetLocalPosition({0, 0, 0});
  }
}

// --- title -----------------------------------------------------------------------

void FirstPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::FIRST_PANEL;
}

void FirstPanel::OnStart() {
  ShowPanel();
}

void FirstPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  // Relabel rewrites just the line that depends on the language; the coin count is plain digits
  // and is set here.
  Relabel();
  SetText("txtCoins", std::to_string(PlayerManagerRk::Instance().player.Coins()));
}

void FirstPanel::Relabel() {
  // The best race ever ridden, as the results store it.
  // TRANSLATORS: the title screen's best score; %s is the score
  SetText("txtBest", platform::FormatText(
                         platform::Tr("BEST  %s"),
                         {racing::IntegerPart(PlayerManagerRk::Instance().player.HighScore())}));
}

void FirstPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnPlay") {
    HidePanel();
    ScreenLinks::Run(ScreenLinks::showLoadWaitPanel);
    operation = platform::SceneManager::LoadSceneAsync(kGarageScene);
  } else if (name == "btnMore") {
    ads::AdsManager::ShowAdsRk();
  } else if (name == "btnExit") {
    ads::AdsManager::ShowAdsExitRk();
  } else if (name == "btnAd") {
    app::GameManager::OpenDownload(app::build::kPromotedGame1);
  } else if (name == "btnSet") {
    if (SetPanel::Instance) SetPanel::Instance->ShowPanel();
  }
}

// Escape on the title asks before the game quits.
void FirstPanel::AskToQuit() {
  // Checked before the title is hidden, so a scene without the dialog keeps the title up instead
  // of an empty screen.
  if (!ExitPanel::Instance) return;
  HidePanel();
  ExitPanel::Instance->ShowPanel();
}

void ExitPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::EXIT_PANEL;
  HidePanel();
}

void ExitPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  if (obj->name == "btnNo") {
    HidePanel();
    if (FirstPanel::Instance) FirstPanel::Instance->ShowPanel();
  } else if (obj->name == "btnYes") {
    platform::Application::Quit();
  }
}

void LoadWaitPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::NONE;
  HidePanel();
  // The hook reads Instance when it is called, not now, so it captures no pointer to this panel.
  ScreenLinks::showLoadWaitPanel = [] {
    if (Instance) Instance->ShowPanel();
  };
}

// --- map ---------------------------------------------------------------------------

void MapPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::MAP_PANEL;
  HidePanel();
}

void MapPanel::OnStart() {
  maps = &MapManagerRk::Instance().maps;
}

void MapPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  PopIn();
  ShowMaps();
  if (TopPanel::Instance) TopPanel::Instance->ShowTitle(StringRk::MapSelection);
}

void MapPanel::Relabel() {
  ShowMaps();
}

void MapPanel::ShowMaps() {
  // Relabel or ShowPanel may get here before OnStart has set the list, so it is looked up on
  // demand.
  if (!maps) maps = &MapManagerRk::Instance().maps;
  for (const MapRk& map : *maps) {
    const std::string i = std::to_string(map.id);
    SetActive("btnLocked" + i, map.Locked());
    SetText("txtMapName" + i, platform::TrRuntime(map.mapName));
    // The price labels are shared: the last map of each kind of price writes them.
    const int amount = static_cast<int>(map.price[1]);
    // price[0] is the kind of price and price[1] the amount. For adverts the label shows how many
    // are left: a price of 5 with 2 already counted shows 3.
    if (map.price[0] == MapRk::kLockMoney)
      SetText("txtMoney", std::to_string(amount));
    else if (map.price[0] == MapRk::kLockAdverts)
      SetText("txtAds", std::to_string(amount - map.AdNum()));
    else
      SetText("txtCoins", std::to_string(amount));
  }
  const int current = MapManagerRk::Instance().CurrentMap()->id;
  PutMarkerOn(Obj("imgMapSelected"), Obj("btnMap" + std::to_string(current)));
}

void MapPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnNext") {
    if (ModePanel::Instance) ModePanel::Instance->ShowPanel();
  } else if (name == "btnChallenge") {
    racing::replay::OpenChallengeEntry("bike");
  } else if (name.rfind("btnMap", 0) == 0 && name.size() > 6) {
    // The length test above leaves at least one character after the six of "btnMap". The number
    // must fill the whole rest: "btnMap3" selects map 3, while "btnMap3x" changes nothing.
    int id = 0;
    const auto [p, ec] = std::from_chars(name.data() + 6, name.data() + name.size(), id);
    if (ec != std::errc{} || p != name.data() + name.size()) return;
    mapIndex = id;
    // The map is set before the mode screen opens, because the loading screen later takes its
    // scene, picture and name from the current map.
    MapManagerRk::Instance().SetCurMap(id);
    HidePanel();
    if (ModePanel::Instance) ModePanel::Instance->ShowPanel();
  }
}

// --- mode --------------------------------------------------------------------------

void ModePanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::MODE_PANEL;
  HidePanel();
  ScreenLinks::showModePanel = [] {
    if (Instance) Instance->ShowPanel();
  };
}

void ModePanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  PopIn();
  if (TopPanel::Instance) TopPanel::Instance->ShowTitle(StringRk::ModeSelection);
}

void ModePanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  static constexpr GameModeRk kModes[] = {GameModeRk::One, GameModeRk::Two, GameModeRk::Timer,
                                          GameModeRk::No};
  // The button's number is the index into kModes, so "btnType2" selects Timer and the table must
  // keep the order of the buttons. A press just records the mode and moves the marker; "btnPlay"
  // goes on to loading.
  for (int i = 0; i < 4; ++i) {
    if (name != "btnType" + std::to_string(i)) continue;
    GameMgrRk::Instance().game.gameMode = kModes[i];
    PutMarkerOn(Obj("imgMapSelected"), obj);
    return;
  }
  if (name == "btnPlay") {
    if (LoadPanel::Instance) LoadPanel::Instance->ShowPanel();
  } else if (name == "btnClose") {
    // In a race the mode screen lies over the pause screen.
    HidePanel();
    GameMgrRk::SetGameState(GameMgrRk::PreGameState);
  }
}

// --- loading -----------------------------------------------------------------------

int LoadPanel::RaceSceneIndex() {
  // Race scenes follow one another in the build by map id: map 3 races in scene 2 + 3 = 5. A new
  // map therefore needs its scene at the matching place.
  return kFirstRaceScene + MapManagerRk::Instance().CurrentMap()->id;
}

void LoadPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::LOAD_PANEL;
  // Laid out hidden: nothing loads until the mode screen asks.
}

void LoadPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  const int current = MapManagerRk::Instance().CurrentMap()->id;
  // The pictures count from one and the maps from zero, so map 2 shows "imgMap3" and hides the
  // other three.
  for (int i = 1; i <= 4; ++i) SetActive("imgMap" + std::to_string(i), i == current + 1);
  Relabel();
  if (platform::Image* bar = Img("imgProgressLine")) bar->SetFillAmount(0);
  // Opened over the pause screen the clock is stopped; the next race runs on it.
  platform::Time::SetTimeScale(1);
  // A second press while loading would start the scene twice.
  if (!operation) operation = platform::SceneManager::LoadSceneAsync(RaceSceneIndex());
}

void LoadPanel::Relabel() {
  SetText("txtLoadMapName", platform::TrRuntime(MapManagerRk::Instance().CurrentMap()->mapName));
}

void LoadPanel::OnFrame() {
  // Nothing moves until ShowPanel has started a load, and the bar stops following it once another
  // screen holds the state.
  if (GameMgrRk::GameState() != GameState::LOAD_PANEL || !operation) return;
  if (platform::Image* bar = Img("imgProgressLine")) bar->SetFillAmount(operation->progress);
}

}  // namespace bike
