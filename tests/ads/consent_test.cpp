// Consent: the first start inside and outside the area, later starts, and
// the dialog's buttons.

#include <gtest/gtest.h>

#include "ads/consent_admob.h"
#include "ads/consent_ui.h"
#include "app/build_settings.h"
#include "gateway/services_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace {

using ads::ConsentAdmob;
using ads::ConsentUI;
using platform::Engine;
using platform::Prefs;
using platform::java::DeviceSimulator;
using platform::java::ServicesPolicy;
using redline_test::ServicesWorld;

constexpr const char* kConsent = "com.admob.eu.consent.AdMobEUConsent";

// The first scene's consent objects: the dialog on a canvas, then the component.
ConsentUI* StartConsent() {
  auto* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<platform::Canvas>();
  ConsentUI* ui = ads::BuildConsentDialog(canvas);
  platform::GameObject::Create("Consent")->AddComponent<ConsentAdmob>();
  return ui;
}

// Counts the recorded Java calls to one member of the consent class; the cast keeps comparisons
// with int literals free of mixed signedness.
int Calls(const DeviceSimulator& sim, const char* member) {
  return static_cast<int>(sim.CallsOf(kConsent, member).size());
}

TEST(Consent, FirstStartOutsideTheAreaPollsThenStoresFalseAndLaterStartsAskNothing) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator(ServicesPolicy::Slow, false);  // answers after 6 s
  ConsentUI* ui = StartConsent();
  EXPECT_TRUE(world.ScreenLogged("No Where"));
  // The status check goes out once as the component is created, before any simulated time has run.
  EXPECT_EQ(Calls(*sim, "checkConsentStatus"), 1);
  sim->RunLoopSeconds(10);
  // Polled every 2 s until the library reported.
  const int polls = Calls(*sim, "bConsentUpdated");
  // Four polls 2 s apart span the 6 s the answer takes; a fifth is allowed for an answer that
  // lands just after a poll.
  EXPECT_GE(polls, 4);
  EXPECT_LE(polls, 5);
  // Seeing both values logged proves that at least one poll came before the library's answer and
  // one after it.
  EXPECT_TRUE(world.ScreenLogged("bConsentUpdated:False"));
  EXPECT_TRUE(world.ScreenLogged("bConsentUpdated:True"));
  EXPECT_TRUE(world.ScreenLogged("isLocationInEea:False"));
  EXPECT_EQ(Prefs::GetString(ConsentAdmob::isLocationInEeaStr), "false");
  EXPECT_FALSE(ui->consentObj->activeSelf());
  // Six more seconds would hold about three further polls if the routine were still running.
  sim->RunLoopSeconds(6);
  EXPECT_EQ(Calls(*sim, "bConsentUpdated"), polls);  // the routine has ended

  // The next start knows the answer.
  sim->ClearCalls();
  // Emptied so that the exact comparison below covers the second start alone.
  world.screenLog.clear();
  // A second component stands for the next start: it finds "false" in Prefs, so it logs one line
  // and makes no Java call.
  platform::GameObject::Create("Consent2")->AddComponent<ConsentAdmob>();
  EXPECT_EQ(world.screenLog, (std::vector<std::string>{"No Location In Eea"}));
  EXPECT_TRUE(sim->calls().empty());
}

