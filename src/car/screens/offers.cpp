/*
 * Holds the settings window and the popups for a purchase offer, a rating and a promoted game. The
 * settings window writes each change straight to SetManager or the ghost setting and redraws its
 * switches from there, keeping no copy. Its static page functions let the controls and display
 * pages stand in for whichever window opened them: OpenPage stores how to hide and show that
 * window, ShowPage uses the first and HidePage the second. The purchase and rating popups destroy
 * themselves when done, while the promotion window is only hidden.
 */
#include "car/screens/offers.h"

#include <utility>

#include "ads/ads_wl.h"
#include "app/gateway/game_manager.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/game_context.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/player.h"
#include "car/catalogue/set.h"
#include "car/catalogue/sound_manager.h"
#include "car/screens/cars_view.h"
#include "car/screens/choice_words.h"
#include "car/screens/controls_view.h"
#include "car/screens/display_view.h"
#include "platform/core/random.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/replay/race_ghost.h"

namespace car {

namespace {
void Play(const char* clip) {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAudio(clip);
}
void SetShown(const platform::Ref<platform::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// --- settings ---------------------------------------------------------------

void SetViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  if (dropCamera)
    dropCamera->onValueChanged.AddListener([](int index) {
      if (SetManager::Instance) SetManager::Instance->SetCameraType(index);
    });
  if (dropControl)
    dropControl->onValueChanged.AddListener([](int index) {
      if (SetManager::Instance) SetManager::Instance->SetControlType(index);
    });
  RegisterBtn(btnSound.get(), RegisterNull([this] { ToggleSound(); }));
  RegisterBtn(btnMirrors.get(), RegisterNull([this] { ToggleMirrors(); }));
  RegisterBtn(btnGhost.get(), RegisterNull([this] { ToggleGhost(); }));
  RegisterBtn(btnClose.get(), RegisterNull([this] { HidePanel(); }));
  RegisterBtn(btnControls.get(), RegisterNull([this] { Open("btnControls"); }));
  RegisterBtn(btnDisplay.get(), RegisterNull([this] { Open("btnDisplay"); }));
}

// Coming back from a page, the focus returns to the button that opened it; otherwise it starts on
// the close button.
std::vector<std::string> SetViewPresenter::FocusOrder() const {
  if (openedFrom_.empty()) return {"btnClose"};
  return {openedFrom_, "btnClose"};
}

void SetViewPresenter::Open(const char* button) {
  Play(MusicName::ButtonClick);
  openedFrom_ = button;
  OpenPage(button, nullptr, nullptr);
}

namespace {

// The window the open page stands in for: hidden as the page opens and shown
// again as it goes. Empty, it is the garage's settings.
struct PageOpener {
  std::function<void()> hide, show;
};
// One opener shared by all pages, so only one page can be open at a time. As a function's static
// it is built on first use.
PageOpener& Opener() {
  static PageOpener opener;
  return opener;
}

}  // namespace

// With no hide function, as when Open passes two nulls, the settings window's own root is hidden
// instead.
void SetViewPresenter::ShowPage(ScreenBase& page) {
  if (Opener().hide)
    Opener().hide();
  else if (SetViewPresenter* set = Instance.get())
    SetShown(set->uiRoot, false);
  SetShown(page.uiRoot, true);
}

void SetViewPresenter::HidePage(ScreenBase& page) {
  SetShown(page.uiRoot, false);
  // Takes the opener out and empties it before calling show, so a page that show itself opens can
  // store a new opener without it being cleared afterwards.
  const PageOpener opener = std::exchange(Opener(), {});
  if (opener.show)
    opener.show();
  else if (SetViewPresenter* set = Instance.get())
    set->ShowSeting();
}

// The opener has to be stored before the page is shown, because ShowPage reads it. Any name other
// than btnControls leads to the display page.
void SetViewPresenter::OpenPage(const std::string& button, std::function<void()> hide,
                                std::function<void()> show) {
  Opener() = {std::move(hide), std::move(show)};
  if (button == "btnControls") {
    if (ControlsViewPresenter* controls = ControlsViewPresenter::Instance.get())
      controls->ShowPanel();
  } else if (DisplayViewPresenter* display = DisplayViewPresenter::Instance.get()) {
    display->ShowPanel();
  }
}

// Called once for each page to wire its back button and start it hidden. The reference to the page
// is tested at the press, in case the page has gone by then.
void SetViewPresenter::SetUpPage(ScreenBase& page, platform::Button* back) {
  platform::Ref<ScreenBase> self = &page;
  RegisterBtn(back, RegisterNull([self] {
                Play(MusicName::ButtonClick);
                if (self) self->Back();
              }));
  SetShown(page.uiRoot, false);
}

void SetViewPresenter::ShowSeting() {
  SetShown(uiRoot, true);
  SetShown(imgSet, true);
  ShowToggles();
  if (SetManager* set = SetManager::Instance) {
    // Set without notifying, so that showing the stored choice does not run the listeners from
    // OnCreated and write it back.
    if (dropCamera) dropCamera->SetValueWithoutNotify(set->CameraType());
    if (dropControl) dropControl->SetValueWithoutNotify(set->ControlType());
  }
}

// Redraws each on and off pair from the stored settings, so exactly one picture of a pair is meant
// to show. Without a SetManager, sound and mirrors both read as on; the ghost is asked of the
// replay code and does not depend on it.
void SetViewPresenter::ShowToggles() {
  const SetManager* set = SetManager::Instance;
  const bool muted = set && set->SoundMute();
  const bool mirrors = !set || set->UseMirrors();
  SetShown(imgoffsound, muted);
  SetShown(imgonsound, !muted);
  SetShown(imgonmirrors, mirrors);
  SetShown(imgoffmirrors, !mirrors);
  const bool ghost = racing::replay::GhostEnabled();
  SetShown(imgonghost, ghost);
  SetShown(imgoffghost, !ghost);
}

void SetViewPresenter::ToggleSound() {
  Play(MusicName::ButtonClick);
  if (SetManager* set = SetManager::Instance) set->SetSoundMute(!set->SoundMute());
  ShowToggles();
  // The music is started again only after the new mute setting is stored, on muting as well as on
  // unmuting.
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayBGM();
}

void SetViewPresenter::ToggleMirrors() {
  Play(MusicName::ButtonClick);
  if (SetManager* set = SetManager::Instance) set->SetUseMirrorsSetting(!set->UseMirrors());
  ShowToggles();
}

void SetViewPresenter::ToggleGhost() {
  Play(MusicName::ButtonClick);
  racing::replay::SetGhostEnabled(!racing::replay::GhostEnabled());
  ShowToggles();
}

// Only the words of the two lists are renewed; their chosen entries are set in ShowSeting.
void SetViewPresenter::Relabel() {
  ShowChoices(dropCamera.get(), CameraViewWords());
  ShowChoices(dropControl.get(), SteeringWords());
}

void SetViewPresenter::HidePanel() {
  Play(MusicName::ButtonClick);
  // Forgets the page last opened, so the next visit to the settings starts on the close button.
  openedFrom_.clear();
  SetShown(uiRoot, false);
  if (CarsViewPresenter* garage = CarsViewPresenter::Instance.get()) garage->ShowPanel();
}

// --- the offers' popup --------------------------------------------------------

void BigGiftPanel::OnCreated() {
  PanelBase::OnCreated();
  uiRoot = gameObject();
  RegisterBtn(btnGetGift.get(), RegisterNull([this] {
                // The purchase may finish after the popup was closed, so its callback tests this
                // reference before calling Geted.
                platform::Ref<BigGiftPanel> self = this;
                if (GameContext* context = GameContext::Live())
                  context->DoIapPurchase(iapname, [self] {
                    if (self) self->Geted();
                  });
              }));
  RegisterBtn(btnCanel.get(), RegisterNull([this] { Close(); }));
}

// Reached only from a completed purchase: the garage is refreshed before the popup goes. Close
// leaves the garage alone.
void BigGiftPanel::Geted() {
  closed_ = true;
  if (CarsViewPresenter* garage = CarsViewPresenter::Instance.get()) garage->UpdatePanel();
  platform::Destroy(gameObject());
}

void BigGiftPanel::Close() {
  closed_ = true;
  platform::Destroy(gameObject());
}

// closed_ makes this false as soon as the popup is dismissed, without waiting for the object to be
// destroyed.
bool BigGiftPanel::Shown() const {
  return !closed_ && gameObject()->activeInHierarchy();
}

// --- rating -------------------------------------------------------------------

void RatePanel::OnCreated() {
  PanelBase::OnCreated();
  uiRoot = gameObject();
  RegisterBtn(btnCanel.get(), RegisterNull([this] { Close(); }));
  RegisterBtn(btnRate.get(), RegisterNull([this] { Rate(); }));
}

void RatePanel::Close() {
  closed_ = true;
  platform::Destroy(gameObject());
  Play(MusicName::ButtonClick);
}

void RatePanel::Rate() {
  closed_ = true;
  app::GameManager::RateGame();
  platform::Destroy(gameObject());
  // Only pressing the rate button records this; closing the popup does not.
  if (PlayerManager::Instance) PlayerManager::Instance->SetRateShowed(true);
}

bool RatePanel::Shown() const {
  return !closed_ && gameObject()->activeInHierarchy();
}

// --- promotion ----------------------------------------------------------------

void PopularizeViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  RegisterBtn(btnClose.get(), RegisterNull([this] {
                Play(MusicName::ButtonClick);
                HidePanel();
              }));
  RegisterBtn(
      btnGame3.get(), RegisterNull([this] {
        Play(MusicName::ButtonClick);
        // An entry of the feed may come without a package name, and the button then only clicks.
        if (index_ >= 0 && index_ < static_cast<int>(packages.size()) && !packages[index_].empty())
          app::GameManager::OpenDownload(packages[index_]);
      }));
}

// Fills the lists once: as soon as one icon is in, later calls return early. The three lists grow
// together, so one index picks the icon, name and package of the same game; skipping an entry must
// skip it in all three.
void PopularizeViewPresenter::ReadFeed() {
  if (!icons.empty()) return;
  for (const ads::GameWL& entry : ads::AdsWL::gameWLManager.gameWLS) {
    if (!entry.texture) continue;  // nothing to show for it yet
    icons.push_back(std::make_shared<platform::Sprite>(entry.texture));
    xcs.push_back(entry.name);
    packages.push_back(entry.package);
  }
}

void PopularizeViewPresenter::ShowPanel() {
  if (!GameMgr::Instance) return;
  GameMgr::Instance->tgcount += 1;
  // Calls are counted rather than showings, and the count lives in GameMgr, so a new copy of this
  // window does not start it again.
  if (GameMgr::Instance->tgcount > kShowsPerRun) return;
  ReadFeed();
  // An empty feed has nothing to promote: the window stays shut.
  if (icons.empty()) return;
  // Drawn only after the empty check above, as there is no valid index into an empty list. The
  // button's handler later uses this same index to pick the package.
  index_ = platform::Random::Range(0, static_cast<int>(icons.size()));
  if (TGIcon) TGIcon->sprite = icons[index_];
  if (TGXc) TGXc->text = index_ < static_cast<int>(xcs.size()) ? xcs[index_] : "";
  SetShown(uiRoot, true);
}

void PopularizeViewPresenter::HidePanel() {
  SetShown(uiRoot, false);
}

}  // namespace car
