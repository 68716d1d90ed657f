/*
 * Turns gateway requests into Java calls: purchases and game-service actions go to the SDK's
 * static methods in one step, while store and share pages are built up as an Android Intent and
 * started on the current activity. Each step's result is tested before its value is used, and the
 * first failure ends the operation. A purchase, a leaderboard or a share fires the
 * LeavingApplication hook before its first Java call. RateGame and OpenDownload meet in
 * OpenGooglePlay, where ChecakPacakge decides between the store application and a plain link.
 */
#include "app/gateway/u3d_call.h"

#include "app/build_settings.h"
#include "app/gateway/game_rk.h"
#include "app/gateway/gateway_events.h"
#include "platform/app/application.h"
#include "platform/java/java_bridge.h"
#include "platform/log/log.h"

namespace app {

using platform::java::Java;
using platform::java::JavaObject;
using platform::java::JavaResult;
namespace sig = platform::java::sig;

namespace {

// Class names are written with dots, while the JNI signatures below need slashes; the two forms
// must not be mixed.
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kUri = "android.net.Uri";
constexpr const char* kActivityField = "Landroid/app/Activity;";
// Shared by setAction, setPackage and setType, which each take one String and return the Intent.
constexpr const char* kIntentToIntentString = "(Ljava/lang/String;)Landroid/content/Intent;";
constexpr const char* kStartActivity = "(Landroid/content/Intent;)V";

// The error report of a failed call; the caller abandons its operation.
bool Check(const JavaResult& r, const std::string& what) {
  if (r.ok) return true;
  platform::LogError("Java call " + what + " failed: " + r.error);
  return false;
}

JavaResult CurrentActivity() {
  return Java::GetStaticField(platform::java::kPlayerClass, "currentActivity", kActivityField);
}

// An Intent's static string constant ("ACTION_VIEW", "EXTRA_TEXT", ...).
JavaResult IntentConstant(const char* name) {
  return Java::GetStaticField(kIntent, name, sig::kStringField);
}

// Fetches the activity anew for each start instead of keeping it. `what` prefixes both error
// lines, so the log shows which operation stopped and at which step.
bool StartActivity(const JavaObject& intent, const std::string& what) {
  const JavaResult activity = CurrentActivity();
  if (!Check(activity, what + ": currentActivity")) return false;
  return Check(
      Java::CallInstance(activity.value.AsObject(), "startActivity", kStartActivity, {intent}),
      what + ": startActivity");
}

}  // namespace

void U3dCall::OpenPay(const std::string& pName, bool bConsume) {
  // The first parentheses fetch the hook and the second fire it. It has to come before the Java
  // call, which may bring another screen to the front.
  GatewayEvents::LeavingApplication()();
  // The choice is carried by the Java method's name alone, as both share one signature: bConsume
  // false calls payItemNoC. Success here means that the call went through; no purchase outcome is
  // read.
  const char* method = bConsume ? "payItem" : "payItemNoC";
  Check(Java::CallStatic(kIabManager, method, sig::kStringToVoid, {pName}),
        std::string("IabManager.") + method);
}

void U3dCall::OpenPaySub(const std::string& pName) {
  GatewayEvents::LeavingApplication()();
  Check(Java::CallStatic(kIabManager, "paySubItem", sig::kStringToVoid, {pName}),
        "IabManager.paySubItem");
}

void U3dCall::submitScore(const std::string& lbItem, std::int64_t score) {
  // The Java method takes two strings, so the score travels as decimal text, 1500 as "1500", and
  // keeps all 64 bits.
  Check(Java::CallStatic(kPlayGameManager, "submitScore", sig::kTwoStringsToVoid,
                         {lbItem, std::to_string(score)}),
        "PlayGameManager.submitScore");
}

void U3dCall::unlockAchievement(const std::string& amItem) {
  Check(Java::CallStatic(kPlayGameManager, "unlockAchievement", sig::kStringToVoid, {amItem}),
        "PlayGameManager.unlockAchievement");
}

void U3dCall::ShowLeaderboardsRequested() {
  GatewayEvents::LeavingApplication()();
  Check(Java::CallStatic(kPlayGameManager, "showLeaderboard", sig::kVoid),
        "PlayGameManager.showLeaderboard");
}

void U3dCall::ShowAchievementsRequested() {
  GatewayEvents::LeavingApplication()();
  Check(Java::CallStatic(kPlayGameManager, "showAchievements", sig::kVoid),
        "PlayGameManager.showAchievements");
}

void U3dCall::RateGame() {
  GatewayEvents::LeavingApplication()();
  OpenGooglePlay(GameRk::packageName);
}

void U3dCall::OpenDownload(const std::string& pName) {
  GatewayEvents::LeavingApplication()();
  OpenGooglePlay(pName);
}

// Does not fire LeavingApplication itself; RateGame and OpenDownload do so before coming here, and
// a new direct caller has to do the same.
void U3dCall::OpenGooglePlay(const std::string& pName) {
  const std::string link = build::StoreDeepLink(pName);
  // The link is the fallback for this test alone. Once the store application is found, a failing
  // Java step below logs its error and returns without trying the link.
  if (!ChecakPacakge(build::kStorePackage)) {
    platform::Application::OpenURL(link);
    return;
  }
  const std::string what = "OpenGooglePlay";
  const JavaResult intent = Java::NewObject(kIntent);
  if (!Check(intent, what + ": new Intent")) return;
  // The setters below change this object in place and also return it, so their results are checked
  // but not kept.
  const JavaObject i = intent.value.AsObject();
  const JavaResult view = IntentConstant("ACTION_VIEW");
  if (!Check(view, what + ": ACTION_VIEW")) return;
  if (!Check(Java::CallInstance(i, "setAction", kIntentToIntentString, {view.value}),
             what + ": setAction"))
    return;
  const JavaResult uri =
      Java::CallStatic(kUri, "parse", "(Ljava/lang/String;)Landroid/net/Uri;", {link});
  if (!Check(uri, what + ": Uri.parse")) return;
  // Ties the intent to the store application; without it Android could offer the link to any
  // application that handles such addresses.
  if (!Check(Java::CallInstance(i, "setPackage", kIntentToIntentString, {build::kStorePackage}),
             what + ": setPackage"))
    return;
  if (!Check(Java::CallInstance(i, "setData", "(Landroid/net/Uri;)Landroid/content/Intent;",
                                {uri.value}),
             what + ": setData"))
    return;
  StartActivity(i, what);
}

bool U3dCall::ChecakPacakge(const std::string& pName) {
  // Any failure here means "not installed": the caller falls back to a link.
  auto fail = [](const JavaResult& r) {
    platform::LogInfo("exception" + r.error);
    return false;
  };
  const JavaResult activity = CurrentActivity();
  if (!activity.ok) return fail(activity);
  const JavaResult pm = Java::CallInstance(activity.value.AsObject(), "getPackageManager",
                                           "()Landroid/content/pm/PackageManager;");
  if (!pm.ok) return fail(pm);
  const JavaResult launch =
      Java::CallInstance(pm.value.AsObject(), "getLaunchIntentForPackage",
                         "(Ljava/lang/String;)Landroid/content/Intent;", {pName});
  if (!launch.ok) return fail(launch);
  // Android returns a null intent, not an error, for an unknown package. An installed application
  // without a launchable activity also gives null and so counts as absent.
  return !launch.value.isNull();
}

void U3dCall::ShareOther() {
  GatewayEvents::LeavingApplication()();
  const std::string what = "ShareOther";
  const JavaResult intent = Java::NewObject(kIntent);
  if (!Check(intent, what + ": new Intent")) return;
  const JavaObject i = intent.value.AsObject();
  const JavaResult send = IntentConstant("ACTION_SEND");
  if (!Check(send, what + ": ACTION_SEND")) return;
  if (!Check(Java::CallInstance(i, "setAction", kIntentToIntentString, {send.value}),
             what + ": setAction"))
    return;
  if (!Check(Java::CallInstance(i, "setType", kIntentToIntentString, {"text/plain"}),
             what + ": setType"))
    return;
  // putExtra has many overloads in Java; this signature picks the one taking two Strings, which
  // suits both the subject and the text.
  constexpr const char* kPutExtra =
      "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";
  const JavaResult subject = IntentConstant("EXTRA_SUBJECT");
  if (!Check(subject, what + ": EXTRA_SUBJECT")) return;
  if (!Check(Java::CallInstance(i, "putExtra", kPutExtra, {subject.value, build::kShareTitle}),
             what + ": putExtra subject"))
    return;
  const JavaResult text = IntentConstant("EXTRA_TEXT");
  if (!Check(text, what + ": EXTRA_TEXT")) return;
  // With a share title of "T" the body reads "T Great Game. Download Url " followed by the listing
  // address of this application's own package, so packageName must be set before sharing.
  const std::string body = std::string(build::kShareTitle) + " Great Game. Download Url " +
                           build::StoreListingUrl(GameRk::packageName);
  if (!Check(Java::CallInstance(i, "putExtra", kPutExtra, {text.value, body}),
             what + ": putExtra text"))
    return;
  // Read from the Intent class rather than written as a number here; its value is passed on
  // unopened to setFlags, which replaces any flags set earlier.
  const JavaResult flag = Java::GetStaticField(kIntent, "FLAG_ACTIVITY_NEW_TASK", sig::kIntField);
  if (!Check(flag, what + ": FLAG_ACTIVITY_NEW_TASK")) return;
  if (!Check(Java::CallInstance(i, "setFlags", "(I)Landroid/content/Intent;", {flag.value}),
             what + ": setFlags"))
    return;
  // Wraps the finished intent in Android's chooser, so the player picks the receiving application
  // each time. The wrapper, not `i`, is what gets started.
  const JavaResult chooser =
      Java::CallStatic(kIntent, "createChooser",
                       "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
                       {i, "Share Games"});
  if (!Check(chooser, what + ": createChooser")) return;
  StartActivity(chooser.value.AsObject(), what);
}

}  // namespace app
