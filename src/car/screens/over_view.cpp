/*
 * Carries a car race from its crash to the results table, together with the continue countdown and
 * the car offer popup used on the way. ShowPanel() stores the figures and starts the crash delay;
 * OnFrame() then calls Show(), which freezes the game, pays the coins and opens the continue
 * stage. A decline or an expired countdown meets in HideCancel(), which asks the gateway for game
 * over and reaches ShowOver() through its callback. A revive leaves through Revived() instead. The
 * value of stage_ decides the focus, the meaning of back and the reported name, so each step has
 * to set it.
 */
#include "car/screens/over_view.h"

#include <algorithm>
#include <cmath>

#include "app/gateway/game_manager.h"
#include "car/catalogue/car.h"
#include "car/catalogue/car_build_settings.h"
#include "car/catalogue/car_words.h"
#include "car/catalogue/game_context.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/player.h"
#include "car/catalogue/sound_manager.h"
#include "car/screens/bonus.h"
#include "car/screens/cars_view.h"
#include "platform/audio/audio.h"
#include "platform/core/transform.h"
#include "platform/i18n/number_format.h"
#include "platform/resources/prefab.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/race_plot.h"
#include "racing/replay/replay_session.h"
#include "racing/sound_cues.h"
#include "ui/telemetry_plot.h"

namespace car {

namespace {
// The coins are paid on truncated figures (0.279 km pays 27), so the table
// cuts its figures the same way: what it shows is what was paid for.
std::string Truncated(float v, int decimals) {
  // In float, as the coins are reckoned: 12.9f * 10 is 129 there.
  const float scale = decimals == 2 ? 100.0f : 10.0f;
  // The cut happens in float but the division in double, so the formatter gets a value that
  // already has no further digits to round up: 0.279 becomes 27.9, then 27, then 0.27.
  const double cut = static_cast<double>(std::trunc(v * scale)) / static_cast<double>(scale);
  return platform::FormatDecimal(cut, decimals == 2 ? 2 : 1);
}
std::string OneDecimal(float v) {
  return Truncated(v, 1);
}
void SetText(const platform::Ref<platform::Text>& t, const std::string& s) {
  if (t) t->text = s;
}
// Ends the ticking that TangkuangAni starts. It may be called more than once for the same
// countdown, both when the time runs out and when the object is disabled.
void StopButtonSource() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->StopBtnSource();
}
}  // namespace

// --- the figures ---------------------------------------------------------------

OverArgs::OverArgs(ModeType mode, int score, float distance, int miss, float highSpeedTime,
                   float errorRoadTime)
    : modeType_(mode),
      score_(score),
      scoreCoins_(score / 100),
      distance_(distance),
      distanceCoins_(static_cast<int>(distance * 100)),
      miss_(miss),
      missCoins_(miss * 20),
      highSpeedTime_(highSpeedTime),
      highSppedTimeCoins_(static_cast<int>(highSpeedTime) * 10),
      errorRoadTime_(errorRoadTime),
      errorRoadTimeCoins_(static_cast<int>(errorRoadTime) * 5),
      totalCoins_(scoreCoins_ + distanceCoins_ + missCoins_ + highSppedTimeCoins_ +
                  errorRoadTimeCoins_) {}

// --- the countdown ---------------------------------------------------------------

void TangkuangAni::OnEnabled() {
  // Every activation starts the countdown afresh: zero scale for the pop-in, a full ring and the
  // ticking sound.
  timer = 0;
  transform()->SetLocalScale({0, 0, 0});
  if (img) img->SetFillAmount(1);
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAudio(MusicName::ClockTicking);
  racing::SoundCues::Post(racing::SoundCue::Clock);
}

