/*
 * Runs the title screen: buttons change the current bike, map and mode, and Refresh writes the
 * result into the texts. The choices live in the shared managers and not in this component, so the
 * race can read them after the scene changes. OnStart wires the buttons by object name, and
 * OnFrame can press the play button itself when the autopilot is on.
 */
#include "bike/menu/title_menu.h"

#include "bike/audio/i_audio_manager.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/race/race_program.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace bike {

namespace {
constexpr double kAutopilotReadSeconds = 1.0;
// The order in which StepMode cycles; its literal 4 must match the number of entries here.
constexpr GameModeRk kModes[] = {GameModeRk::One, GameModeRk::Two, GameModeRk::Timer,
                                 GameModeRk::No};
const char* ModeTitle(GameModeRk m) {
  switch (m) {
    case GameModeRk::One:
      return "ONE WAY";
    case GameModeRk::Two:
      return "TWO WAY";
    case GameModeRk::Timer:
      return "TIME ATTACK";
    case GameModeRk::No:
      return "FREE RIDE";
  }
  // Reached only by a value outside the four enumerators; the text is then left blank.
  return "";
}
const char* ModeHint(GameModeRk m) {
  switch (m) {
    case GameModeRk::One:
      return "All traffic rides your way";
    case GameModeRk::Two:
      return "Oncoming traffic on the left lanes";
    case GameModeRk::Timer:
      return "Beat the clock; pick up extra time";
    case GameModeRk::No:
      return "Traffic never crashes you";
  }
  return "";
}
}  // namespace

int TitleMenu::RaceSceneIndex() {
  MapRk* map = MapManagerRk::Instance().CurrentMap();
  // Race scenes follow the title screen in the build order, one per map id: id 3 loads scene 5.
  // Without a current map the first race scene, 2, is used.
  return 2 + (map ? map->id : 0);
}

platform::Text* TitleMenu::FindText(const char* name) const {
  auto* go = gameObject()->FindChild(name);
  if (!go) {
    // The texts sit a level or two down; search the whole screen.
    for (auto* t : gameObject()->GetComponentsInChildren<platform::Text>(true))
      if (t->name() == name) return t;
    return nullptr;
  }
  // A child found by name but carrying no Text gives null here; the wider search is not tried for
  // it.
  return go->GetComponent<platform::Text>();
}

void TitleMenu::OnStart() {
  auto wire = [this](const char* name, std::function<void()> action) {
    for (auto* b : gameObject()->GetComponentsInChildren<platform::Button>(true)) {
      if (b->name() != name) continue;
      platform::GameObject* go = b->gameObject();
      // The listener copies go and action, because wire's own parameters are gone by the time of a
      // click. The sound comes first, as the action may load another scene or quit.
      b->onClick.AddListener([go, action] {
        if (auto* sound = IAudioManager::Instance.get()) sound->OnBtnClick(go);
        action();
      });
    }
  };
  wire("btnPlay", [this] { Play(); });
  wire("btnBikeNext", [this] { StepBike(1); });
  wire("btnBikePrev", [this] { StepBike(-1); });
  wire("btnMapNext", [this] { StepMap(1); });
  wire("btnMapPrev", [this] { StepMap(-1); });
  wire("btnModeNext", [this] { StepMode(1); });
  wire("btnModePrev", [this] { StepMode(-1); });
  wire("btnQuit", [] { platform::Application::Quit(); });
  // The handle is kept so that OnDestroyed can take the listener off; left on, the back action
  // would still quit the application once this menu is gone.
  backListener_ =
      platform::EventSystem::Get().onBack.AddListener([] { platform::Application::Quit(); });
  // The focus starts on the button a player wants most.
  for (auto* b : gameObject()->GetComponentsInChildren<platform::Button>(true))
    if (b->name() == "btnPlay") platform::EventSystem::Get().SetFocus(b);
  Refresh();
}

// With the autopilot on, the menu is left as a player leaves it: RIDE is
// pressed once the menu has been up for a moment.
void TitleMenu::OnFrame() {
  if (autopilotRode_ || !AutopilotEnabled()) return;
  const double now = platform::Time::realtimeSinceStartup();
  // A negative shownAt_ means not seen yet. The wait is counted from the first frame with the
  // autopilot on: seen at 12.0, the button is pressed on the first frame at 13.0 or later.
  if (shownAt_ < 0) shownAt_ = now;
  if (now - shownAt_ < kAutopilotReadSeconds) return;
  // The result of the click is the done flag, so a click that finds no button to press is tried
  // again on the next frame.
  autopilotRode_ = platform::EventSystem::Get().ClickByName("btnPlay");
  if (autopilotRode_) platform::LogInfo("autopilot: ride");
}

void TitleMenu::OnDestroyed() {
  if (backListener_ >= 0) platform::EventSystem::Get().onBack.RemoveListener(backListener_);
}

void TitleMenu::StepBike(int direction) {
  auto& cars = CarManagerRk::Instance();
  CarRk* start = cars.CurrentCar();
  // Each candidate becomes the current bike before its lock is tested, since the next and previous
  // calls take no starting point. The walk ends at the first unlocked bike or back at the start,
  // so with nothing else unlocked the selection does not change.
  for (size_t i = 0; i < cars.cars.size(); ++i) {
    CarRk* next = direction > 0 ? cars.GetNextCar() : cars.GetPreCar();
    cars.SetCurrentCar(next);
    if (!next->Locked() || next == start) break;
  }
  Refresh();
}

void TitleMenu::StepMap(int direction) {
  auto& maps = MapManagerRk::Instance();
  const int count = static_cast<int>(maps.maps.size());
  if (count == 0) return;
  int id = maps.CurrentMap() ? maps.CurrentMap()->id : 0;
  for (int i = 0; i < count; ++i) {
    // The second modulo keeps a backward step in range, as % keeps the sign in C++: with 5 maps,
    // id 0 and direction -1 give -1, then 4. The id also indexes the list, so map ids must equal
    // their positions.
    id = ((id + direction) % count + count) % count;
    if (!maps.maps[id].Locked()) break;
  }
  // If every map is locked, count single steps have led back to the starting id.
  maps.SetCurMap(id);
  Refresh();
}

void TitleMenu::StepMode(int direction) {
  auto& game = GameMgrRk::Instance().game;
  // A mode that is not in kModes counts as the first entry. From there a step back gives index 3,
  // the free ride.
  int at = 0;
  for (int i = 0; i < 4; ++i)
    if (kModes[i] == game.gameMode) at = i;
  SetRaceMode(kModes[((at + direction) % 4 + 4) % 4]);
  Refresh();
}

void TitleMenu::Play() {
  platform::SceneManager::LoadScene(RaceSceneIndex());
}

void TitleMenu::Refresh() {
  auto set = [this](const char* name, const std::string& value) {
    // A text missing from the screen is skipped, so a layout may leave some out.
    if (auto* t = FindText(name)) t->text = value;
  };
  CarRk* car = CarManagerRk::Instance().CurrentCar();
  MapRk* map = MapManagerRk::Instance().CurrentMap();
  const GameModeRk mode = GameMgrRk::Instance().game.gameMode;
  set("txtBike", car ? car->carName : "");
  set("txtMap", map ? map->mapName : "");
  set("txtMode", ModeTitle(mode));
  set("txtModeHint", ModeHint(mode));
  set("txtCoins", std::to_string(PlayerManagerRk::Instance().player.Coins()));
  set("txtBest", map ? "BEST  " + std::to_string(map->HighScore()) : "");
}

}  // namespace bike
