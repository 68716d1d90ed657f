#pragma once
// Settings of the build: the identifiers and addresses that a release changes
// without touching the game's code. Everything else is code or scene data.

#include <string>

namespace app::build {

// Application package ids of the two variants.
inline constexpr const char* kBikePackageName = "com.redline.moto";
inline constexpr const char* kCarPackageName = "com.redline.cars";

// The promoted application whose store page the bike title screen opens.
inline constexpr const char* kPromotedGame1 = "com.redline.cars";

// Path of the cross-promotion service's list, fixed by the service; the
// address itself is a setting of the run (--feed-url), with no default.
inline constexpr const char* kPromotionPath = "/Kavelor/KavelorWL";

// Share sheet: the title, and the web listing address to which a package id is
// appended.
inline constexpr const char* kShareTitle = "Redline";
inline constexpr const char* kStoreListingPrefix = "https://play.google.com/store/apps/details?id=";
// The store application that handles the deep link.
inline constexpr const char* kStorePackage = "com.android.vending";

// Legal pages. On Android the SDK carries them; the desktop simulator serves
// these values for it.
inline constexpr const char* kPrivacyPolicyUrl = "https://redline-games.example/privacy";
inline constexpr const char* kTermsOfUseUrl = "https://redline-games.example/terms";

// The object that carries AndroidRecMsg; the Android side addresses its
// messages to this name.
inline constexpr const char* kAndroidReceiverObject = "AndroidRecMsg";

// Game-service ids of the bike variant (issued by the service).
inline constexpr const char* kAchPrimary = "CgkIrl_bike_ach_primary";
inline constexpr const char* kAchSenior = "CgkIrl_bike_ach_senior";
inline constexpr const char* kAchAdvanced = "CgkIrl_bike_ach_advanced";
inline constexpr const char* kAchElite = "CgkIrl_bike_ach_elite";
inline constexpr const char* kAchProfessional = "CgkIrl_bike_ach_professional";
inline constexpr const char* kLeadHighestScore = "CgkIrl_bike_lead_highest_score";

// The store deep link and the web listing address of an application.
std::string StoreDeepLink(const std::string& packageName);
std::string StoreListingUrl(const std::string& packageName);

}  // namespace app::build