// One timer drives both phases. Up to 1 it runs at four times real speed and is the scale; from
// there to 4 it runs in real seconds and empties the ring. With frames of 0.1 s it goes 0.4, 0.8,
// 1.2 (scale held at 1), then 1.3, where the fill is 1 - 0.3 / 3 = 0.9.
void TangkuangAni::OnFrame() {
  const float dt = platform::Time::unscaledDeltaTime();
  if (timer <= 1) {
    timer += 4 * dt;
    const float s = std::min(timer, 1.0f);
    transform()->SetLocalScale({s, s, s});
    return;
  }
  if (timer < 4) {
    timer += dt;
    if (img) img->SetFillAmount(1 - (timer - 1) / 3);
    return;
  }
  // The action comes last, after the object is reset and switched off, so it finds the countdown
  // already over and nothing here runs after it.
  StopButtonSource();
  timer = 0;
  gameObject()->SetActive(false);
  if (action) action();
}

// Covers the early endings too: a decline or a revive deactivates the object before the timer is
// full, and the ticking must stop with it.
void TangkuangAni::OnDisabled() {
  StopButtonSource();
}

// --- the car offer ---------------------------------------------------------------

void OverTanKuang::Init(int carid) {
  uiRoot = gameObject();
  Enlist();
  CarManager* cars = CarManager::Instance;
  // The pointer leads to the manager's own element, so unlocking through it changes the catalogue
  // itself. An id out of range, or no manager, leaves car null: the popup can still be closed, but
  // buying does nothing.
  car = cars && carid >= 0 && carid < static_cast<int>(cars->cars.size()) ? &cars->cars[carid]
                                                                          : nullptr;
  // Listeners add up, so a second Init() without this guard would start two purchases or two
  // adverts per click.
  if (!bound_) {
    bound_ = true;
    RegisterBtn(btnCanel.get(), RegisterNull([this] { Close(); }));
    RegisterBtn(btnBuy.get(), RegisterNull([this] { OnBtnBuyClick(); }));
  }
  if (!car || !carPrice) return;
  ShowPrice();
}

// Also runs on a language change through Relabel(), hence its own null checks. A car unlocked by
// coins keeps whatever text the layout has.
void OverTanKuang::ShowPrice() {
  if (!car || !carPrice) return;
  // The store's price in dollars, or the adverts left to watch: signs and
  // figures, the same in every language but for the figure's own writing.
  if (car->UnLockType_() == UnLockType::Money) carPrice->text = "$" + ShortNumber(car->Price());
  if (car->UnLockType_() == UnLockType::Ads) carPrice->text = "x " + NumberText(car->Price());
  carPrice->verbatim = true;
}

// The store and the advert answer later, perhaps after the popup is gone. The callbacks therefore
// hold the popup by a Ref they test, and the car by a separate pointer, which must stay valid
// until they run.
void OverTanKuang::OnBtnBuyClick() {
  GameContext* context = GameContext::Live();
  if (!car || !context) return;
  platform::Ref<OverTanKuang> self = this;
  Car* offered = car;
  switch (car->UnLockType_()) {
    case UnLockType::Money:
      context->DoIapPurchase(car->CarnName, [self, offered] {
        if (self) {
          self->UpdateInfoByMoney();
        } else {  // the popup went while the store ran: the car is still bought
          offered->SetLocked(false);
        }
      });
      break;
    case UnLockType::Ads:
      context->WatchVedio(
          AdGetType::GetCar,
          [self, offered] {
            if (self) {
              self->UpdateInfoByAds();
            } else {
              // The same counting as UpdateInfoByAds(), without the popup's visuals. A change to
              // the unlock rule has to be made in both places.
              offered->SetAdNum(offered->AdNum() + 1);
              if (offered->Price() <= 0) offered->SetLocked(false);
            }
          },
          nullptr);
      break;
    case UnLockType::Coin:
      break;
  }
}

// Price() is read again after the advert is counted: at zero or less the car unlocks and the popup
// hides, otherwise the new figure is written and the popup stays for the next advert.
void OverTanKuang::UpdateInfoByAds() {
  if (!car) return;
  car->SetAdNum(car->AdNum() + 1);
  if (car->Price() <= 0) {
    car->SetLocked(false);
    gameObject()->SetActive(false);
  } else {
    ShowPrice();
  }
}

