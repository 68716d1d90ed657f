#pragma once
// Recording a race and playing one back, for either variant.
//
// A race is decided by its seed, its set-up, the clock it starts from, the
// time each frame is given and the player's choices; the session records
// exactly those, at the points where the race reads them:
//   - the race scene about to be built (platform::SceneManager::building):
//     the race's random choices are seeded there and the clock noted;
//   - each pass of the program's loop (BeginIteration / EndIteration): the
//     seconds the frame was given;
//   - the race keys (racing::ReadDriveKeys, through Keys) and the vehicle's drive values
//     where its variant reads them (Drive), whoever set them: keys, the HUD,
//     tilt, the wheel or the autopilot;
//   - the presses, releases and clicks the screens are given, by name
//     (platform::EventSystem::actionTaken), the race's focus pause, and
//     the device services' messages to the game (a reward, a purchase).
// Playing feeds the same back at the same points, and the live keys, tilt
// and focus changes are not heard; audio and drawing never feed the race.
//
//   Session& s = Session::Get();
//   s.Record("bike", hooks, [](Replay r) { store.Keep(r); });   // or
//   s.Play(replay, hooks);   // then load hooks.prepare(replay.setup)

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "racing/replay/replay_file.h"

namespace platform {
class GameObject;
}

namespace racing::replay {

inline constexpr int kMapLocked = -2;

// What a variant tells the replay kit and does for it.
struct RaceHooks {
  std::function<bool(int buildIndex)> isRaceScene;
  // The race about to start in that scene, as the catalogue has set it up.
  std::function<RaceSetup(int buildIndex)> describe;
  // Sets the catalogue up for that race (vehicle, levels, map, mode) and
  // returns the race scene's build index; -1 when the variant has no such
  // race, kMapLocked for a challenge (the player's own vehicle) on a map the
  // player has not unlocked.
  std::function<int(const RaceSetup&)> prepare;
  // Undoes what prepare laid over the catalogue, once a watched replay is over
  // (may be empty).
  std::function<void()> release;
  // The race has reached its results.
  std::function<bool()> finished;
  // Facts the race found out as it ran that its replay must be told again
  // (the car's once-per-installation tips), OR-ed into the set-up's flags.
  std::function<int()> lateFlags;
  std::function<double()> score;
  std::function<double()> distance;
  // The player's vehicle, whose place the ghost samples are taken from and
  // whose looks a ghost takes (null while there is none).
  std::function<platform::GameObject*()> vehicle;
  // Watching: the watcher's own camera key turns the view to the next camera,
  // and that alone; the race's camera follows the recording (may be empty).
  std::function<void()> switchView;
  // The camera the screen shows, by the variant's numbering (for reports).
  std::function<int()> view;
  // Key presses the race answers itself rather than through a screen's
  // click, played back with the held keys (KeyBits; the car's camera key).
  std::uint8_t playedPresses = 0;
};

class Session {
 public:
  static Session& Get();

  // Records every race from now on; each finished one goes to `done`.
  // `seed`, when given, seeds the races instead of the run's own generator
  // (a challenge: the same road for everyone).
  void Record(std::string variant, RaceHooks hooks, std::function<void(const Replay&)> done,
              std::optional<std::uint64_t> seed = std::nullopt, std::string challenge = {});
  // Plays the replay's race once its scene is built.
  void Play(Replay replay, RaceHooks hooks);
  // Neither: what a run that ends, or a test, calls.
  void Stop();

  // --- watching the last race again (the results' WATCH REPLAY) ------------------
  // While recording: plays the last finished race again in its own scene,
  // whose build index it returns for the caller to load (-1: nothing to watch).
  // Its results are shown again, not paid again (watching()); recording
  // goes on once the replay is over (EndWatching, called by the loop).
  int Watch();
  // The same with a kept race (the rankings' runs).
  int Watch(const Replay& race);

  // While recording: the next race is the challenge's road (its seed, map
  // and mode, on the player's own vehicle), kept under `name` (the code, or
  // "daily-YYYYMMDD"). Returns the race scene to load, or -1 (kMapLocked:
  // the player has not unlocked its map).
  int StartChallenge(std::uint64_t seed, int map, const std::string& mode, const std::string& name);
  bool watching() const { return watching_; }
  // Once a replay has run to its end in a window: the results stay on screen
  // and the player plays on (a watched replay goes back to recording).
  void EndReplay();
  // Playing and the replay's race has begun: the loop feeds it its passes.
  bool replayRunning() const { return playing() && inRace_; }
  // The last finished race, while recording (empty before the first).
  const std::optional<Replay>& lastRace() const { return lastRace_; }
  // Whether the results may offer the race again: the one being recorded
  // (its results come up before its last pass is noted) or the last one.
  bool CanWatch() const { return (recording() && (inRace_ || lastRace_)) || watching_; }
  // The challenge code of the race on the screen (being recorded, watched or
  // played, or the last one); "" when there is none.
  std::string RaceCode() const;
  // The race being recorded (its header so far), or null.
  const Replay* raceInProgress() const { return recording() && inRace_ ? &replay_ : nullptr; }