TEST(Consent, FirstStartInsideTheAreaShowsTheDialogWithoutCloseAndNoStoresTheChoice) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator(ServicesPolicy::Grant, true);
  ConsentUI* ui = StartConsent();
  // The dialog stays hidden while the location is still unknown; only the polled answer brings it
  // up.
  EXPECT_FALSE(ui->consentObj->activeSelf());
  sim->RunLoopSeconds(3);
  EXPECT_TRUE(world.ScreenLogged("isLocationInEea:True"));
  EXPECT_TRUE(world.ScreenLogged("ShowConsent"));
  EXPECT_EQ(Prefs::GetString(ConsentAdmob::isLocationInEeaStr), "true");
  ASSERT_TRUE(ui->consentObj->activeSelf());
  // With no choice stored yet, the dialog comes up without its close button.
  EXPECT_FALSE(ui->closeObj->activeSelf());

  // The player picks "No" on the dialog's button.
  ui->consentObj->FindChild("btnConsentNo")->GetComponent<platform::Button>()->onClick.Invoke();
  // The stored flag asks for non-personalised adverts, so the "No" button stores "true" and "Yes"
  // stores "false".
  EXPECT_EQ(Prefs::GetString(ConsentAdmob::isShowNonPersonalizedAdRequestsStr), "true");
  EXPECT_EQ(Calls(*sim, "setConsentStatusNonP"), 1);
  EXPECT_EQ(sim->consent().nonPersonalised, std::optional<bool>(true));
  EXPECT_TRUE(world.ScreenLogged("setIsShowNonPersonalizedAdRequests:True"));
  EXPECT_FALSE(ui->consentObj->activeSelf());
}

TEST(Consent, StoredInsideTheAreaWithoutAChoiceShowsTheDialogAtOnceWithoutPolling) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  // Seeded before StartConsent, because the component reads it on creation. This is the state left
  // by an earlier start that found the location but ended before the player chose.
  Prefs::SetString(ConsentAdmob::isLocationInEeaStr, "true");
  ConsentUI* ui = StartConsent();
  EXPECT_EQ(world.screenLog,
            (std::vector<std::string>{"Location In Eea", "Location In Eea NO Set"}));
  EXPECT_TRUE(ui->consentObj->activeSelf());
  EXPECT_FALSE(ui->closeObj->activeSelf());
  // The location came from Prefs, so the dialog is up without a single Java call.
  EXPECT_TRUE(sim->calls().empty());

  // "Yes" asks for personalised adverts; the next start shows nothing.
  ui->ConsentYes();
  EXPECT_EQ(Calls(*sim, "setConsentStatusP"), 1);
  EXPECT_EQ(Prefs::GetString(ConsentAdmob::isShowNonPersonalizedAdRequestsStr), "false");
  // Location and choice are now both stored, so another start must leave the existing dialog
  // hidden.
  platform::GameObject::Create("Consent2")->AddComponent<ConsentAdmob>();
  EXPECT_FALSE(ui->consentObj->activeSelf());
}

TEST(Consent, DialogButtonsAboutAndClose) {
  ServicesWorld world;
  world.InstallSimulator();
  auto* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<platform::Canvas>();
  ConsentUI* ui = ads::BuildConsentDialog(canvas);
  // Opened directly with both arguments true, the dialog does offer its close button, unlike the
  // first-start cases above.
  ui->ShowConsent(true, true);
  EXPECT_TRUE(ui->closeObj->activeSelf());
  ui->consentObj->FindChild("btnConsentAbout")->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(world.opened, (std::vector<std::string>{app::build::kPrivacyPolicyUrl}));
  EXPECT_TRUE(ui->consentObj->activeSelf());  // the panel stays
  ui->consentObj->FindChild("btnConsentClose")->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_FALSE(ui->consentObj->activeSelf());
  // Closing is not a choice: the key stays absent instead of being written as "false", so the
  // question remains open.
  EXPECT_FALSE(Prefs::HasKey(ConsentAdmob::isShowNonPersonalizedAdRequestsStr));
}

TEST(Consent, AShowRequestBeforeTheDialogExistsIsKept) {
  ServicesWorld world;
  world.InstallSimulator();
  Prefs::SetString(ConsentAdmob::isLocationInEeaStr, "true");
  // The reverse of StartConsent's order: the component asks for the dialog before there is a
  // canvas or a ConsentUI to show it.
  platform::GameObject::Create("Consent")->AddComponent<ConsentAdmob>();
  auto* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<platform::Canvas>();
  ConsentUI* ui = ads::BuildConsentDialog(canvas);
  // A frame runs before the check, so the held request may be served after BuildConsentDialog has
  // returned.
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(ui->consentObj->activeSelf());
  EXPECT_FALSE(ui->closeObj->activeSelf());
}

}  // namespace
