/*
 * Turns the replay and challenge flags into a plan, sets the session to play or record races, and
 * reads the keys of someone watching a replay. PlanReplays comes first, as it may change the
 * variant whose hooks StartReplays then uses; StopReplays ends both the controls and the session.
 * The optional ints differ: a value from PlanReplays is an exit code, one from StartReplays is a
 * scene. The recording callback and the report sections meet in LastRecorded, while WatchPasses
 * and the drawn strip share W.
 */
#include "program/replay_run.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/input/input.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"
#include "program/report.h"
#include "racing/replay/race_ghost.h"
#include "racing/replay/replay_session.h"
#include "racing/replay/replay_store.h"

namespace program {

namespace {
using racing::replay::kMaxIterations;
using racing::replay::Session;

// The latest finished race, filled by the recording callback and read by the "replay" section. A
// new race overwrites the sizes and the path, but kept adds up, whether or not the store gave an
// error.
struct Recorded {
  std::string path;
  std::size_t iterations = 0;
  std::size_t bytes = 0;
  std::string error;
  int kept = 0;
};
Recorded& LastRecorded() {
  static Recorded r;
  return r;
}

// Gives back the exit code so that a caller can print the reason and return in one statement.
int Refuse(const std::string& flag, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", flag.c_str(), why.c_str());
  return 2;
}

bool HasVariant(std::span<const racing::Variant> variants, const std::string& name) {
  for (const auto& v : variants)
    if (v.name == name) return true;
  return false;
}

// The variant a replay or challenge names takes over from the default one;
// one asked for by --variant must be the same.
std::optional<int> SettleVariant(Options& o, std::span<const racing::Variant> variants,
                                 const std::string& flag, const std::string& named) {
  // Checked before o.variant is touched, so an unknown name is not left in the options.
  if (!HasVariant(variants, named))
    return Refuse(flag, "it is for a game (" + named + ") this program does not have");
  // Without --variant, o.variant is just the default and gives way. With --variant a and a replay
  // of b the run is refused; with the replay alone o.variant becomes b.
  if (o.variantGiven && o.variant != named)
    return Refuse(flag, "it is for the " + named + " variant, not the " + o.variant);
  o.variant = named;
  return std::nullopt;
}
}  // namespace

std::optional<int> PlanReplays(Options& o, std::span<const racing::Variant> variants,
                               ReplayPlan* plan) {
  // Counts the flags in use: --replay with --daily makes 2, refused before a file is read or a
  // code decoded.
  const int asked = (o.replay.empty() ? 0 : 1) + (o.challenge.empty() ? 0 : 1) + (o.daily ? 1 : 0);
  if (asked > 1) return Refuse("--replay, --challenge, --daily", "one of them at a time");
  if (!o.replay.empty()) {
    racing::replay::Replay r;
    std::string error;
    if (!racing::replay::ReadReplayFile(o.replay, &r, &error)) return Refuse("--replay", error);
    // A value here, whatever its number, means refused. This must stay ahead of the move below,
    // which empties r.
    if (auto rc = SettleVariant(o, variants, "--replay", r.variant)) return rc;
    plan->replay = std::move(r);
  }
  if (!o.challenge.empty()) {
    std::string error;
    auto c = racing::replay::DecodeChallenge(o.challenge, &error);
    if (!c) return Refuse("--challenge", error);
    if (auto rc = SettleVariant(o, variants, "--challenge", c->variant)) return rc;
    plan->challenge = c;
    // Encoded again from the decoded challenge, so the plan holds the encoder's spelling rather
    // than the text typed.
    plan->challengeName = racing::replay::EncodeChallenge(*c);
  }
  if (o.daily) {
    // The day is read once, so the challenge and its name agree even if midnight passes between
    // the two calls. The variant is o.variant as it stands, since a day names none.
    const std::int64_t day = racing::replay::Today();
    plan->challenge =
        racing::replay::DailyChallenge(o.variant, day, racing::replay::kDailyMapCount);
    plan->challengeName = racing::replay::DailyName(day);
  }
  return std::nullopt;
}

// No scene can mean two things: with *exitCode 0 the run goes on to its usual first scene,
// otherwise it must end with that code. Callers have to look at both.
std::optional<int> StartReplays(const racing::Variant& variant, const ReplayPlan& plan,
                                const std::string& dataFolder, int* exitCode) {
  *exitCode = 0;
  // A variant without hooks records nothing and gets no "replay" or "ghost" section.
  if (!variant.replayHooks) return std::nullopt;
  racing::replay::RaceHooks hooks = variant.replayHooks();
  Session& session = Session::Get();
  if (plan.replay) {
    const racing::replay::Replay& r = *plan.replay;
    // A missing prepare hook counts as a refusal, like a negative scene from the hook itself.
    const int scene = hooks.prepare ? hooks.prepare(r.setup) : -1;
    if (scene < 0) {
      *exitCode = Refuse("--replay", "its race (map " + std::to_string(r.setup.map) + ", mode " +
                                         r.setup.mode + ") is not one this game has");
      return std::nullopt;
    }
    // Playback returns before the recording set-up below, so a watched replay is not stored again
    // and gets no ghost source.
    session.Play(r, hooks);
    AddReportSection("replay", [] {
      const Session& s = Session::Get();
      return nlohmann::json{{"playing", true},
                            {"iterations", s.replay().iterations.size()},
                            {"ended", s.ended()},
                            {"divergedAt", s.divergedAt()},
                            {"view", s.view()}};
    });
    return scene;
  }

  // Clears what an earlier start in the same process left, so kept counts from 0.
  LastRecorded() = {};
  const std::string folder = dataFolder + "/replays";
  // The callbacks outlive this function, so they capture folder by value. A seed is passed for a
  // challenge alone; otherwise the session gets none.
  session.Record(
      variant.name, hooks,
      [folder](const racing::replay::Replay& finished) {
        const racing::replay::Replay& r = finished;
        Recorded& rec = LastRecorded();
        rec.iterations = r.iterations.size();
        rec.bytes = racing::replay::Encode(r).size();
        rec.path = racing::replay::ReplayStore(folder).Keep(r, &rec.error);
        ++rec.kept;
      },
      plan.challenge ? std::optional<std::uint64_t>(plan.challenge->seed) : std::nullopt,
      plan.challengeName);
  // The "race" section is looked up when the report is wanted, so it may be added after this
  // point; without one the result is null.
  session.raceReport = [] { return BuildReportSection("race"); };
  // The ghost is the store's best for the same variant, map, mode and challenge; with none stored,
  // the race has no ghost.
  session.ghostSource = [folder](const racing::replay::Replay& race) {
    auto best = racing::replay::ReplayStore(folder).Best(race.variant, race.setup.map,
                                                         race.setup.mode, race.challenge);
    return best ? std::optional<racing::replay::Replay>(std::move(best->replay)) : std::nullopt;
  };
  AddReportSection("replay", [] {
    const Recorded& rec = LastRecorded();
    const racing::replay::Replay* now = Session::Get().raceInProgress();
    // Null keeps the section out of the report until a race is under way or has been kept.
    if (!rec.kept && !now) return nlohmann::json();
    nlohmann::json j = nlohmann::json::object();
    // The saved fields go in first because this assignment replaces the whole object; after
    // "recording" it would wipe that out.
    if (rec.kept) {
      j = {{"saved", rec.path},
           {"iterations", rec.iterations},
           {"bytes", rec.bytes},
           {"race", Session::Get().lastReport()}};
      if (!rec.error.empty()) j["error"] = rec.error;
    }
    if (now)
      j["recording"] = {
          {"seed", now->seed}, {"challenge", now->challenge}, {"code", Session::Get().RaceCode()}};
    return j;
  });
  AddReportSection("ghost", [] {
    const auto* ghost = platform::FindObjectOfType<racing::replay::RaceGhost>();
    if (!ghost) return nlohmann::json();
    return nlohmann::json{
        {"shown", ghost->shown()}, {"samples", ghost->samples.size()}, {"gap", ghost->gap()}};
  });
  if (!plan.challenge) return std::nullopt;
  racing::replay::RaceSetup setup;
  setup.map = plan.challenge->map;
  setup.mode = plan.challenge->mode;
  setup.vehicle = -1;  // the player's own, at its levels
  const int scene = hooks.prepare ? hooks.prepare(setup) : -1;
  // The name tells which flag to blame, as --daily and --challenge share this path. A locked map
  // gets its own message, since the player can do something about it.
  if (scene < 0) {
    *exitCode = Refuse(plan.challengeName.starts_with("daily") ? "--daily" : "--challenge",
                       scene == racing::replay::kMapLocked
                           ? "its map is locked in this game: unlock it first"
                           : "its race is not one this game has");
    return std::nullopt;
  }
  return scene;
}

void StopReplays() {
  EndWatchControls();
  Session::Get().Stop();
}

namespace {
// An overlay of -1 means nobody is watching yet; WatchPasses takes it as the sign to set up. Each
// slot of held remembers whether its key was down at the last look.
struct Watch {
  int overlay = -1;
  int speed = 1;
  bool paused = false;
  bool skipping = false;
  bool held[8] = {};
};
Watch& W() {
  static Watch w;
  return w;
}

// Above the game's canvases, below the device simulator's screens.
constexpr int kWatchOrder = (1 << 20) + 5;

void FillControls(platform::UiDrawList& list, int w, int h) {
  const Watch& watch = W();
  const platform::Font& font = platform::Font::Get();
  // Text scales with the window but stays at 14 or more: a height of 1000 gives 26, while 400
  // would give 10.4 and gets 14.
  const float size = std::max(14.0f, static_cast<float>(h) * 0.026f);
  // TRANSLATORS: a replay being watched, stopped
  std::string state = platform::Tr("REPLAY  PAUSED");
  if (!watch.paused)
    // TRANSLATORS: a replay being watched, %d times as fast
    state = platform::FormatText(platform::Tr("REPLAY  %dx"), {watch.speed});
  // TRANSLATORS: the keys of a replay: Space pauses, 1 2 4 set the speed, Esc shows the results
  const std::string keys = platform::Tr("Space pause   1 2 4 speed   Esc results");
  const float stateWidth = font.MeasureText(state, size).width;
  const float keysWidth = font.MeasureText(keys, size * 0.8f).width;
  const float pad = size * 0.8f;
  // Three pads: left of the state, between the two texts, and right of the keys. The keys are
  // drawn at 0.8 of the size, so they are measured at that size too.
  const float bw = stateWidth + keysWidth + pad * 3;
  const float x = (static_cast<float>(w) - bw) / 2;
  // Under the HUD's top row, clear of the pedals and the speedometer.
  const float y = static_cast<float>(h) * 0.3f;
  list.AddRect(x, y, bw, size * 1.8f, platform::PackColor({0.05f, 0.06f, 0.08f, 0.82f}));
  font.AppendText(list, state, {x + pad, y + size * 0.35f}, size,
                  platform::PackColor({1.0f, 0.78f, 0.2f, 1}));
  font.AppendText(list, keys, {x + pad * 2 + stateWidth, y + size * 0.5f}, size * 0.8f,
                  platform::PackColor({0.85f, 0.88f, 0.92f, 1}));
}

// A key that went down since the last look (the loop may run no game frame,
// so the input's own edges are not there to read).
bool Pressed(int slot, platform::Key key, platform::Key other = platform::Key::Unknown) {
  // Two keys in one slot act as one: pressing P while Space is held is no new press. Asking stores
  // the new state, so a slot may be asked once per pass; a second call would see no press.
  const bool down = platform::Input::GetKey(key) ||
                    (other != platform::Key::Unknown && platform::Input::GetKey(other));
  const bool was = W().held[slot];
  W().held[slot] = down;
  return down && !was;
}
}  // namespace

int WatchPasses() {
  using platform::Key;
  Watch& w = W();
  // The first call sets up the controls, and so does the first one after EndWatchControls.
  if (w.overlay < 0) {
    w = {};
    w.overlay = platform::AddOverlay({kWatchOrder, FillControls});
    // Keys already down (the click or Enter that started it) are not presses.
    for (int i = 0; i < 8; ++i) w.held[i] = true;
  }
  if (Pressed(0, Key::Space, Key::P)) w.paused = !w.paused;
  // Choosing a speed also ends a pause. Space leaves the speed alone, so a replay paused at 4 goes
  // on at 4.
  if (Pressed(1, Key::Num1)) w.speed = 1, w.paused = false;
  if (Pressed(2, Key::Num2)) w.speed = 2, w.paused = false;
  if (Pressed(3, Key::Num4)) w.speed = 4, w.paused = false;
  if (Pressed(4, Key::Escape, Key::Enter)) w.skipping = true;
  // Skipping stays on until EndWatchControls and is tested before the pause, so Escape works on a
  // paused replay too.
  if (w.skipping) return static_cast<int>(kMaxIterations);
  return w.paused ? 0 : w.speed;
}

// Resetting W puts the overlay back to -1, so a second call, or one from a run that was only
// recording, removes nothing.
void EndWatchControls() {
  if (W().overlay >= 0) platform::RemoveOverlay(W().overlay);
  W() = {};
}

}  // namespace program
