/*
 * Turns the passes of the program's loop into a stored race, and feeds a stored race back through
 * the same calls. The one Session holds the mode, the replay being filled or read, and how far
 * into it things are. The building of a race scene seeds the random generator and opens the race;
 * each later pass goes through BeginIteration, the frame hooks with Keys and Drive, and
 * EndIteration. Recording gathers a pass in current_ and appends it, up to FinishRecording;
 * playing reads the pass at playing_, then moves next_ on.
 */
#include "racing/replay/replay_session.h"

#include <ctime>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/java/message_channel.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "racing/replay/challenge_code.h"
#include "racing/replay/race_ghost.h"

namespace racing::replay {

// Tells the session where the frame begins and ends.
class SessionModule : public platform::EngineModule {
 public:
  // Gives back the actions noted once the frame number had moved on but the engine's phase was
  // still Idle (see PhaseNow).
  void OnFrameBegin() override {
    Session& s = Session::Get();
    if (s.playing()) s.Inject(Phase::FrameBegin);
  }
  // frameEnded_ is set in every mode: from here to the next BeginIteration, PhaseNow files the
  // actions of an open pass under After.
  void OnFrameEnd() override {
    Session& s = Session::Get();
    if (s.playing()) s.Inject(Phase::After);
    s.frameEnded_ = true;
  }
};

// Plays the choices recorded during a frame among the frame hooks. It lives
// from before the race scene, so it runs ahead of the race's own hooks.
class SessionInjector : public platform::Component {
 public:
  // Inject returns at once unless a recorded pass is being played, so this component may outlive
  // its replay.
  void OnFrame() override { Session::Get().Inject(Phase::InFrame); }
};

namespace {
SessionModule& Module() {
  static SessionModule m;
  return m;
}

}  // namespace

Session& Session::Get() {
  static Session s;
  return s;
}

void Session::Install() {
  installed_ = true;
  auto& engine = platform::Engine::Get();
  // Removed first, so that a repeated Install does not register the module twice.
  engine.RemoveModule(&Module());
  engine.AddModule(&Module());
  platform::SceneManager::building = [this](int index) { OnSceneBuilding(index); };
  platform::EventSystem::actionTaken = [this](platform::EventSystem::Action a,
                                              const std::string& name) {
    using A = platform::EventSystem::Action;
    // Whatever is not a press, release or click counts as Back.
    const ActionKind kind = a == A::Press     ? ActionKind::Press
                            : a == A::Release ? ActionKind::Release
                            : a == A::Click   ? ActionKind::Click
                                              : ActionKind::Back;
    NoteAction(kind, name);
  };
  platform::java::MessageChannel::delivered = [this](const platform::java::JavaMessage& m) {
    // Object, method and text in one name; a text of null is told apart from "".
    NoteAction(ActionKind::DeviceMessage, m.objectName + '\x1f' + m.methodName + '\x1f' +
                                              (m.text ? "1" + *m.text : std::string("0")));
  };
  inRace_ = false;
  iterationOpen_ = iterationRunning_ = false;
  divergedAt_ = -1;
  next_ = 0;
  current_ = {};
  lastDrive_ = {};
}

// Stop clears raceReport and ghostSource along with the hooks, so a caller sets those two after
// this call, not before. A seed given here serves each race recorded, except one for which
// StartChallenge has left its own.
void Session::Record(std::string variant, RaceHooks hooks, std::function<void(const Replay&)> done,
                     std::optional<std::uint64_t> seed, std::string challenge) {
  Stop();
  mode_ = Mode::Record;
  variant_ = std::move(variant);
  hooks_ = std::move(hooks);
  done_ = std::move(done);
  seed_ = seed;
  challenge_ = std::move(challenge);
  // A challenge asked for under an earlier recording must not claim the first race of this one.
  nextSeed_.reset();
  nextChallenge_.clear();
  Install();
}

// Nothing is played yet: OnSceneBuilding starts the race when a race scene is built, and the next
// BeginIteration starts its first pass.
void Session::Play(Replay replay, RaceHooks hooks) {
  Stop();
  mode_ = Mode::Play;
  replay_ = std::move(replay);
  hooks_ = std::move(hooks);
  Install();
  platform::GameObject* go = platform::GameObject::Create("ReplayPlayer");
  go->AddComponent<SessionInjector>();
  platform::KeepAlive(go);
}

// Record and Play begin with this, so it has to work from any mode. The mode is read before it
// becomes Off, because only Play has to give the live input and the device messages back.
void Session::Stop() {
  watching_ = false;
  lastRace_.reset();
  if (mode_ == Mode::Play) {
    platform::EventSystem::Get().liveInput = true;
    platform::java::MessageChannel::Get().replaying = false;
  }
  // EndReplay can leave the mode Off with the hooks still in place, so installed_, not the mode,
  // decides whether to take them back.
  if (installed_) {
    installed_ = false;
    platform::Engine::Get().RemoveModule(&Module());
    platform::SceneManager::building = nullptr;
    platform::EventSystem::actionTaken = nullptr;
    platform::java::MessageChannel::delivered = nullptr;
  }
  mode_ = Mode::Off;
  inRace_ = false;
  hooks_ = {};
  done_ = nullptr;
  raceReport = nullptr;
  ghostSource = nullptr;
}

int Session::Watch() {
  return lastRace_ ? Watch(*lastRace_) : -1;
}

// Goes to Play without Stop, so that hooks_, done_, seed_ and lastRace_ are still there when
// EndReplay returns to recording. Unsuitable races are refused before prepare touches the
// catalogue, and any negative answer from prepare, kMapLocked included, becomes -1 with the
// recording left as it was.
int Session::Watch(const Replay& race) {
  if (!recording() || !hooks_.prepare || race.variant != variant_ || race.iterations.empty())
    return -1;
  const int scene = hooks_.prepare(race.setup);
  if (scene < 0) return -1;
  mode_ = Mode::Play;
  watching_ = true;
  replay_ = race;
  // A race still being recorded is dropped, as replay_ has just been overwritten. inRace_ must be
  // false for OnSceneBuilding to take the next race scene as the replay's.
  inRace_ = iterationOpen_ = iterationRunning_ = false;
  divergedAt_ = -1;
  next_ = 0;
  // A second player would call Inject a second time in each frame and repeat the InFrame actions.
  if (!platform::FindObject("ReplayPlayer")) {
    platform::GameObject* go = platform::GameObject::Create("ReplayPlayer");
    go->AddComponent<SessionInjector>();
    platform::KeepAlive(go);
  }
  return scene;
}

void Session::EndReplay() {
  if (!playing()) return;
  platform::EventSystem::Get().liveInput = true;
  platform::java::MessageChannel::Get().replaying = false;
  // watching_ picks the mode to return to, so it is cleared only afterwards.
  mode_ = watching_ ? Mode::Record : Mode::Off;
  watching_ = false;
  inRace_ = iterationOpen_ = iterationRunning_ = false;
  if (hooks_.release) hooks_.release();
  // The loop's next frame measures from now, not from before the replay.
  platform::Engine::Get().ResetClock();
}

// Only readies the catalogue and leaves the seed and name for OnSceneBuilding, which spends them
// on the next race scene recorded. They are set after prepare has agreed, so a refused challenge
// does not mark the next race.
int Session::StartChallenge(std::uint64_t seed, int map, const std::string& mode,
                            const std::string& name) {
  if (!recording() || !hooks_.prepare) return -1;
  RaceSetup setup;
  setup.map = map;
  setup.mode = mode;
  setup.vehicle = -1;  // the player's own, at its levels
  const int scene = hooks_.prepare(setup);
  if (scene < 0) return scene == kMapLocked ? kMapLocked : -1;
  nextSeed_ = seed;
  nextChallenge_ = name;
  return scene;
}

std::string Session::RaceCode() const {
  // Outside a race replay_ may still hold an old one, so lastRace_ is used then.
  const Replay* r = (recording() && inRace_) || playing() ? &replay_
                    : lastRace_                           ? &*lastRace_
                                                          : nullptr;
  if (!r) return {};
  return EncodeChallenge(
      {r->variant, r->setup.map, r->setup.mode, static_cast<std::uint32_t>(r->seed)});
}

// Has to do its work before the scene is built, so that the choices made in building it draw from
// the seeded generator and see the right clock.
void Session::OnSceneBuilding(int buildIndex) {
  const bool race = hooks_.isRaceScene && hooks_.isRaceScene(buildIndex);
  if (playing()) {
    // The replay's race is its first race scene; whatever comes after it is
    // the watcher's own.
    if (inRace_ || !race || !replay_.iterations.size()) {
      // Counts every recorded pass as played, so NextIteration answers false and ended() true even
      // if this race left its scene early.
      if (inRace_) next_ = replay_.iterations.size();
      return;
    }
    platform::Random::generator().seed(replay_.seed);
    platform::EventSystem::Get().liveInput = false;
    platform::java::MessageChannel::Get().replaying = true;
    // Sums of floating-point times round differently from a different start, so the race begins at
    // the recorded clock and not at this run's.
    const StartClock& c = replay_.clock;
    platform::Engine::Get().RestoreClock(
        {c.time, c.unscaledTime, c.realtime, c.fixedAccumulator, c.timeScale, c.frame});
    if (auto* services = platform::java::Simulator()) {
      services->SetNow(c.services);
      // A policy name that does not parse leaves the simulator on the policy it has.
      if (auto policy = platform::java::ParseServicesPolicy(replay_.services))
        services->SetPolicy(*policy);
    }
    inRace_ = true;
    next_ = 0;
    // A camera key already down as the race begins is no press.
    watcherCameraHeld_ = true;
    return;
  }
  if (!recording()) return;
  // A race left before its results is not kept.
  inRace_ = false;
  if (!race) return;
  // 32 bits, so that every race can be handed on as a challenge code.
  const std::uint64_t seed = nextSeed_ ? *nextSeed_
                             : seed_   ? *seed_
                                       : platform::Random::generator()() & 0xFFFFFFFFu;
  // Needed even for a seed just drawn here: the draw moved the generator on, while playing starts
  // from a fresh seeding.
  platform::Random::generator().seed(seed);
  replay_ = {};
  replay_.variant = variant_;
  replay_.seed = seed;
  // nextSeed_ tells which name applies, so it is reset only after this.
  replay_.challenge = nextSeed_ ? nextChallenge_ : challenge_;
  nextSeed_.reset();
  // ghostSource is handed replay_ further down, so the set-up has to be in it by then.
  if (hooks_.describe) replay_.setup = hooks_.describe(buildIndex);
  const auto c = platform::Engine::Get().SaveClock();
  replay_.clock = {c.time, c.unscaledTime, c.realtime, c.fixedAccumulator, c.timeScale, c.frame};
  if (const auto* services = platform::java::Simulator()) {
    replay_.clock.services = services->now();
    replay_.services = platform::java::ServicesPolicyName(services->policy());
  }
  replay_.recordedAt = static_cast<std::int64_t>(std::time(nullptr));
  current_ = {};
  // The pass under way began outside the race. With this false EndIteration leaves it out, and
  // actions in the rest of it go to the first recorded pass as Before.
  iterationOpen_ = false;
  inRace_ = true;
  // The best run of this map and mode rides along, if the player wants it.
  if (ghostSource && GhostEnabled())
    if (std::optional<Replay> best = ghostSource(replay_); best && !best->ghost.empty()) {
      platform::GameObject* go = platform::GameObject::Create("ReplayGhostRunner");
      auto* ghost = go->AddComponent<RaceGhost>();
      ghost->samples = std::move(best->ghost);
      ghost->vehicle = hooks_.vehicle;
      ghost->raceStartTime = replay_.clock.time;
    }
}

void Session::SampleGhost() {
  platform::GameObject* car = hooks_.vehicle ? hooks_.vehicle() : nullptr;
  if (!car) return;
  const float t = static_cast<float>(platform::Time::time() - replay_.clock.time);
  // The small slack lets a frame that falls a rounding error short still count. Were the interval
  // 0.1 and the last sample at 2.0, a frame at 2.09995 would be taken and one at 2.09 not.
  if (!replay_.ghost.empty() && t < replay_.ghost.back().time + kGhostSampleSeconds - 1e-4f) return;
  const platform::Vec3 p = car->transform().position();
  const platform::Quat q = car->transform().rotation();
  replay_.ghost.push_back({t, {p.x, p.y, p.z}, {q.w, q.x, q.y, q.z}});
}

// Tells where in the pass an action falls, so that Inject can repeat it there. Between passes, or
// while the frame number is still the one BeginIteration noted, that is Before.
Phase Session::PhaseNow() const {
  const auto& engine = platform::Engine::Get();
  if (!iterationOpen_ || engine.frameNumber() == frameAtBegin_) return Phase::Before;
  // Asked before the engine's phase, which alone cannot tell an idle moment after the frame from
  // one before it.
  if (frameEnded_) return Phase::After;
  return engine.phase() == platform::Engine::Phase::Idle ? Phase::FrameBegin : Phase::InFrame;
}

// An action between two passes lands in current_, already emptied by EndIteration, and so belongs
// to the next pass. Actions that Inject repeats are not noted again, as the mode is then Play.
void Session::NoteAction(ActionKind kind, const std::string& name) {
  if (!recording() || !inRace_) return;
  current_.actions.push_back({PhaseNow(), kind, kind == ActionKind::Back ? std::string() : name});
}

void Session::NoteFocusPause() {
  NoteAction(ActionKind::FocusPause, std::string());
}

// Only a change from up to down turns the view. With the key down as the race begins, held,
// released, held turns it once, at the last.
void Session::WatcherCamera(bool held) {
  const bool press = held && !watcherCameraHeld_;
  watcherCameraHeld_ = held;
  if (press && replayRunning() && hooks_.switchView) hooks_.switchView();
}

void Session::Inject(Phase phase) {
  // injecting_ turns away a call made from within an action, which would start the list again.
  if (!playing() || !iterationRunning_ || injecting_) return;
  injecting_ = true;
  // A copy: a press may load a scene or end the replay under the loop.
  const std::vector<Action> actions = replay_.iterations[playing_].actions;
  auto& events = platform::EventSystem::Get();
  for (const Action& a : actions) {
    if (a.phase != phase) continue;
    switch (a.kind) {
      case ActionKind::Press:
        events.PressByName(a.name);
        break;
      case ActionKind::Release:
        events.ReleaseByName(a.name);
        break;
      case ActionKind::Click:
        events.ClickByName(a.name);
        break;
      case ActionKind::Back:
        events.Back();
        break;
      case ActionKind::FocusPause:
        if (focusPause) focusPause();
        break;
      case ActionKind::DeviceMessage: {
        // Takes apart the name built in Install. With | for the separator, "Shop|OnPaid|1ok" gives
        // a1 = 4 and a2 = 11: object "Shop", method "OnPaid", and the 1 at position 12 says that
        // the text "ok" follows. A 0 there leaves the text unset. Later separators belong to the
        // text.
        const auto a1 = a.name.find('\x1f');
        const auto a2 = a1 == std::string::npos ? a1 : a.name.find('\x1f', a1 + 1);
        if (a2 == std::string::npos || a2 + 1 >= a.name.size()) break;
        platform::java::JavaMessage m;
        m.objectName = a.name.substr(0, a1);
        m.methodName = a.name.substr(a1 + 1, a2 - a1 - 1);
        if (a.name[a2 + 1] == '1') m.text = a.name.substr(a2 + 2);
        platform::java::MessageChannel::Get().Deliver(m);
        break;
      }
    }
  }
  injecting_ = false;
}

void Session::BeginIteration() {
  frameAtBegin_ = platform::Engine::Get().frameNumber();
  frameEnded_ = false;
  if (recording() && inRace_) {
    iterationOpen_ = true;
    keysNoted_ = false;
    // A pass in which the race does not read its keys keeps those of the pass before.
    if (!replay_.iterations.empty()) current_.keys = replay_.iterations.back().keys;
  }
  if (playing() && inRace_ && next_ < replay_.iterations.size()) {
    // Kept apart from next_, which a scene built during the pass may push to the end; Keys, Drive
    // and Inject still need a valid index.
    playing_ = next_;
    driveIndex_ = 0;
    iterationRunning_ = true;
    Inject(Phase::Before);
  }
}

// Looks at the coming pass without moving on, so asking twice gives the same times; EndIteration
// advances next_. On false the outputs are left untouched.
bool Session::NextIteration(double* frameSeconds, double* elapsedSeconds, bool* gameFrame) const {
  if (!playing() || !inRace_ || next_ >= replay_.iterations.size()) return false;
  const Iteration& it = replay_.iterations[next_];
  *frameSeconds = it.frameSeconds;
  *elapsedSeconds = it.elapsedSeconds;
  if (gameFrame) *gameFrame = it.gameFrame;
  return true;
}

void Session::EndIteration(double elapsedSeconds, bool gameFrame) {
  if (playing() && iterationRunning_) {
    iterationRunning_ = false;
    const Iteration& it = replay_.iterations[playing_];
    // The scaled time must match exactly, with no tolerance. Only the first mismatch is noted, and
    // the replay plays on.
    const bool same = it.gameFrame == gameFrame &&
                      (!gameFrame || it.scaledSeconds == platform::Time::deltaTime());
    if (!same && divergedAt_ < 0) {
      divergedAt_ = static_cast<long>(playing_);
      platform::LogWarning("replay: the race went its own way at iteration " +
                           std::to_string(playing_));
    }
    // This can step past the end when a new scene has already set next_ to the size, so tests on
    // it use >= and not ==.
    ++next_;
    return;
  }
  if (!recording() || !inRace_) return;
  if (!iterationOpen_) return;  // the frame that built the race scene
  iterationOpen_ = false;
  current_.gameFrame = gameFrame;
  current_.elapsedSeconds = elapsedSeconds;
  current_.frameSeconds = gameFrame ? platform::Engine::Get().lastFrameSeconds() : 0;
  current_.scaledSeconds = gameFrame ? platform::Time::deltaTime() : 0;
  const std::uint8_t keys = current_.keys;
  replay_.iterations.push_back(std::move(current_));
  SampleGhost();
  current_ = {};
  current_.keys = keys;
  // Comes before the finish test, so a race that reaches the limit goes neither to done_ nor to
  // lastRace_.
  if (replay_.iterations.size() >= kMaxIterations) {
    platform::LogWarning("replay: the race is longer than a replay holds; it is not recorded");
    inRace_ = false;
    return;
  }
  // A race ends at its results, or where the player leaves it (the pause
  // screen's quit or restart, the only end of a race with no crashes).
  if ((hooks_.finished && hooks_.finished()) || platform::SceneManager::switchPending())
    FinishRecording();
}

// lastRace_ is filled before done_ runs, so the callback can already ask for it. inRace_ goes
// false first, which keeps the passes after the results out of the replay.
void Session::FinishRecording() {
  inRace_ = false;
  replay_.score = hooks_.score ? hooks_.score() : 0;
  if (hooks_.lateFlags) replay_.setup.flags |= hooks_.lateFlags();
  replay_.distance = hooks_.distance ? hooks_.distance() : 0;
  lastReport_ = raceReport ? raceReport() : nlohmann::json();
  lastRace_ = replay_;
  if (done_) done_(replay_);
}

// Recording notes the first call of a pass and returns the live keys to each one. Playing gives
// every call in a pass the same recorded keys.
std::uint8_t Session::Keys(std::uint8_t live) {
  // Only the held keys come back, and the presses the race answers itself:
  // what a key press did on the screens (the bike's pause and camera) comes
  // back as the click it made.
  constexpr std::uint8_t kHeld = kGas | kBrake | kNitro | kLeft | kRight;
  if (playing())
    return iterationRunning_ ? replay_.iterations[playing_].keys & (kHeld | hooks_.playedPresses)
                             : 0;
  if (recording() && inRace_ && iterationOpen_ && !keysNoted_) {
    keysNoted_ = true;
    current_.keys = live;
  }
  return live;
}

// A pass may read these several times, so recording appends a sample for each read and playing
// hands them out in that order.
void Session::Drive(float (&values)[kDriveChannels]) {
  if (recording() && inRace_ && iterationOpen_) {
    DriveSample d;
    for (int c = 0; c < kDriveChannels; ++c) d.values[c] = values[c];
    current_.drive.push_back(d);
    return;
  }
  if (!playing() || !iterationRunning_) return;
  const std::vector<DriveSample>& drive = replay_.iterations[playing_].drive;
  // Nothing was read in this pass when it was recorded: the caller's values stand, and the pass is
  // marked as the point of divergence without a log line.
  if (drive.empty()) {
    if (divergedAt_ < 0) divergedAt_ = static_cast<long>(playing_);
    return;
  }
  // Reads beyond the recorded ones repeat the last sample: with two recorded, three reads take
  // samples 0, 1 and 1.
  const DriveSample& d = drive[std::min(driveIndex_, drive.size() - 1)];
  ++driveIndex_;
  for (int c = 0; c < kDriveChannels; ++c) values[c] = d.values[c];
}

}  // namespace racing::replay
