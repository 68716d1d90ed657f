/*
 * Shows and hides the consent panel and passes the player's answer to ConsentAdmob. Requests
 * arrive through the static Show, which forwards to the live dialog or keeps the request until
 * Attach can apply it. Attach needs the panel to be set and connects each named button to its
 * handler once; the two answer handlers pass on the choice and then hide the panel.
 */
#include "ads/consent_ui.h"

#include "ads/consent_admob.h"
#include "app/build_settings.h"
#include "app/gateway/game_manager.h"
#include "platform/app/application.h"
#include "platform/java/java_bridge.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"

namespace ads {

using platform::GameObject;
namespace sig = platform::java::sig;

void ConsentUI::OnCreated() {
  consentUI = this;
  Attach();
}

void ConsentUI::ShowConsent(bool bShow, bool bShowClose) {
  if (!bShow) {
    if (consentObj) consentObj->SetActive(false);
    return;
  }
  if (consentObj) consentObj->SetActive(true);
  if (closeObj) closeObj->SetActive(bShowClose);
}

void ConsentUI::Show(bool bShow, bool bShowClose) {
  if (auto* ui = consentUI.get()) {
    ui->ShowConsent(bShow, bShowClose);
    return;
  }
  // One request is held, so a later early call replaces the previous one.
  hasEarlyRequest_ = true;
  earlyRequest_ = {bShow, bShowClose};
}

void ConsentUI::ConsentYes() {
  ConsentAdmob::setIsShowNonPersonalizedAdRequests(false);
  ShowConsent(false, false);
}

void ConsentUI::ConsentNo() {
  ConsentAdmob::setIsShowNonPersonalizedAdRequests(true);
  ShowConsent(false, false);
}

void ConsentUI::ConsentAbout() {
  if (app::GameManager::IsBypass()) {
    platform::Application::OpenURL(app::build::kPrivacyPolicyUrl);
    return;
  }
  const auto r = platform::java::Java::GetStaticField("rk.rksdk.ads.AdsId", "privacyPolicyUrl",
                                                      sig::kStringField);
  if (!r.ok || r.value.isNull()) {
    platform::LogError("Java read AdsId.privacyPolicyUrl failed: " + r.error);
    return;
  }
  platform::Application::OpenURL(r.value.AsString());
}

// Stores no choice: whatever was on record, or its absence, stays as it was.
void ConsentUI::ConsentClose() {
  ShowConsent(false, false);
}

void ConsentUI::Attach() {
  GameObject* panel = consentObj.get();
  // Without a panel `bound_` stays false, so a later call can still do the work; once bound, a
  // repeated call would add every listener twice.
  if (!panel || bound_) return;
  bound_ = true;
  if (hasEarlyRequest_) {
    hasEarlyRequest_ = false;
    ShowConsent(earlyRequest_.show, earlyRequest_.close);
  }
  auto bind = [&](const char* name, void (ConsentUI::*handler)()) {
    GameObject* go = panel->FindChild(name);
    auto* button = go ? go->GetComponent<platform::Button>() : nullptr;
    if (!button) return;
    // The listener holds a Ref and checks it on each click, so a button that outlives the dialog
    // does nothing.
    platform::Ref<ConsentUI> self(this);
    button->onClick.AddListener([self, handler] {
      if (auto* ui = self.get()) (ui->*handler)();
    });
  };
  bind("btnConsentYes", &ConsentUI::ConsentYes);
  bind("btnConsentNo", &ConsentUI::ConsentNo);
  bind("btnConsentAbout", &ConsentUI::ConsentAbout);
  bind("btnConsentClose", &ConsentUI::ConsentClose);
}

}  // namespace ads
