// The simulated Android framework: the running activity, its package manager,
// intents and URIs, as far as the game uses them.

#include "platform/app/application.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/java/simulator/sim_objects.h"

namespace platform::java {

namespace {
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kPackageManager = "android.content.pm.PackageManager";
constexpr const char* kIntentResult = "Landroid/content/Intent;";

constexpr const char* kActionView = "android.intent.action.VIEW";
constexpr const char* kActionSend = "android.intent.action.SEND";
constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
constexpr const char* kExtraText = "android.intent.extra.TEXT";
constexpr int kFlagNewTask = 0x10000000;

// Intent setters return the intent itself, as Android's do.
using IntentEdit = void (*)(SimIntent&, const JavaArgs&);
// Makes a handler that checks the target once for all setters, so each edit can take its intent by
// reference. The edits are plain function pointers, so the lambdas passed in cannot capture
// anything.
DeviceSimulator::Handler IntentSetter(IntentEdit edit) {
  return [edit](const JavaObject& self, const JavaArgs& args) -> JavaResult {
    auto* intent = self.As<SimIntent>();
    if (!intent) return JavaResult::Failure("java.lang.NullPointerException: Intent");
    edit(*intent, args);
    return JavaResult::Value(self);
  };
}
}  // namespace

void DeviceSimulator::DefineAndroid() {
  // Both objects are made once and shared by the handlers, so the game gets the same activity each
  // time it asks. Their class names must match those used in Define below, since CallInstance
  // looks methods up by the object's own class name.
  const JavaObject activity = MakeSimObject<SimObject>(kActivity);
  const JavaObject packageManager = MakeSimObject<SimObject>(kPackageManager);

  Define(kPlayerClass, "currentActivity", "Landroid/app/Activity;",
         [activity](const JavaObject&, const JavaArgs&) { return JavaResult::Value(activity); });
  Define(kActivity, "getPackageManager", "()Landroid/content/pm/PackageManager;",
         [packageManager](const JavaObject&, const JavaArgs&) {
           return JavaResult::Value(packageManager);
         });
  Define(kActivity, "getPackageName", sig::kString, [this](const JavaObject&, const JavaArgs&) {
    // Calling an empty std::function would throw, so without a packageName callback the answer is
    // an empty string.
    return JavaResult::Value(options_.packageName ? options_.packageName() : std::string());
  });
  Define(kPackageManager, "getLaunchIntentForPackage",
         std::string("(Ljava/lang/String;)") + kIntentResult,
         [this](const JavaObject&, const JavaArgs& a) {
           // A package that is not installed is an ordinary answer, not a Java exception, so the
           // game can use this call to test for an application.
           if (!options_.installedPackages.count(a[0].AsString())) return JavaResult::Value({});
           auto launch = std::make_shared<SimIntent>();
           launch->package = a[0].AsString();
           return JavaResult::Value(JavaObject(launch));
         });
  // Chooses by the intent's shape: a chooser opens a share screen, a VIEW intent with an address
  // opens a page, and anything else fails. A SEND intent started without a chooser, for example,
  // ends in ActivityNotFoundException.
  Define(
      kActivity, "startActivity", "(Landroid/content/Intent;)V",
      [this](const JavaObject&, const JavaArgs& a) -> JavaResult {
        auto* intent = a[0].AsObject().As<SimIntent>();
        if (!intent) return JavaResult::Failure("java.lang.NullPointerException: startActivity");
        // Only createChooser sets target. For other intents it is null, the cast gives null and
        // the next case is tried.
        if (auto* target = dynamic_cast<SimIntent*>(intent->target.get())) {
          // Looks before indexing, because operator[] on a missing key would add an empty entry to
          // the game's own intent.
          const std::string text =
              target->extras.count(kExtraText) ? target->extras[kExtraText] : "";
          // The delay lets the game's call return before the pause. Started at 5.0, the screen
          // appears in the first Update at or after 5.1 and stays for 1.5 seconds. Title and text
          // are copied because the intent may be changed or gone by then.
          After(0.1,
                [this, title = intent->chooserTitle, text] { Cover(title, text, 1.5, nullptr); });
          return JavaResult::Void();
        }
        if (intent->action == kActionView && !intent->data.empty()) {
          const std::string address = intent->data;
          // The address is opened at once; only the covering screen waits for the time line.
          Application::OpenURL(address);
          After(0.1, [this, address] { Cover("Store page", address, 1.0, nullptr); });
          return JavaResult::Void();
        }
        return JavaResult::Failure("android.content.ActivityNotFoundException: " + intent->action);
      });

  // --- Intent ----------------------------------------------------------------------
  Define(kIntent, "<init>", sig::kVoid, [](const JavaObject&, const JavaArgs&) {
    return JavaResult::Value(MakeSimObject<SimIntent>());
  });
  // Defines a static field whose type follows from the value: int if it holds an int, String
  // otherwise, so other kinds of constant do not fit here. Each handler keeps its own copy of the
  // value, since this lambda is gone once DefineAndroid returns.
  auto constant = [this](const char* name, JavaValue value) {
    Define(kIntent, name, value.isInt() ? sig::kIntField : sig::kStringField,
           [value](const JavaObject&, const JavaArgs&) { return JavaResult::Value(value); });
  };
  constant("ACTION_VIEW", kActionView);
  constant("ACTION_SEND", kActionSend);
  constant("EXTRA_SUBJECT", kExtraSubject);
  constant("EXTRA_TEXT", kExtraText);
  constant("FLAG_ACTIVITY_NEW_TASK", kFlagNewTask);

  // The return type belongs to the lookup key, so a caller that declares one of these setters as
  // void gets NoSuchMethodError.
  const std::string stringToIntent = std::string("(Ljava/lang/String;)") + kIntentResult;
  Define(kIntent, "setAction", stringToIntent,
         IntentSetter([](SimIntent& i, const JavaArgs& a) { i.action = a[0].AsString(); }));
  Define(kIntent, "setPackage", stringToIntent,
         IntentSetter([](SimIntent& i, const JavaArgs& a) { i.package = a[0].AsString(); }));
  Define(kIntent, "setType", stringToIntent,
         IntentSetter([](SimIntent& i, const JavaArgs& a) { i.type = a[0].AsString(); }));
  Define(kIntent, "setData", std::string("(Landroid/net/Uri;)") + kIntentResult,
         IntentSetter([](SimIntent& i, const JavaArgs& a) {
           auto* uri = a[0].AsObject().As<SimUri>();
           // A null Uri clears the data instead of failing. A VIEW intent left that way is refused
           // later, by startActivity.
           i.data = uri ? uri->text : std::string();
         }));
  Define(kIntent, "putExtra", std::string("(Ljava/lang/String;Ljava/lang/String;)") + kIntentResult,
         IntentSetter(
             [](SimIntent& i, const JavaArgs& a) { i.extras[a[0].AsString()] = a[1].AsString(); }));
  Define(kIntent, "setFlags", std::string("(I)") + kIntentResult,
         IntentSetter([](SimIntent& i, const JavaArgs& a) { i.flags = a[0].AsInt(); }));
  Define(kIntent, "createChooser",
         std::string("(Landroid/content/Intent;Ljava/lang/CharSequence;)") + kIntentResult,
         [](const JavaObject&, const JavaArgs& a) -> JavaResult {
           const JavaObject target = a[0].AsObject();
           // Checked here because a chooser without a target would look like an ordinary intent to
           // startActivity.
           if (!target.As<SimIntent>())
             return JavaResult::Failure("java.lang.NullPointerException: createChooser");
           auto chooser = std::make_shared<SimIntent>();
           chooser->action = "android.intent.action.CHOOSER";
           chooser->chooserTitle = a[1].AsString();
           // Shares ownership, so the wrapped intent lives as long as its chooser.
           chooser->target = target.shared();
           return JavaResult::Value(JavaObject(chooser));
         });

  // --- Uri ---------------------------------------------------------------------------
  Define("android.net.Uri", "parse", "(Ljava/lang/String;)Landroid/net/Uri;",
         [](const JavaObject&, const JavaArgs& a) {
           // The text is kept as given and not parsed, so a malformed address is not rejected at
           // this point.
           return JavaResult::Value(MakeSimObject<SimUri>(a[0].AsString()));
         });
}

}  // namespace platform::java
