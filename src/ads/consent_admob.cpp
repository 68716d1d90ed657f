/*
 * Turns two stored flags and a Java consent library into one decision: whether to open the consent
 * dialog. Enabling the component loads both flags; a location already on record settles the matter
 * at once, otherwise the library is started and a routine polls it until it reports an update. The
 * location is then stored, and the dialog opens inside the area while no choice is on record. The
 * dialog's answer comes back through the choice setter, which informs the library before it saves
 * anything.
 */
#include "ads/consent_admob.h"

#include <optional>

#include "ads/consent_ui.h"
#include "app/gateway/game_manager.h"
#include "app/gateway/screen_log.h"
#include "app/player_prefs.h"
#include "platform/java/java_bridge.h"
#include "platform/log/log.h"
#include "platform/routine/routine.h"

namespace ads {

using app::PlayerPrefs;
using app::ScreenLog;
using platform::java::Java;
using platform::java::JavaResult;
namespace sig = platform::java::sig;

namespace {

const char* BoolText(bool b) {
  return b ? "True" : "False";
}

// A missing key reads as false and any stored text other than "false" reads as true, so callers
// that must tell "no" from "not set" also ask HasKey.
bool ReadFlag(const char* key) {
  return PlayerPrefs::GetString(key, "false") != "false";
}

void WriteFlag(const char* key, bool b) {
  PlayerPrefs::SetString(key, b ? "true" : "false");
  PlayerPrefs::Flush();
}

// The library's static bools; a failed read ends the caller's operation.
std::optional<bool> LibraryFlag(const char* field) {
  const JavaResult r = Java::GetStaticField(ConsentAdmob::kConsentClass, field, sig::kBoolField);
  if (!r.ok) {
    platform::LogError(std::string("Java read AdMobEUConsent.") + field + " failed: " + r.error);
    return std::nullopt;
  }
  return r.value.AsBool();
}

}  // namespace

bool ConsentAdmob::EnsureConsentObject() {
  // The object is static, so one made earlier serves later calls; a failed creation stores nothing
  // and the next call tries again.
  if (adMobEUConsent) return true;
  const JavaResult r = Java::NewObject(kConsentClass);
  if (!r.ok || !r.value.isObject()) {
    platform::LogError("Java new AdMobEUConsent failed: " + r.error);
    return false;
  }
  adMobEUConsent = r.value.AsObject();
  return true;
}

void ConsentAdmob::OnEnabled() {
  consentAdmob = this;
  isLocationInEea = ReadFlag(isLocationInEeaStr);
  isShowNonPersonalizedAdRequests = ReadFlag(isShowNonPersonalizedAdRequestsStr);

  if (!isLocationInEea) {
    // A stored "false" and a missing key both load as false; the stored one ends here, while the
    // missing one goes on to ask the library.
    if (PlayerPrefs::HasKey(isLocationInEeaStr)) {
      ScreenLog("No Location In Eea");
      return;
    }
    ScreenLog("No Where");
    if (app::GameManager::IsBypass()) {
      // The desktop editor has no consent library to ask.
      platform::LogInfo("consent: no library in bypass mode; location stays undetermined");
      return;
    }
    if (!EnsureConsentObject()) return;
    const JavaResult r = Java::CallInstance(adMobEUConsent, "checkConsentStatus", sig::kVoid);
    if (!r.ok) {
      platform::LogError("Java call AdMobEUConsent.checkConsentStatus failed: " + r.error);
      return;
    }
    StartRoutine(CheckIsLocationInEea());
    return;
  }

  ScreenLog("Location In Eea");
  if (!PlayerPrefs::HasKey(isShowNonPersonalizedAdRequestsStr)) {
    ScreenLog("Location In Eea NO Set");
    setIsLocationInEea(true);
    ConsentUI::Show(true, false);
  }
}

platform::Routine ConsentAdmob::CheckIsLocationInEea() {
  for (;;) {
    if (!EnsureConsentObject()) co_return;
    const auto updated = LibraryFlag("bConsentUpdated");
    // A failed read ends the routine with no location key written, so the next enabling asks the
    // library again.
    if (!updated) co_return;
    ScreenLog(std::string("bConsentUpdated:") + BoolText(*updated));
    if (*updated) break;
    co_await platform::WaitSeconds(kPollSeconds);
  }
  const auto inArea = LibraryFlag("isLocationInEea");
  if (!inArea) co_return;
  ScreenLog(std::string("isLocationInEea:") + BoolText(*inArea));
  setIsLocationInEea(*inArea);
  if (*inArea && !PlayerPrefs::HasKey(isShowNonPersonalizedAdRequestsStr)) {
    ScreenLog("ShowConsent");
    ConsentUI::Show(true, false);
  }
}

void ConsentAdmob::setIsLocationInEea(bool b) {
  isLocationInEea = b;
  WriteFlag(isLocationInEeaStr, b);
}

void ConsentAdmob::setIsShowNonPersonalizedAdRequests(bool b) {
  if (!app::GameManager::IsBypass()) {
    // The library hears the choice before it is stored; bypass mode skips this step and only
    // stores.
    if (!EnsureConsentObject()) return;
    const char* method = b ? "setConsentStatusNonP" : "setConsentStatusP";
    const JavaResult r = Java::CallInstance(adMobEUConsent, method, sig::kVoid);
    if (!r.ok) {
      // Nothing is stored, so the dialog asks again at the next start and the
      // library hears the choice then.
      platform::LogError(std::string("Java call AdMobEUConsent.") + method + " failed: " + r.error);
      return;
    }
  }
  ScreenLog(std::string("setIsShowNonPersonalizedAdRequests:") + BoolText(b));
  isShowNonPersonalizedAdRequests = b;
  WriteFlag(isShowNonPersonalizedAdRequestsStr, b);
}

}  // namespace ads
