/*
 * Shows one of two panels inside a single window object and hides the whole window again. Init
 * must run before use: it makes the window the shared instance, hides it and binds its buttons.
 * The free button starts the advert for the screen given to the last ShowMessageTangKuang call.
 */
#include "car/screens/message_window.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace car {

void MessageWindow::Init() {
  Instance = this;
  Enlist();
  uiRoot = gameObject();
  gameObject()->SetActive(false);
  if (initialised_) return;  // a second Init must not bind the buttons twice
  initialised_ = true;
  RegisterBtn(btnCanel.get(), RegisterNull([this] { Hide(); }));
  RegisterBtn(btnFree.get(), RegisterNull([this] {
                if (GameContext* context = GameContext::Live())
                  context->WatchVedio(AdGetType::GetCoinInGrage, nullptr, iGetCoinsUpdate);
              }));
}

void MessageWindow::ShowMessageTangKuang(app::Action action, IGetCoinsUpdate* getCoinsUpdate) {
  // Kept as a bare pointer and read when the free button is pressed, so the screen must outlive
  // the open popup.
  iGetCoinsUpdate = getCoinsUpdate;
  gameObject()->SetActive(true);
  if (tusi) tusi->SetActive(false);
  if (tanchang) tanchang->SetActive(true);
  if (action) action();
}

void MessageWindow::ShowMessageTusi(const std::string& mes) {
  gameObject()->SetActive(true);
  if (tusi) tusi->SetActive(true);
  if (tanchang) tanchang->SetActive(false);
  if (txtMessageTuSi) txtMessageTuSi->text = mes;
}

void MessageWindow::Hide() {
  if (tanchang) tanchang->SetActive(false);
  gameObject()->SetActive(false);
}

bool MessageWindow::Shown() const {
  return gameObject()->activeInHierarchy();
}

}  // namespace car
