#pragma once
// The device-services simulator: stands in for the Android SDK, the store, the
// game service, the consent library and the Android framework on the desktop,
// behind the same JavaBridge as the JNI implementation.
//
// It answers every call the game makes the way the SDK would, with a policy:
//   grant   purchases complete, interstitials open, rewarded videos pay out
//   cancel  purchases are cancelled and rewarded videos closed early
//   nofill  no interstitial or rewarded video is available
//   slow    interstitials never answer (the game's time-out releases them);
//           purchases, rewards and the consent answer take several seconds
// Answers come back as messages through the MessageChannel, after delays in
// loop time. Adverts, store dialogs and other screens of the device "cover"
// the game: the application is paused while one shows (no game frame runs)
// and resumed after it, so that the game's resume rules run as on a device.
//
// The simulator checks every method descriptor: a call that would not find
// its Java method on a device fails here too, with NoSuchMethodError.
//
// Main loop contract: once per loop iteration, run Engine::Frame() unless
// covering(), then call Update(elapsed seconds of that iteration; the virtual
// frame length under the virtual clock). LoopStep() does exactly that.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/java/java_bridge.h"

namespace platform::java {

enum class ServicesPolicy { Grant, Cancel, NoFill, Slow };

// "grant", "cancel", "nofill", "slow".
std::optional<ServicesPolicy> ParseServicesPolicy(std::string_view text);
const char* ServicesPolicyName(ServicesPolicy policy);

// The SDK the simulator plays: the Java classes and members the game calls,
// and the messages it answers the game with. The services layer hands it
// over with the options, so that the engine names neither an SDK nor the
// game; a class left unnamed is missing, as on a device without it, and its
// calls fail with NoSuchMethodError.
struct SimulatedSdk {
  struct Store {  // each static, taking the product id
    std::string className;
    std::string buy;        // a consumable
    std::string buyToKeep;  // an item that stays owned
    std::string subscribe;
  } store;
  struct Adverts {  // static; the queries return a boolean
    std::string className;
    std::string interstitial;      // with the SDK's own promotion
    std::string interstitialOnly;  // without it
    std::string rewardedVideo;
    std::string hasRewardedVideo, hasInterstitial;
    std::string showBanner, hideBanner;
    std::string moreGames, exitOffer, consentDialog;  // the SDK's own screens
  } ads;
  struct GameService {
    std::string className;
    std::string submitScore;  // board id, score
    std::string unlockAchievement;
    std::string leaderboard, achievements;  // their screens
  } gameService;
  struct LegalPages {  // static string fields
    std::string className;
    std::string privacyPolicyUrl, termsOfUseUrl;
  } legalPages;
  struct Consent {  // an object the game makes
    std::string className;
    std::string inArea, updated;  // boolean fields
    std::string check, setNonPersonalised, setPersonalised;
  } consent;
  struct Messages {          // methods of the receiver object, each with one text
    std::string adverts;     // an advert's news: one of the three words below
    std::string purchased;   // a purchase completed: the product id
    std::string ownedAgain;  // a product that stays owned was bought again
    std::string interstitialOpened, noInterstitial, rewardEarned;
  } messages;
};

struct SimulatorOptions {
  ServicesPolicy policy = ServicesPolicy::Grant;
  // What the consent library finds out about the device's location.
  bool inConsentArea = false;
  SimulatedSdk sdk;
  // The object that receives the SDK's messages.
  std::string receiverObject;
  // The running application's package id, read when the game asks.
  std::function<std::string()> packageName;
  // Applications reported as installed (the store application by default).
  std::set<std::string> installedPackages = {"com.android.vending"};
  std::string privacyPolicyUrl;
  std::string termsOfUseUrl;
  // Draw the covering screens and the banner (off for silent headless runs).
  bool drawOverlays = true;
};

// One call the game made, for tests and the log: "com.example.Store.payItem"
// with its arguments as text (objects as "<object>", null as "null").
struct SimulatedCall {
  std::string className;
  std::string member;
  std::vector<std::string> args;
  std::string Describe() const;
};

class DeviceSimulator : public JavaBridge {
 public:
  explicit DeviceSimulator(SimulatorOptions options);
  ~DeviceSimulator() override;

  JavaResult CallStatic(const std::string& className, const std::string& method,
                        const std::string& signature, const JavaArgs& args) override;
  JavaResult CallInstance(const JavaObject& target, const std::string& method,
                          const std::string& signature, const JavaArgs& args) override;
  JavaResult GetStaticField(const std::string& className, const std::string& field,
                            const std::string& type) override;
  JavaResult NewObject(const std::string& className, const std::string& signature,
                       const JavaArgs& args) override;

