/*
 * Runs two popups that end by removing their own object and letting the race go on through the
 * pause screen. The two-page reminder starts on its input page, moves to the controls page and
 * calls Resume itself when closed. The tip calls Pause as it starts and, on closing, hands Resume
 * to the pause screen's animation when there is one. In both, closed_ makes the close run once and
 * turns Shown false.
 */
#include "car/screens/first_tips.h"

#include "car/screens/pause_view.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"

namespace car {

namespace {
// Gone at once: the game is frozen while these are up, and a shade left for
// the end of the frame would take the next press.
void Remove(platform::GameObject* go) {
  go->SetActive(false);
  platform::Destroy(go);
}
}  // namespace

void FristReminder::OnCreated() {
  PanelBase::OnCreated();
  uiRoot = gameObject();
  RegisterBtn(btnInputOk.get(), RegisterNull([this] { ShowControl(); }));
  RegisterBtn(btnControlOk.get(), RegisterNull([this] { CloseReminder(); }));
}

void FristReminder::OnStart() {
  ShowInput();
}

void FristReminder::ShowInput() {
  if (imgReminderInput) imgReminderInput->SetActive(true);
  if (imgReminderControl) imgReminderControl->SetActive(false);
}

void FristReminder::ShowControl() {
  if (imgReminderControl) imgReminderControl->SetActive(true);
  if (imgReminderInput) imgReminderInput->SetActive(false);
}

void FristReminder::CloseReminder() {
  if (closed_) return;
  closed_ = true;
  Remove(gameObject());
  if (PauseViewPresenter* pause = PauseViewPresenter::Instance.get()) pause->Resume();
}

void FristReminder::Back() {
  // Back on the input page goes forward to the controls page, so the second page is not skipped
  // and it takes two Backs to leave.
  if (imgReminderInput && imgReminderInput->activeSelf())
    ShowControl();
  else
    CloseReminder();
}

bool FristReminder::Shown() const {
  return !closed_ && gameObject()->activeInHierarchy();
}

void FristTs::OnStart() {
  uiRoot = gameObject();
  RegisterBtn(btnOk.get(), RegisterNull([this] { Close(); }));
  if (PauseViewPresenter* pause = PauseViewPresenter::Instance.get()) pause->Pause();
}

void FristTs::Close() {
  if (closed_) return;
  closed_ = true;
  Remove(gameObject());
  PauseViewPresenter* pause = PauseViewPresenter::Instance.get();
  if (!pause) return;
  // The animation may call back later, so the lambda keeps a Ref and tests it before calling
  // Resume.
  platform::Ref<PauseViewPresenter> self = pause;
  auto resume = [self] {
    if (self) self->Resume();
  };
  if (pause->pauseAni)
    pause->pauseAni->Show(resume);
  else
    resume();
}

bool FristTs::Shown() const {
  return !closed_ && gameObject()->activeInHierarchy();
}

}  // namespace car
