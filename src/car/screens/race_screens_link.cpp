/*
 * Passes the race's calls on to whichever car screens the scene has, and hands the race's own
 * parts to those screens. Being enabled registers the link as the receiver of the race's calls;
 * Connect then sets the static hooks on the results and pause screens and shares the controls with
 * the pause menu and the input system. Each call looks its screen up through Instance, so a call
 * whose screen is absent does nothing, except that pausing and resuming fall back to the
 * RaceScreens versions and a countdown finishes at once.
 */
#include "car/screens/race_screens_link.h"

#include <cstdio>
#include <string>

#include "car/catalogue/enums.h"
#include "car/catalogue/game_mgr.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/screens/game_info_view.h"
#include "car/screens/game_view.h"
#include "car/screens/over_view.h"
#include "car/screens/pause_view.h"
#include "car/screens/race_cues.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace car {

namespace {

GameInfoViewPresenter* Info() {
  return GameInfoViewPresenter::Instance.get();
}
GameViewPresenter* Controls() {
  return GameViewPresenter::Instance.get();
}
PauseViewPresenter* PauseView() {
  return PauseViewPresenter::Instance.get();
}

// Converts by number, so RaceMode and ModeType must keep the same values for the same modes.
ModeType Mode(RaceMode mode) {
  return static_cast<ModeType>(static_cast<int>(mode));
}

void Write(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void RaceScreensLink::OnCreated() {
  Instance = this;
}

void RaceScreensLink::OnEnabled() {
  // Before the race's stand-in looks: real screens take the race's calls.
  Register();
  // Screens that do not exist yet are skipped here; OnStart connects again to catch them.
  Connect();
}

void RaceScreensLink::OnStart() {
  // The screens of the scene are all created by now.
  Connect();
}

void RaceScreensLink::OnDisabled() {
  Unregister();
}

void RaceScreensLink::OnDestroyed() {
  Unregister();
  // The hooks are static and would outlive this object. Their callers test them first, so clearing
  // them turns later calls into nothing.
  OverViewPresenter::onRaceScreensHide = nullptr;
  PauseViewPresenter::onController = nullptr;
  PauseViewPresenter::onCamera = nullptr;
}

// Can be run again at any time: it only overwrites hooks and references. The hooks capture nothing
// and look up the live objects when called, so they hold no pointer to a screen or race that may
// go away.
void RaceScreensLink::Connect() {
  OverViewPresenter::onRaceScreensHide = [] {
    if (GameInfoViewPresenter* info = Info()) info->HidePanel();
    if (GameViewPresenter* controls = Controls()) controls->HidePanel();
  };
  PauseViewPresenter::onController = [](int type) {
    if (InputSystem* input = InputSystem::Instance.get()) input->SwitchController(type);
  };
  PauseViewPresenter::onCamera = [](int index) {
    if (GameController* race = LiveRace()) {
      race->SetCameraParent(index);
      race->currentCameraParentIndex = index;
    }
  };
  GameViewPresenter* controls = Controls();
  if (PauseViewPresenter* pause = PauseView())
    if (controls) pause->raceControls = controls->uiRoot;
  if (InputSystem* input = InputSystem::Instance.get(); input && controls) {
    input->wControll = controls->wControll;
    input->aControll = controls->aControll;
    input->gControll = controls->gControll;
    input->steeringWheel = controls->steeringWheel;
  }
}

void RaceScreensLink::PauseRace() {
  if (PauseViewPresenter* pause = PauseView())
    pause->Pause();
  else
    RaceScreens::Current().RaceScreens::Pause();
}

// Draws the menu but does not stop the game; PauseRace must come first. Without a live race the
// figures keep their last text. The score is cut to a whole number, so 99.9 shows as 99.
void RaceScreensLink::ShowPauseMenu() {
  PauseViewPresenter* pause = PauseView();
  if (!pause) return;
  pause->ShowPanel();
  if (const GameController* race = LiveRace())
    pause->UpdatePauseInfo(static_cast<int>(race->score), race->distance, race->miss,
                           race->highSpeedAll);
}

// --- race information ---------------------------------------------------------------

void RaceScreensLink::UpdateScore(float score) {
  if (GameInfoViewPresenter* info = Info()) info->UpdateScore(static_cast<int>(score));
}
void RaceScreensLink::UpdateHighSpeed(float seconds) {
  if (GameInfoViewPresenter* info = Info()) info->UpdateHighSpeed(seconds);
}
void RaceScreensLink::ShowOrHideHighSpeed(bool show) {
  if (GameInfoViewPresenter* info = Info()) info->ShowOrHideHighSpeed(show);
}
void RaceScreensLink::ShowOrHideOverTake(bool show, int count) {
  if (GameInfoViewPresenter* info = Info()) info->ShowOrHideOverTake(show, count);
}
void RaceScreensLink::ShowOverTakeScore(bool isRight, const std::string& text) {
  if (GameInfoViewPresenter* info = Info()) info->ShowOverTakeScore(isRight, text);
}
void RaceScreensLink::UpdateDistance(float km) {
  if (GameInfoViewPresenter* info = Info()) {
    info->UpdateDistance(km);
    info->UpdateDis(km);
  }
}
void RaceScreensLink::UpdateCurrentSpeed(float kmh) {
  if (GameInfoViewPresenter* info = Info()) info->UpdateCurrentSpeed(kmh);
}
void RaceScreensLink::UpdateErrorRoad(float seconds) {
  if (GameInfoViewPresenter* info = Info()) info->UpdateErrorRoad(seconds);
}
void RaceScreensLink::UpdateGear(int gear) {
  if (GameInfoViewPresenter* info = Info()) Write(info->txtCurrentGear, std::to_string(gear));
}
void RaceScreensLink::SetComboFill(float fill) {
  if (GameInfoViewPresenter* info = Info()) info->UpdateComboTime(fill);
}
void RaceScreensLink::SetTimeText(int seconds) {
  if (GameInfoViewPresenter* info = Info()) Write(info->txtTime, std::to_string(seconds));
}
void RaceScreensLink::ShowTimeDisplay(bool show) {
  GameInfoViewPresenter* info = Info();
  if (!info || !info->txtTime) return;
  info->txtTime->gameObject()->SetActive(show);
  if (show) {
    const GameController* race = LiveRace();
    // The time is written as the display appears, so no old number shows; 60 stands in when there
    // is no live race.
    Write(info->txtTime, std::to_string(race ? race->time : 60));
  }
}
void RaceScreensLink::SetTimeAttention(bool on) {
  GameInfoViewPresenter* info = Info();
  if (info && info->txtTime)
    info->txtTime->color = on ? RaceCuePalette().timerLow : platform::Color{1.0f, 0.74f, 0.12f, 1};
}
void RaceScreensLink::ShowInfoPanel() {
  if (GameInfoViewPresenter* info = Info()) info->ShowPanel();
  if (GameViewPresenter* controls = Controls()) controls->ShowPanel();
}

// --- race controls and pause ----------------------------------------------------------

void RaceScreensLink::UpdateImgFull(float fuel) {
  if (GameViewPresenter* controls = Controls()) controls->UpdateImgFull(fuel);
}
void RaceScreensLink::Pause() {
  if (PauseViewPresenter* pause = PauseView())
    pause->Pause();
  else
    RaceScreens::Pause();
}
void RaceScreensLink::Resume() {
  if (PauseViewPresenter* pause = PauseView())
    pause->Resume();
  else
    RaceScreens::Resume();
}
// The game is stopped before the menu opens, with nothing in between; a caller that needs a gap
// uses the two steps itself.
void RaceScreensLink::ShowPause() {
  PauseRace();
  ShowPauseMenu();
}
void RaceScreensLink::SetDefController() {
  // Connects first, because the type travels from the pause menu through onController to the input
  // system, and without the hook it would go nowhere.
  Connect();
  if (PauseViewPresenter* pause = PauseView()) pause->SetDefController();
}
void RaceScreensLink::CreateFristTs(TStype type) {
  // The number picks the template in the pause menu, so TStype must follow the order of the tips
  // there.
  if (PauseViewPresenter* pause = PauseView()) pause->CreateFristTs(static_cast<int>(type));
}
void RaceScreensLink::CreateReminder() {
  if (PauseViewPresenter* pause = PauseView()) pause->CreateReminder();
}
void RaceScreensLink::ShowCountdown(std::function<void()> done) {
  PauseViewPresenter* pause = PauseView();
  if (!pause || !pause->pauseAni) {
    // With no countdown to wait for, done runs at once so that the race still goes on. It must
    // hold a function here, as calling an empty std::function throws.
    done();
    return;
  }
  pause->pauseAni->gameObject()->SetActive(true);
  pause->pauseAni->Show(std::move(done));
}

// --- results ----------------------------------------------------------------------------

void RaceScreensLink::ShowResults(const RaceOver& a) {
  OverViewPresenter* over = OverViewPresenter::Instance.get();
  // Returning here leaves the offer flags set, so they are still there for a results screen that
  // can show them.
  if (!over) return;
  OverArgs args(Mode(a.mode), a.score, a.distance, a.miss, a.highSpeedAll, a.onErrorRoadAllTime);
  RaceContext& c = CarRace();
  // Copied into args before the flags are cleared below, or the offers would be lost.
  args.showRate = c.showRate;
  args.showCar3 = c.showCar3;
  args.showCar7 = c.showCar7;
  // An offer is made once per crash that earns it: left set, every later
  // results screen of the run would offer the car again.
  c.showRate = c.showCar3 = c.showCar7 = false;
  // The run's memory outlives the race scene: the next race reads it back
  // from the game manager when its scene is built.
  if (GameMgr* mgr = GameMgr::Instance) {
    mgr->showOverRateNum = c.showOverRateNum;
    mgr->lastGameTime = c.lastGameTime;
  }
  // Comes last, so the flags and the game manager are already up to date when the panel opens.
  over->ShowPanel(args);
}

void RaceScreensLink::HideResults() {
  if (OverViewPresenter* over = OverViewPresenter::Instance.get()) over->Revived();
}

}  // namespace car
