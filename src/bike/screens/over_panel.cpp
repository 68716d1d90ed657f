/*
 * Takes a race from the crash to its results. stage_ records how far it has got: Broken while the
 * wreck is shown, Continue while the revive offer stands, then None after a revive or Results at
 * the end. Timers, adverts and rewards answer later through callbacks, so the methods they reach
 * test stage_ before acting. The results pay the race once and keep its totals, from which a
 * language change redraws the figures without paying again.
 */
#include "bike/screens/over_panel.h"

#include <string>

#include "ads/ads_manager.h"
#include "app/build_settings.h"
#include "app/gateway/game_manager.h"
#include "app/gateway/play_game_ids.h"
#include "app/player_prefs.h"
#include "app/saturating.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/race_coins.h"
#include "bike/screens/race_telemetry.h"
#include "bike/screens/screen_links.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "racing/hud_format.h"
#include "racing/replay/replay_session.h"

namespace bike {

namespace {
constexpr int kGarageScene = 1;
}  // namespace

void OverPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::OVER_PANEL;
  HidePanel();
}

void OverPanel::OnStart() {
  gameMode = GameMgrRk::Instance().game.gameMode;
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
}

void OverPanel::ShowBrokenPanel() {
  ShowPanel();
  ShowBroken();
}

void OverPanel::ShowContinuePanel() {
  ShowPanel();
  SetActive("imgOver", false);
  ShowContinue();
}

void OverPanel::ShowBroken() {
  stage_ = Stage::Broken;
  ads::AdsManager::ShowBanner();
  SetActive("imgContinue", false);
  SetActive("imgOver", false);
  SetActive("imgBroken", true);
  brokenWait_ = StartRoutine(ContinueAfterBroken());
}

platform::Routine OverPanel::ContinueAfterBroken() {
  // Game time: the wreck stays on screen while the world still runs.
  co_await platform::WaitSeconds(kBrokenSeconds);
  // The stage is tested again after the wait, so if the panel has moved on in the meantime the
  // offer isn't opened over it.
  if (stage_ == Stage::Broken) ShowContinue();
}

void OverPanel::ShowContinue() {
  stage_ = Stage::Continue;
  ++offersShown_;
  SetActive("imgBroken", false);
  SetActive("imgContinue", true);
  SetOfferButtonsInteractable(true);
  StartTicking();
  if (platform::Image* ring = Img("imgRelive")) {
    platform::Ref<OverPanel> self = this;
    platform::Tween::Fill(*ring, 0, kContinueSeconds)
        .SetRealTime()
        .SetId(kContinueTweenId)
        .SetLink(this)
        .OnComplete([self] {
          // On time-out the results wait for the advert's callback, while the ticking stops
          // straight away.
          if (!self) return;
          ads::AdsManager::ShowFullAds(
              [self] {
                if (self) self->ShowOverResult();
              },
              true);
          self->StopTicking();
        })
        .OnKill([self] {
          // A revive and a decline both kill this tween by its id, so the sound is stopped here
          // too.
          if (self) self->StopTicking();
        });
  }
  // The world is frozen while the offer stands. The countdown still runs because its tween uses
  // real time; RewardRevive sets the clock going again.
  platform::Time::SetTimeScale(0);
}

void OverPanel::StartTicking() {
  ticking_ = true;
  ScreenLinks::Run(ScreenLinks::playLockTickingAudio);
}

void OverPanel::StopTicking() {
  // The flag lets several endings call this; only the first after a start stops the sound.
  if (!ticking_) return;
  ticking_ = false;
  ScreenLinks::Run(ScreenLinks::stopLockTickingAudio);
}

void OverPanel::SetOfferButtonsInteractable(bool on) {
  for (const char* name : {"btnFree", "btnCancel"})
    if (platform::Button* b = Btn(name)) b->SetInteractable(on);
}

