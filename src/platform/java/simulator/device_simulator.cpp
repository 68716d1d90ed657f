/*
 * Answers Java calls from a table of handlers and plays their later effects on a clock of its own.
 * The bridge calls meet in Invoke, which picks the handler by class, member and descriptor.
 * Handlers put off their effects with After, and Update moves the clock, closes the covering
 * screen and runs the steps that are due. While a screen covers the game LoopStep runs no engine
 * frame, so Update must still be called for the game to resume.
 */
#include "platform/java/simulator/device_simulator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/java/descriptor.h"
#include "platform/java/message_channel.h"
#include "platform/java/simulator/sim_objects.h"
#include "platform/log/log.h"
#include "platform/render/ui_draw_list.h"

namespace platform::java {

namespace {
DeviceSimulator*& InstalledSimulator() {
  static DeviceSimulator* sim = nullptr;
  return sim;
}

std::string ArgText(const JavaValue& v) {
  if (v.isNull()) return "null";
  if (v.isBool()) return v.AsBool() ? "true" : "false";
  if (v.isInt()) return std::to_string(v.AsInt());
  if (v.isString()) return v.AsString();
  return "<object>";
}

}  // namespace

// Matches exactly, case included: "Grant" gives nullopt.
std::optional<ServicesPolicy> ParseServicesPolicy(std::string_view text) {
  if (text == "grant") return ServicesPolicy::Grant;
  if (text == "cancel") return ServicesPolicy::Cancel;
  if (text == "nofill") return ServicesPolicy::NoFill;
  if (text == "slow") return ServicesPolicy::Slow;
  return std::nullopt;
}

const char* ServicesPolicyName(ServicesPolicy policy) {
  switch (policy) {
    case ServicesPolicy::Grant:
      return "grant";
    case ServicesPolicy::Cancel:
      return "cancel";
    case ServicesPolicy::NoFill:
      return "nofill";
    case ServicesPolicy::Slow:
      return "slow";
  }
  return "grant";
}

std::string SimulatedCall::Describe() const {
  std::string s = className + "." + member + "(";
  for (std::size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
  return s + ")";
}

DeviceSimulator::DeviceSimulator(SimulatorOptions options) : options_(std::move(options)) {
  DefineSdk();
  DefineAndroid();
  if (options_.drawOverlays) InstallOverlay();
}

DeviceSimulator::~DeviceSimulator() {
  // Clears the pointer only if it still names this simulator, so destroying an old one does not
  // hide a newer one.
  if (InstalledSimulator() == this) InstalledSimulator() = nullptr;
  // The overlay's callback holds this pointer, so it must go before the object does. An id of -1
  // means none was installed.
  if (overlayId_ >= 0) RemoveOverlay(overlayId_);
}

void DeviceSimulator::Define(const std::string& className, const std::string& member,
                             const std::string& descriptor, Handler handler) {
  // The descriptor is part of the key, as in "android.net.Uri.parse
  // (Ljava/lang/String;)Landroid/net/Uri;". Overloads therefore live side by side, while defining
  // the same key again replaces the handler.
  members_[className + "." + member + " " + descriptor] = std::move(handler);
}

JavaResult DeviceSimulator::Invoke(const std::string& className, const std::string& member,
                                   const std::string& descriptor, const JavaObject& self,
                                   const JavaArgs& args) {
  SimulatedCall call{className, member, {}};
  for (const auto& a : args) call.args.push_back(ArgText(a));
  // Recorded before any check, so calls that fail below also appear in calls() and CallsOf().
  calls_.push_back(call);

  const std::string key = className + "." + member;
  // The planned failure is keyed without a descriptor, so it hits whichever overload is called
  // next, even an undefined one. It is used up by that one call.
  if (auto it = failNext_.find(key); it != failNext_.end()) {
    std::string text = std::move(it->second);
    failNext_.erase(it);
    return JavaResult::Failure(std::move(text));
  }
  const auto found = members_.find(key + " " + descriptor);
  if (found == members_.end()) {
    return JavaResult::Failure("java.lang.NoSuchMethodError: " + key + " " + descriptor);
  }
  // Only method and constructor descriptors start with a parenthesis; a field's type has no
  // arguments to check. The check comes before the handler because handlers index their arguments
  // directly.
  if (descriptor.starts_with("(")) {
    if (auto bad = CheckArguments(descriptor, args))
      return JavaResult::Failure("java.lang.IllegalArgumentException: " + key + ": " + *bad);
  }
  return found->second(self, args);
}

JavaResult DeviceSimulator::CallStatic(const std::string& className, const std::string& method,
                                       const std::string& signature, const JavaArgs& args) {
  return Invoke(className, method, signature, JavaObject(), args);
}

JavaResult DeviceSimulator::CallInstance(const JavaObject& target, const std::string& method,
                                         const std::string& signature, const JavaArgs& args) {
  auto* self = target.As<SimObject>();
  // A target that is null or not a SimObject has no class name to look up, so the call ends here
  // and is not recorded.
  if (!self) return JavaResult::Failure("java.lang.NullPointerException: " + method);
  return Invoke(self->className, method, signature, target, args);
}

JavaResult DeviceSimulator::GetStaticField(const std::string& className, const std::string& field,
                                           const std::string& type) {
  return Invoke(className, field, type, JavaObject(), {});
}

JavaResult DeviceSimulator::NewObject(const std::string& className, const std::string& signature,
                                      const JavaArgs& args) {
  return Invoke(className, "<init>", signature, JavaObject(), args);
}

std::vector<SimulatedCall> DeviceSimulator::CallsOf(const std::string& className,
                                                    const std::string& member) const {
  std::vector<SimulatedCall> out;
  for (const auto& c : calls_)
    if (c.className == className && c.member == member) out.push_back(c);
  return out;
}

void DeviceSimulator::FailNext(const std::string& className, const std::string& member,
                               std::string text) {
  // One failure is kept per member: a second call before the first is used replaces its text.
  failNext_[className + "." + member] = std::move(text);
}

void DeviceSimulator::SetInstalled(const std::string& package, bool installed) {
  if (installed)
    options_.installedPackages.insert(package);
  else
    options_.installedPackages.erase(package);
}

// --- Time line ------------------------------------------------------------------------

void DeviceSimulator::After(double delay, std::function<void()> step) {
  // Stamps the step with the current Update count. A step made during Update 5, even with no
  // delay, carries 5 and first becomes eligible in Update 6.
  steps_.push_back({now_ + std::max(0.0, delay), stepOrder_++, updateCount_, std::move(step)});
}

void DeviceSimulator::Update(double seconds) {
  // Counted before anything runs, so that steps made earlier have a smaller madeIn and those made
  // from here on have an equal one.
  ++updateCount_;
  now_ += std::max(0.0, seconds);
  std::erase_if(notes_, [&](const Note& n) { return n.until <= now_; });

  // The screen closes before the steps run, so a due step that calls Cover finds the place free
  // unless another screen was waiting.
  if (cover_ && cover_->until <= now_) EndCover();

  // Steps due now, in the order made. A step made during this Update waits for
  // the next one, so that a game frame runs in between (a message posted by
  // one step is delivered before the next step covers the game).
  std::vector<Step> due;
  for (auto it = steps_.begin(); it != steps_.end();) {
    if (it->at <= now_ && it->madeIn < updateCount_) {
      // Due steps are moved out before any of them runs, because a step may call After, and
      // growing steps_ would invalidate the iterator.
      due.push_back(std::move(*it));
      it = steps_.erase(it);
    } else {
      ++it;
    }
  }
  // Sorts by creation, not by due time. If A is made with a delay of 0.3 and then B with 0.1, one
  // Update of 0.5 seconds runs A first.
  std::sort(due.begin(), due.end(), [](const Step& a, const Step& b) { return a.order < b.order; });
  for (auto& s : due) s.run();
}

void DeviceSimulator::LoopStep() {
  Engine& engine = Engine::Get();
  if (!covering()) engine.Frame();
  Update(engine.virtualFrameSeconds());
}

void DeviceSimulator::RunLoopSeconds(double seconds) {
  const double frame = Engine::Get().virtualFrameSeconds();
  // Rounds to the nearest whole frame: a quotient of 5.9999 gives 6 steps, where plain truncation
  // would lose one.
  const int steps = static_cast<int>(seconds / frame + 0.5);
  for (int i = 0; i < steps; ++i) LoopStep();
}

// --- Covering screens ------------------------------------------------------------------

void DeviceSimulator::Cover(std::string title, std::string detail, double seconds,
                            std::function<void()> done) {
  // Until the screen is shown, its until field holds a length in seconds, not a point in time.
  // BeginCover or EndCover converts it.
  Screen screen{std::move(title), std::move(detail), seconds, std::move(done)};
  if (cover_) {
    // One device screen at a time; the next shows when this one closes.
    waiting_.push_back(std::move(screen));
    return;
  }
  BeginCover(std::move(screen));
}

void DeviceSimulator::BeginCover(Screen screen) {
  screen.shownAt = now_;
  // Turns the length into a closing time: 1.5 seconds shown at 10.0 gives 11.5.
  screen.until = now_ + screen.until;
  LogInfo("[device] " + screen.title + (screen.detail.empty() ? "" : ": " + screen.detail));
  cover_ = std::move(screen);
  Engine::Get().SetAppPaused(true);
}

void DeviceSimulator::EndCover() {
  Screen closed = std::move(*cover_);
  cover_.reset();
  if (closed.done) closed.done();
  if (!waiting_.empty()) {
    // Straight from one device screen to the next: the game stays paused.
    Screen next = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    // The waiting screen's time starts now, not when it was queued, so it shows for its full
    // length.
    next.shownAt = now_;
    next.until = now_ + next.until;
    LogInfo("[device] " + next.title);
    cover_ = std::move(next);
    return;
  }
  Engine::Get().SetAppPaused(false);
  // The covered span is not game time: the next frame starts from now.
  Engine::Get().ResetClock();
}

void DeviceSimulator::Toast(std::string text, double seconds) {
  LogInfo("[device] " + text);
  notes_.push_back({std::move(text), now_ + seconds});
}

void DeviceSimulator::SendToGame(const std::string& method, std::optional<std::string> text) {
  // Only queues the message. Under LoopStep, one sent while a screen covers the game is delivered
  // after frames run again.
  MessageChannel::Get().Post({options_.receiverObject, method, std::move(text)});
}

// --- Installation ------------------------------------------------------------------------

DeviceSimulator* InstallSimulator(SimulatorOptions options) {
  auto sim = std::make_unique<DeviceSimulator>(std::move(options));
  DeviceSimulator* raw = sim.get();
  Java::Install(std::move(sim));
  // Set after Install, so that if the previous simulator is destroyed there, its destructor cannot
  // clear the new pointer.
  InstalledSimulator() = raw;
  return raw;
}

DeviceSimulator* Simulator() {
  return InstalledSimulator();
}

}  // namespace platform::java
