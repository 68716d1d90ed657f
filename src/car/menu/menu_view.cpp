/*
 * Runs the start menu and the dialog it shares between quitting and more games. Button presses
 * either open another panel or, through Play, start the Leave routine that loads the garage. Exit
 * and More hand the gateway a callback that opens the dialog, and the game quits only from the
 * dialog's Yes button. Each frame the menu also paces the turning stands by how long the player
 * has been idle; `leaving_`, set by Play, ends that pacing and blocks a second load.
 */
#include "car/menu/menu_view.h"

#include <algorithm>

#include "app/gateway/game_manager.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/player.h"
#include "car/catalogue/sound_manager.h"
#include "car/screens/cars_view.h"
#include "car/screens/offers.h"
#include "car/screens/sign.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/i18n/number_format.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace car {

namespace {
// Without a sound manager a press is simply silent.
void Click() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAudio(MusicName::ButtonClick);
}
}  // namespace

void ShareViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  RegisterBtn(btnNo.get(), RegisterNull([this] { HidePanel(); }));
  RegisterBtn(btnClose.get(), RegisterNull([this] { HidePanel(); }));
  RegisterBtn(btnYes.get(), RegisterNull([] { platform::Application::Quit(); }));
}

// Yes and No are switched on again here because ShowPanelAndMore hides them on the same dialog.
void ShareViewPresenter::ShowPanel() {
  if (uiRoot) uiRoot->SetActive(true);
  if (btnYes) btnYes->gameObject()->SetActive(true);
  if (btnNo) btnNo->gameObject()->SetActive(true);
  if (txtTitle) txtTitle->SetKey(kQuit);
  if (txtBody) txtBody->SetKey(kQuitBody);
}

void ShareViewPresenter::ShowPanelAndMore() {
  // Has to come first: it shows both buttons and sets the quit texts, which the lines below then
  // override.
  ShowPanel();
  if (btnYes) btnYes->gameObject()->SetActive(false);
  if (btnNo) btnNo->gameObject()->SetActive(false);
  if (txtTitle) txtTitle->SetKey(kMore);
  if (txtBody) txtBody->SetKey(kMoreBody);
}

void ShareViewPresenter::HidePanel() {
  if (uiRoot) uiRoot->SetActive(false);
}

void MenuViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  RegisterBtn(btnMore.get(), RegisterNull([this] { More(); }));
  RegisterBtn(btnPlay.get(), RegisterNull([this] { Play(); }));
  RegisterBtn(btnExit.get(), RegisterNull([this] { Exit(); }));
  RegisterBtn(btnControls.get(), RegisterNull([this] { OpenSettingsPage("btnControls"); }));
  RegisterBtn(btnDisplay.get(), RegisterNull([this] { OpenSettingsPage("btnDisplay"); }));
  RegisterBtn(btnSign.get(), RegisterNull([] {
                Click();
                if (Sign* sign = Sign::Instance.get()) sign->ShowSign();
              }));
}

void MenuViewPresenter::OnStart() {
  app::GameManager::GameStart();
  if (uiRoot) uiRoot->SetActive(true);
  platform::Time::SetTimeScale(1);
  ShowProfile();
  // Music already playing is left alone, so entering the menu does not start the track over.
  if (SoundManager* sound = SoundManager::Instance.get())
    if (!sound->isBGMPlaying()) sound->PlayBGM(MusicName::BGM0);
  if (PopularizeViewPresenter* promo = PopularizeViewPresenter::Instance.get()) promo->ShowPanel();
  stands_.clear();
  // The stand's own speed is kept because PaceShowroom overwrites turn->speed every frame; scaling
  // the overwritten value would shrink it again each time.
  for (CarContainerRotate* turn : platform::FindObjectsOfType<CarContainerRotate>())
    stands_.push_back({turn, turn->speed});
}

void MenuViewPresenter::ShowProfile() {
  const PlayerManager* players = PlayerManager::Instance;
  if (!players) return;
  if (platform::Text* coins = Txt("txtCoins"))
    coins->text = platform::FormatInteger(players->Coins());
  if (platform::Text* best = Txt("txtBest"))
    best->text = platform::FormatInteger(players->BasetScore());
}

void MenuViewPresenter::OnFrame() {
  PaceShowroom();
}

// Only the menu itself, with nothing over it, is drawn calmly: a popup or the
// loading overlay is drawn at the full rate.
void MenuViewPresenter::PaceShowroom() {
  const bool onTop = !leaving_ && ScreenBase::Top() == this;
  if (onTop) platform::FramePace::AskForCalm(kShowroomPace);
  // Up to 30 idle seconds `rest` is at most 0 and the share clamps to 1. At 31 seconds it is 1 -
  // 1/2 = 0.5, so a stand of 18 degrees a second turns at 9; from 32 on it stands still. With
  // something over the menu, `rest` is 0 and the stands turn at full speed.
  const double rest = onTop ? platform::FramePace::idleSeconds() - kRestAfterSeconds : 0;
  const float share = static_cast<float>(std::clamp(1 - rest / kComeToRestSeconds, 0.0, 1.0));
  for (Stand& stand : stands_)
    if (CarContainerRotate* turn = stand.turn.get()) turn->speed = stand.speed * share;
}

void MenuViewPresenter::More() {
  app::GameManager::MoreGame([] {
    if (ShareViewPresenter* share = ShareViewPresenter::Instance.get()) share->ShowPanelAndMore();
  });
}

void MenuViewPresenter::Exit() {
  Click();
  app::GameManager::ExitGame([] {
    // The dialog is looked up when the gateway calls back, not when the button is pressed, as it
    // may be gone by then.
    if (ShareViewPresenter* share = ShareViewPresenter::Instance.get()) share->ShowPanel();
  });
}

// The page covers the menu and hands it back when closed.
void MenuViewPresenter::OpenSettingsPage(const char* page) {
  Click();
  // Both callbacks hold this reference instead of a bare `this`, and test it before use, since the
  // menu may no longer exist when the page closes.
  platform::Ref<MenuViewPresenter> self = this;
  SetViewPresenter::OpenPage(
      page,
      [self] {
        if (self && self->uiRoot) self->uiRoot->SetActive(false);
      },
      [self] {
        if (self && self->uiRoot) self->uiRoot->SetActive(true);
      });
}

void MenuViewPresenter::Play() {
  if (leaving_) return;  // a second press must not start a second load
  leaving_ = true;
  Click();
  if (go) go->SetActive(true);
  if (uiRoot) uiRoot->SetActive(false);
  StartRoutine(Leave());
}

platform::Routine MenuViewPresenter::Leave() {
  // The load starts before the wait, so the two overlap: a load of three seconds leaves about one
  // more to wait for after kLeaveWait.
  operation_ = platform::SceneManager::LoadSceneAsync(SceneNames::Garage);
  if (operation_) operation_->allowSceneActivation = true;
  co_await platform::WaitSeconds(kLeaveWait);
  // The predicate gets its own share of the operation and does not reach through `this`. A load
  // that gave no operation counts as done, so the routine cannot hang on it.
  auto op = operation_;
  // The wait is named first: GCC 12 destroys a capturing lambda written inside
  // a co_await expression twice, which would release `op` once too often.
  auto loaded = platform::WaitUntil([op] { return !op || op->isDone; });
  co_await loaded;
}

}  // namespace car