// Unlike the advert path, a purchase also makes the car the current one.
void OverTanKuang::UpdateInfoByMoney() {
  if (!car) return;
  car->SetLocked(false);
  if (CarManager::Instance) CarManager::Instance->currentCar = car;
  gameObject()->SetActive(false);
}

// The flag makes Shown() false at once, so the popup stops counting as a shown screen without
// waiting for its destruction.
void OverTanKuang::Close() {
  closed_ = true;
  gameObject()->SetActive(false);
  platform::Destroy(gameObject());
}

bool OverTanKuang::Shown() const {
  return !closed_ && gameObject()->activeInHierarchy();
}

// --- the results -------------------------------------------------------------------

void OverViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  RegisterBtn(btnCancel.get(), RegisterNull([this] { btnCancelActive(); }));
  RegisterBtn(btnFree.get(), RegisterNull([this] { OnBtnFreeClick(); }));
  RegisterBtn(btnMenu.get(), RegisterNull([this] { OnBtnMenuClick(); }));
  RegisterBtn(btnRestart.get(), RegisterNull([this] { OnBtnRestartClick(); }));
  RegisterBtn(btnBonus.get(), RegisterNull([this] { OnBtnBonusClick(); }));
  RegisterBtn(btnWatchReplay.get(), RegisterNull([] {
                // A negative scene means there is nothing to load, and the results stay up.
                // Otherwise time must run again first, because Show() stopped it.
                const int scene = racing::replay::Session::Get().Watch();
                if (scene < 0) return;
                platform::Time::SetTimeScale(1);
                platform::SceneManager::LoadScene(scene);
              }));
  // The countdown running out takes the same path as the decline button.
  if (tangkuangAni) tangkuangAni->action = [this] { HideCancel(); };
  updating_ = false;
}

// Takes its own copy of the figures and writes the texts before the root appears. Clearing
// gameOverAsked_ matters after a revive: left set, HideCancel() would return early at the next
// crash and no results would come.
void OverViewPresenter::ShowPanel(const OverArgs& oa) {
  overArgs = oa;
  UpdateOverInfo();
  if (uiRoot) uiRoot->SetActive(true);
  if (imgCrashed) imgCrashed->SetActive(false);
  if (imgOver) imgOver->SetActive(false);
  if (onRaceScreensHide) onRaceScreensHide();
  updating_ = true;
  gameOverAsked_ = false;
  timer = 0;
  stage_ = Stage::Crashed;
}

// Counts scaled time, so the crash delay stands still whenever the time scale is zero. Show()
// clears updating_, which makes it run once per ShowPanel().
void OverViewPresenter::OnFrame() {
  if (!updating_) return;
  timer += platform::Time::deltaTime();
  if (timer >= kCrashSeconds) Show();
}

void OverViewPresenter::Show() {
  updating_ = false;
  // The countdown goes on regardless, as it uses unscaled time. The ways out of this screen have
  // to set the scale back, as Revived(), the menu button and the replay button do.
  platform::Time::SetTimeScale(0);
  if (imgCrashed) imgCrashed->SetActive(true);
  stage_ = Stage::Continue;
  if (!overArgs) return;
  // A watched replay shows its race's results again; they were paid the first time.
  if (racing::replay::Session::Get().watching()) return;
  PlayerManager* players = PlayerManager::Instance;
  if (players) {
    // Payment falls here, as the continue offer opens, and not in ShowOver(), so opening the
    // results table adds no coins.
    players->AddCoins(overArgs->totalCoins());
    app::GameManager::submitScore(build::leaderboard_high_score, players->BasetScore());
  }
  if (overArgs->modeType() == ModeType::One)
    for (Tier t :
         {Tier::The_Champion_Bronze, Tier::The_Champion_Bronze2, Tier::The_Champion_Bronze3})
      Player::Earn(t);
}