void OverPanel::RewardRevive() {
  // A reward that arrives after the offer has closed (a late video) must not
  // bring a finished race back.
  if (stage_ != Stage::Continue) return;
  // Changed before anything else, so a second reward for the same offer finds None and is ignored.
  stage_ = Stage::None;
  if (!playerCar) playerCar = PlayerCarsInPlayRk::Instance().playerCar;
  ads::AdsManager::HideBanner();
  // Without this the countdown would run out during the revived race and bring up the results.
  platform::Tween::Kill(kContinueTweenId);
  SetActive("imgContinue", false);
  if (playerCar) playerCar->Revive();
  if (PlayPanel::Instance) PlayPanel::Instance->ShowPanel();
  platform::Time::SetTimeScale(1);
}

// Ends the countdown before showing the results; left running, it would finish later and ask for
// another advert.
void OverPanel::ShowNoRevive() {
  if (stage_ != Stage::Continue) return;
  platform::Tween::Kill(kContinueTweenId);
  SetActive("imgContinue", false);
  ShowOverResult();
}

void OverPanel::ShowOverResult() {
  // The offer's time-out and a decline can both end in here; the race is paid
  // out once.
  if (stage_ == Stage::Results) return;
  stage_ = Stage::Results;
  ++resultsShown_;
  StopTicking();
  SetActive("imgContinue", false);

  // A watched replay shows its race's results again; they were paid the first time.
  const racing::replay::Session& replay = racing::replay::Session::Get();
  // A single flag decides the best score, the return of a lent vehicle, the race count and the
  // coins, so a new reward added here must test it as well.
  const bool pay = !replay.watching();
  SetText("txtChallengeCode", replay.RaceCode());
  SetActive("btnWatchReplay", replay.CanWatch());
  // The best score, a lent vehicle's return, the race count and the coins
  // reach the disk as one: a race is never counted without being paid.
  app::PlayerPrefs::Batch payout;
  // The batch above lives until the method returns, so the player's changes below must stay inside
  // this method to be stored together.
  PlayerRk& player = PlayerManagerRk::Instance().player;
  if (!playerCar) playerCar = PlayerCarsInPlayRk::Instance().playerCar;
  RaceTotals race;
  // Without a car the totals keep their defaults and the results still appear.
  if (playerCar) {
    race.score = playerCar->score;
    race.distanceMetres = playerCar->Distance();
    race.nearMiss = playerCar->nearMiss;
    race.highSpeedRunTime = playerCar->highSpeedRunTime;
    race.errorRoadRunTime = playerCar->errorRoadRunTime;
  }
  // Stored before the label is written, so a new record shows as the best score at once.
  if (pay && player.HighScore() < race.score) player.SetHighScore(race.score);
  SetText("txtHighScoreValue", racing::IntegerPart(player.HighScore()));
  SetActive("imgOver", true);
  ScreenLinks::playResultsJingle();
  ShowRaceTelemetry(*this);

  // The totals and both ownership flags are kept as they stood at payment; Relabel then shows the
  // same sums even if something is bought while the results are open.
  shownRace_ = race;
  shownVip_ = player.IsVipClub();
  shownGift_ = player.IsGetedSuperGift();
  ShowFigures();
  const RaceCoins coins = ComputeRaceCoins(race, shownVip_, shownGift_);

  // A vehicle lent for one race goes back; the rider gets the last one they own.
  CarManagerRk& cars = CarManagerRk::Instance();
  if (CarRk* current = cars.CurrentCar(); pay && current && current->isPlayOnce) {
    current->isPlayOnce = false;
    // Searches from the back of the catalogue: with cars 0, 1 and 3 unlocked, car 3 is chosen. If
    // none is unlocked the current car stays.
    for (auto it = cars.cars.rbegin(); it != cars.cars.rend(); ++it)
      if (!it->Locked()) {
        cars.SetCurrentCar(&*it);
        break;
      }
  }

  if (pay) {
    const int playCount = app::SaturatingAdd(player.PlayCount(), 1);
    player.SetPlayCount(playCount);
    // The count rises by one for each paid race, so the equality tests bring the prompt up after
    // the third and the sixth, not after every race from then on.
    if (playCount == 3 || playCount == 6) ScreenLinks::Run(ScreenLinks::showRatePanel);
  }

  // ShowFigures works out its coins from the same totals and flags, so the total on screen is the
  // total paid. The addition stops at the largest value instead of wrapping round.
  if (pay) player.SetCoins(app::SaturatingAdd(player.Coins(), coins.total));
}