  // --- Loop ---------------------------------------------------------------------
  // A device screen (advert, store dialog, ...) covers the game.
  bool covering() const { return cover_.has_value(); }
  // What covers the game, for the overlay and tests ("" when nothing).
  std::string coverTitle() const { return cover_ ? cover_->title : std::string(); }
  void Update(double seconds);
  // One loop iteration as the desktop program runs it, at the engine's
  // virtual frame length.
  void LoopStep();
  void RunLoopSeconds(double seconds);

  // --- Inspection and control (tests, the headless program) --------------------
  const std::vector<SimulatedCall>& calls() const { return calls_; }
  // Calls of one class member, in order.
  std::vector<SimulatedCall> CallsOf(const std::string& className, const std::string& member) const;
  void ClearCalls() { calls_.clear(); }
  // The next call of className.member throws a Java exception with this text.
  void FailNext(const std::string& className, const std::string& member, std::string text);
  void SetInstalled(const std::string& package, bool installed);
  void SetPolicy(ServicesPolicy policy) { options_.policy = policy; }
  ServicesPolicy policy() const { return options_.policy; }
  bool bannerShown() const { return bannerShown_; }
  double now() const { return now_; }
  // A replay's race starts the device's clock where the recorded race found it.
  void SetNow(double seconds) { now_ = seconds; }
  SimulatorOptions& options() { return options_; }

  // --- Used by the simulated classes ------------------------------------------------
  // Runs `step` once `delay` seconds of loop time have passed, never within
  // the Update that scheduled it (so a frame runs in between).
  void After(double delay, std::function<void()> step);
  // Covers the game for `seconds`, then runs `done` (may be null) and resumes.
  void Cover(std::string title, std::string detail, double seconds, std::function<void()> done);
  // A short note on screen that does not cover the game.
  void Toast(std::string text, double seconds = 1.5);
  void SendToGame(const std::string& method, std::optional<std::string> text);
  void SetBanner(bool shown) { bannerShown_ = shown; }

  struct ConsentState {
    bool checking = false;
    bool updated = false;
    bool inArea = false;
    std::optional<bool> nonPersonalised;  // the last status the game set
  };
  ConsentState& consent() { return consent_; }
  // Purchases of non-consumed items and subscriptions stay owned.
  std::set<std::string>& owned() { return owned_; }

  using Handler = std::function<JavaResult(const JavaObject& self, const JavaArgs& args)>;
  // Registers a class member: a static or instance method (name and
  // descriptor), a static field (name and type), or a constructor ("<init>").
  void Define(const std::string& className, const std::string& member,
              const std::string& descriptor, Handler handler);

 private:
  struct Screen {
    std::string title;
    std::string detail;
    double until = 0;
    std::function<void()> done;
    double shownAt = 0;  // for the overlay's countdown bar
  };
  struct Step {
    double at;
    std::uint64_t order;   // steps due together run in the order made
    std::uint64_t madeIn;  // the Update count when it was made
    std::function<void()> run;
  };
  struct Note {
    std::string text;
    double until;
  };

  JavaResult Invoke(const std::string& className, const std::string& member,
                    const std::string& descriptor, const JavaObject& self, const JavaArgs& args);
  void BeginCover(Screen screen);
  void EndCover();
  void DefineSdk();
  void DefineAndroid();
  void InstallOverlay();

  SimulatorOptions options_;
  std::map<std::string, Handler> members_;
  std::map<std::string, std::string> failNext_;
  std::vector<SimulatedCall> calls_;
  std::vector<Step> steps_;
  std::vector<Screen> waiting_;  // screens queued behind the one showing
  std::optional<Screen> cover_;
  std::vector<Note> notes_;
  ConsentState consent_;
  std::set<std::string> owned_;
  double now_ = 0;
  std::uint64_t stepOrder_ = 0;
  std::uint64_t updateCount_ = 0;
  bool bannerShown_ = false;
  int overlayId_ = -1;

  friend struct SimOverlayPainter;
};

// Where the overlay puts the covering screen's card and the banner on a
// screen of width x height pixels, as (x, y, w, h); every text of either
// stays inside it.
struct SimOverlayLayout {
  Vec4 card;
  Vec4 banner;
};
SimOverlayLayout LayOutSimOverlay(int width, int height);

// Installs a simulator as the process's Java bridge and returns it (owned by
// the bridge); Simulator() is the installed one, or null.
DeviceSimulator* InstallSimulator(SimulatorOptions options);
DeviceSimulator* Simulator();

}  // namespace platform::java