// No callbacks are passed, so the advert's end changes nothing here by itself: the stage stays at
// Continue until Revived() or HideCancel() is called.
void OverViewPresenter::OnBtnFreeClick() {
  if (GameContext* context = GameContext::Live())
    context->WatchVedio(AdGetType::GetLifeInGame, nullptr, nullptr);
}

void OverViewPresenter::btnCancelActive() {
  HideCancel();
}

void OverViewPresenter::HideCancel() {
  // The decline and the countdown running out can meet in one frame: one
  // game-over event, one results table.
  if (gameOverAsked_) return;
  // Set before the gateway is called, so a second request is turned away even while the first
  // still waits for its answer.
  gameOverAsked_ = true;
  if (tangkuangAni) tangkuangAni->gameObject()->SetActive(false);
  // The gateway may answer after the scene has gone; the Ref lets the callback notice and do
  // nothing.
  platform::Ref<OverViewPresenter> self = this;
  app::GameManager::GameOver([self] {
    if (self) self->ShowOver();
  });
}

// Copies a template under uiRoot, so the popup hides along with this screen, and resets its local
// transform to sit at the root's origin. The templates are inactive, so the copy must be switched
// on. Returns null without a template or a root.
platform::GameObject* OverViewPresenter::Popup(platform::GameObject* from) {
  if (!from || !uiRoot) return nullptr;
  platform::GameObject* popup = platform::Instantiate(*from, &uiRoot->transform());
  popup->transform().SetLocalPosition({0, 0, 0});
  popup->transform().SetLocalEulerAngles({0, 0, 0});
  popup->transform().SetLocalScale({1, 1, 1});
  popup->SetActive(true);
  return popup;
}

void OverViewPresenter::ShowOver() {
  if (imgCrashed) imgCrashed->SetActive(false);
  if (imgOver) imgOver->SetActive(true);
  stage_ = Stage::Results;
  ShowTelemetry();
  const racing::replay::Session& replay = racing::replay::Session::Get();
  if (txtChallengeCode) {
    txtChallengeCode->text = replay.RaceCode();  // a code, the same in every language
    txtChallengeCode->verbatim = true;
  }
  if (btnWatchReplay) btnWatchReplay->gameObject()->SetActive(replay.CanWatch());
  // A watched replay shows the table but brings up no popup.
  if (!overArgs || replay.watching()) return;
  // The order is the priority: with showRate and showCar7 both set, only the rating request
  // appears, and car 3 goes before car 7.
  if (overArgs->showRate) {
    Popup(rate.get());
  } else if (overArgs->showCar3 || overArgs->showCar7) {
    const bool three = overArgs->showCar3;
    if (platform::GameObject* popup = Popup((three ? car3 : car7).get()))
      if (auto* offer = popup->GetComponent<OverTanKuang>()) offer->Init(three ? 3 : 7);
  }
}

void OverViewPresenter::ShowTelemetry() {
  if (!plotRace) return;
  racing::ShowLiveRace(*plotRace);
}

void OverViewPresenter::OnBtnBonusClick() {
  if (!bonus || !bonus->check) return;
  Sound(MusicName::ButtonClick);
  if (platform::Transform* window = bonus->check->transform().parent())
    window->gameObject()->SetActive(true);
}

bool OverViewPresenter::BonusShown() const {
  if (!bonus || !bonus->check) return false;
  const platform::Transform* window = bonus->check->transform().parent();
  return window && window->gameObject()->activeInHierarchy();
}

// Show() left the time scale at zero, and it is put back before the garage loads.
void OverViewPresenter::OnBtnMenuClick() {
  platform::Time::SetTimeScale(1);
  platform::SceneManager::LoadScene(GameMgr::Instance ? GameMgr::Instance->garageName
                                                      : std::string(SceneNames::Garage));
}

void OverViewPresenter::OnBtnRestartClick() {
  if (GameMgr::Instance) GameMgr::Instance->RestartGame();
}

// Leaves the crash timer and the time scale alone; Revived() handles those itself.
void OverViewPresenter::HidePanel() {
  if (uiRoot) uiRoot->SetActive(false);
  stage_ = Stage::Hidden;
}