// Writes labels only, from the kept totals, so it can run any number of times. Times lose their
// fraction: 12.9 seconds shows as 12.
void OverPanel::ShowFigures() {
  const RaceTotals& race = shownRace_;
  // The seconds are whole: the truncated figure the coins are paid on.
  auto seconds = [](float s) {
    // TRANSLATORS: a number of seconds, short ("12s")
    return platform::FormatText(platform::TrC("seconds, short", "%'ds"),
                                {static_cast<long long>(s)});
  };
  SetText("txtScoreValue", racing::IntegerPart(race.score));
  SetText("txtDistanceValue", platform::FormatKilometres(race.distanceMetres * 0.001, 2));
  SetText("txtNearMissValue", std::to_string(race.nearMiss));
  SetText("txtHighSpeedTime", seconds(race.highSpeedRunTime));
  SetText("txtErrorRoadTime", seconds(race.errorRoadRunTime));

  const RaceCoins coins = ComputeRaceCoins(race, shownVip_, shownGift_);
  SetText("txtScoreCoins", std::to_string(coins.scoreCoins));
  SetText("txtDistanceCoins", std::to_string(coins.distanceCoins));
  SetText("txtMissCoins", std::to_string(coins.missCoins));
  SetText("txtHighSpeedCoins", std::to_string(coins.highSpeedCoins));
  SetText("txtErrorRoadCoins", std::to_string(coins.errorRoadCoins));
  SetText("txtX", coins.multiplierLabel);
  SetActive("txtX", !coins.multiplierLabel.empty());
  SetText("txtTotalCoins", std::to_string(coins.total));
}

void OverPanel::Relabel() {
  // Before the results shownRace_ has not been filled for this race, so there is nothing to
  // redraw.
  if (stage_ == Stage::Results) ShowFigures();
}

void OverPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnWatchReplay") {
    const int scene = racing::replay::Session::Get().Watch();
    // A negative scene means there is nothing to load; leaving here keeps the banner and the
    // results as they are.
    if (scene < 0) return;
    ads::AdsManager::HideBanner();
    // The offer stops the clock and a decline or time-out leaves it stopped, so it is started
    // before the race scene loads.
    platform::Time::SetTimeScale(1);
    platform::SceneManager::LoadScene(scene);
  } else if (name == "btnRestart") {
    ads::AdsManager::HideBanner();
    platform::Time::SetTimeScale(1);
    if (platform::Scene* scene = platform::SceneManager::GetActiveScene())
      platform::SceneManager::LoadScene(scene->name());
  } else if (name == "btnMenu") {
    ads::AdsManager::HideBanner();
    HidePanel();
    ScreenLinks::Run(ScreenLinks::showLoadWaitPanel);
    platform::SceneManager::LoadSceneAsync(kGarageScene);
  } else if (name == "btnCancel") {
    if (stage_ != Stage::Continue) return;
    // One answer per offer: a second press would queue a second interstitial.
    SetOfferButtonsInteractable(false);
    platform::Ref<OverPanel> self = this;
    ads::AdsManager::ShowFullAds(
        [self] {
          if (self) self->ShowNoRevive();
        },
        true);
  } else if (name == "btnFree") {
    // Nothing closes here: the revive waits for the reward callback, and RewardRevive tests the
    // stage again when it comes.
    if (stage_ != Stage::Continue) return;
    platform::Ref<OverPanel> self = this;
    ads::AdsManager::ShowRewardAds(
        [self] {
          if (self) self->RewardRevive();
        },
        -1);
  } else if (name == "btnAd") {
    app::GameManager::OpenDownload(app::build::kPromotedGame1);
  } else if (name == "btnRate") {
    // The store's rating page, as the rate prompt's own button opens it: a
    // button that shows nothing reads as broken.
    app::GameManager::RateGame();
  } else {
    // A name that matches no button above is passed on to the game-service handler.
    PressGameServiceButton(name);
  }
}

}  // namespace bike