  bool recording() const { return mode_ == Mode::Record; }
  bool playing() const { return mode_ == Mode::Play; }
  // Playing: the race has started and every recorded iteration has run.
  bool ended() const { return playing() && inRace_ && next_ >= replay_.iterations.size(); }
  // Playing: the first iteration whose frame came out with another scaled
  // time than recorded (the race went its own way), or -1.
  long divergedAt() const { return divergedAt_; }
  const Replay& replay() const { return replay_; }
  // The last finished recording's race report, as `raceReport` gave it.
  const nlohmann::json& lastReport() const { return lastReport_; }
  // The race's section of the run report, taken as a recording finishes.
  std::function<nlohmann::json()> raceReport;
  // The run to race against, for the race about to start (its variant and
  // set-up known): the best kept one of its map and mode, if any.
  std::function<std::optional<Replay>(const Replay& race)> ghostSource;

  // --- the program's loop --------------------------------------------------------
  // Around each pass of the loop. While playing the race, NextIteration gives
  // the seconds the pass is to use (false once the replay is over).
  void BeginIteration();
  // `gameFrame`: whether the recorded pass ran a game frame, which the pass
  // played follows, whatever the device's screens do now.
  bool NextIteration(double* frameSeconds, double* elapsedSeconds, bool* gameFrame = nullptr) const;
  void EndIteration(double elapsedSeconds, bool gameFrame);

  // --- where the race reads the player -----------------------------------------
  // The race keys as KeyBits: noted while recording, the recorded ones while
  // playing (the watcher's own keys do not drive).
  std::uint8_t Keys(std::uint8_t live);
  // The vehicle's drive values at the moment it reads them: noted while
  // recording, replaced while playing.
  void Drive(float (&values)[kDriveChannels]);
  // Whether a pause for the player's attention (racing::FocusPause) may
  // happen now: never while playing, as the recorded ones come by themselves.
  bool FocusPauseAllowed() const { return !playing(); }
  void NoteFocusPause();
  // Playing: the watcher's camera key, held or not, on each pass; a press
  // turns the view (RaceHooks::switchView) without reaching the race.
  void WatcherCamera(bool held);
  // The camera the screen shows, or -1 (no race, or the variant does not say).
  int view() const { return hooks_.view ? hooks_.view() : -1; }
  // Playing: the race's focus pause (racing::FocusPause fills it in), made
  // when the recording paused.
  std::function<void()> focusPause;

 private:
  enum class Mode { Off, Record, Play };
  Session() = default;
  void Install();
  void OnSceneBuilding(int buildIndex);
  void NoteAction(ActionKind kind, const std::string& name);
  void Inject(Phase phase);
  void FinishRecording();
  void SampleGhost();
  Phase PhaseNow() const;
  friend class SessionModule;
  friend class SessionInjector;

  Mode mode_ = Mode::Off;
  std::string variant_;
  RaceHooks hooks_;
  std::function<void(const Replay&)> done_;
  std::optional<std::uint64_t> seed_;
  std::string challenge_;  // the run's challenge (--challenge, --daily)
  std::optional<std::uint64_t> nextSeed_;
  std::string nextChallenge_;
  Replay replay_;
  bool inRace_ = false;
  int raceScene_ = -1;
  // Recording: the iteration being recorded.
  bool iterationOpen_ = false;
  bool keysNoted_ = false;
  std::uint64_t frameAtBegin_ = 0;
  bool frameEnded_ = false;
  Iteration current_;
  // Playing: the iteration being played and how far into it.
  std::size_t next_ = 0;
  std::size_t playing_ = 0;
  std::size_t driveIndex_ = 0;
  bool iterationRunning_ = false;
  DriveSample lastDrive_;
  long divergedAt_ = -1;
  nlohmann::json lastReport_;
  std::optional<Replay> lastRace_;
  bool watching_ = false;
  bool installed_ = false;
  bool injecting_ = false;
  bool watcherCameraHeld_ = true;
};

}  // namespace racing::replay
