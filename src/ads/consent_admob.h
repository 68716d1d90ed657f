#pragma once
// Finds out once, through the consent library, whether the device is in the
// European Economic Area, and passes the player's choice of personalised or
// non-personalised adverts back to the library.
//
// Both flags are stored as "true"/"false"; whether a key exists matters too:
// no location key means "not determined yet", no choice key "not chosen yet".

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/java/java_value.h"

namespace ads {

class ConsentAdmob : public platform::Component {
 public:
  static inline platform::Ref<ConsentAdmob> consentAdmob;
  // The library object, made on first need.
  static inline platform::java::JavaObject adMobEUConsent;
  static inline bool isLocationInEea = false;
  static inline bool isShowNonPersonalizedAdRequests = false;
  static constexpr const char* isLocationInEeaStr = "isLocationInEeaStr";
  static constexpr const char* isShowNonPersonalizedAdRequestsStr =
      "mShowNonPersonalizedAdRequestsStr";
  static constexpr const char* kConsentClass = "com.admob.eu.consent.AdMobEUConsent";
  // Seconds of game time between two polls of the library.
  static constexpr double kPollSeconds = 2.0;

  void OnEnabled() override;

  static void setIsLocationInEea(bool b);
  static void setIsShowNonPersonalizedAdRequests(bool b);

 private:
  platform::Routine CheckIsLocationInEea();
  static bool EnsureConsentObject();
};

}  // namespace ads