// The countdown is switched off first, so that its action cannot ask for game over once the race
// is running again.
void OverViewPresenter::Revived() {
  if (tangkuangAni) tangkuangAni->gameObject()->SetActive(false);
  HidePanel();
  updating_ = false;
  platform::Time::SetTimeScale(1);
}

// Serves both ShowPanel() and a language change, and does nothing before the first race. For
// example, score 1250, distance 3.279, 4 misses, 12.9 s at high speed and no error-road time show
// as 12, 327, 80 and 120 coins, 539 in total. The time reads 12.9, but only its 12 whole seconds
// pay.
void OverViewPresenter::UpdateOverInfo() {
  if (!overArgs) return;
  const OverArgs& a = *overArgs;
  using platform::FormatInteger;
  SetText(txtScore, FormatInteger(a.score()));
  SetText(txtScoreCoins, FormatInteger(a.scoreCoins()));
  SetText(txtDistance, Truncated(a.distance(), 2));
  SetText(txtDistanceCoins, FormatInteger(a.distanceCoins()));
  SetText(txtMiss, FormatInteger(a.miss()));
  SetText(txtMissCoins, FormatInteger(a.missCoins()));
  SetText(txtHighSpeedTime, OneDecimal(a.highSpeedTime()));
  SetText(txtHighSpeedCoins, FormatInteger(a.highSppedTimeCoins()));
  SetText(txtTotalCoins, FormatInteger(a.totalCoins()));
  platform::Transform* errorRow =
      txtErrorRoadTime ? txtErrorRoadTime->transform()->parent() : nullptr;
  platform::Transform* totalRow = txtTotalCoins ? txtTotalCoins->transform()->parent() : nullptr;
  if (!errorRow) return;
  // The layout's positions are read once, before any row moves. Read again after a race outside
  // mode Two, the total row would give the error row's place as its own.
  if (!errorRowTaken_ && totalRow) {
    errorRowPos_ = errorRow->localPosition();
    totalRestPos_ = totalRow->localPosition();
    errorRowTaken_ = true;
  }
  if (a.modeType() == ModeType::Two) {
    errorRow->gameObject()->SetActive(true);
    SetText(txtErrorRoadTime, OneDecimal(a.errorRoadTime()));
    SetText(txtErrorRoadCoins, FormatInteger(a.errorRoadTimeCoins()));
    if (totalRow) totalRow->SetLocalPosition(totalRestPos_);
  } else {
    // The total row takes the hidden row's place so that no gap is left; the other branch puts it
    // back.
    errorRow->gameObject()->SetActive(false);
    if (totalRow) totalRow->SetLocalPosition(errorRowPos_);
  }
}

// The crash and hidden stages offer no buttons. An open bonus window replaces the results buttons,
// so the focus stays inside it.
std::vector<std::string> OverViewPresenter::FocusOrder() const {
  if (stage_ == Stage::Continue) return {"btnFree", "btnCancel"};
  if (stage_ == Stage::Results && BonusShown()) return {"btnBonusStart", "btnBonusBack"};
  if (stage_ == Stage::Results) return {"btnRestart", "btnMenu", "btnBonus", "btnWatchReplay"};
  return {};
}

// With the bonus window open, back goes to the bonus and not to the menu, so the window has to be
// closed before a further back leaves for the garage. During the crash it does nothing.
void OverViewPresenter::Back() {
  if (stage_ == Stage::Continue)
    btnCancelActive();
  else if (stage_ == Stage::Results && BonusShown())
    bonus->BackBonusGame();  // not while it spins
  else if (stage_ == Stage::Results)
    OnBtnMenuClick();
}

std::string OverViewPresenter::StateName() const {
  switch (stage_) {
    case Stage::Crashed:
      return "CRASHED";
    case Stage::Continue:
      return "CONTINUE";
    case Stage::Results:
      return BonusShown() ? "BONUS" : "RESULTS";
    default:
      return "RACE";
  }
}

}  // namespace car
