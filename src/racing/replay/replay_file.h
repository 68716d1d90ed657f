#pragma once
// A recorded race: what decides it and nothing else, and its file format.
//
//   Replay r = ...;                               // filled by the recorder
//   std::vector<std::uint8_t> bytes = Encode(r);
//   Replay back;
//   std::string error;
//   if (!Decode(bytes, &back, &error)) ...        // error says why, for the player
//
// The layout is in docs/replays.md: a magic and a format version, a header
// (variant, seed, vehicle and its levels, map, mode, the clock at the start),
// the loop iterations run-length and delta coded, a CRC-32 of all of it.

#include <cstdint>
#include <string>
#include <vector>

namespace racing::replay {

inline constexpr std::uint16_t kFormatVersion = 1;
// A replay longer than this many loop iterations (an hour at 60 a second) or
// a file larger than kMaxFileBytes is not one the game wrote.
inline constexpr std::size_t kMaxIterations = 60 * 60 * 60;
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

// The race as it started: what a variant needs to set the same race up again.
struct RaceSetup {
  int map = 0;              // the variant's map index
  std::string mode;         // "One", "Two", "Timer", "No"
  int vehicle = 0;          // the variant's vehicle index
  std::vector<int> levels;  // the vehicle's upgrade levels, in the variant's order
  int flags = 0;            // the variant's own race facts (a first race's countdown)
  bool operator==(const RaceSetup&) const = default;
};

// The clock between the two frames the race started between.
struct StartClock {
  double time = 0, unscaledTime = 0, realtime = 0, fixedAccumulator = 0;
  float timeScale = 1;
  std::int64_t frame = 0;
  double services = 0;  // the device services' clock (their adverts' timing)
  bool operator==(const StartClock&) const = default;
};

// The race keys held that iteration (racing/drive_keys.h), as bits.
enum KeyBits : std::uint8_t {
  kGas = 1,
  kBrake = 2,
  kNitro = 4,
  kLeft = 8,
  kRight = 16,
  kCamera = 32,
  kPause = 64,
  kHorn = 128
};

// When, within its iteration, a choice was made: before the frame (scripts,
// the window's focus), as the frame began (the pointers and keys on the
// screens), during it (the autopilot, the race's own pause) or after it.
enum class Phase : std::uint8_t { Before = 0, FrameBegin = 1, InFrame = 2, After = 3 };
// A device message is the device services' word to the game (a reward, a
// purchase): its name holds the receiving object, method and text.
enum class ActionKind : std::uint8_t {
  Press = 0,
  Release = 1,
  Click = 2,
  Back = 3,
  FocusPause = 4,
  DeviceMessage = 5
};

struct Action {
  Phase phase = Phase::Before;
  ActionKind kind = ActionKind::Click;
  std::string name;  // the element's name, or the message; empty for Back and FocusPause
  bool operator==(const Action&) const = default;
};

// The vehicle's drive values as its variant reads them (gas, brake, nitro,
// steer), each time it reads them.
inline constexpr int kDriveChannels = 4;
struct DriveSample {
  float values[kDriveChannels] = {0, 0, 0, 0};
  bool operator==(const DriveSample&) const = default;
};

// One pass of the program's loop.
struct Iteration {
  double frameSeconds = 0;    // the real seconds the game frame was given
  double elapsedSeconds = 0;  // the loop's own measure (the device services' clock)
  float scaledSeconds = 0;    // the frame's scaled time, a check on the replay
  bool gameFrame = true;      // false while a device screen covered the game
  std::uint8_t keys = 0;
  std::vector<DriveSample> drive;
  std::vector<Action> actions;
  bool operator==(const Iteration&) const = default;
};

// Where the player's vehicle was, a few times a second: what a ghost of the
// race is drawn from (never what replays it).
struct GhostSample {
  float time = 0;  // game seconds since the race began
  float position[3] = {0, 0, 0};
  float rotation[4] = {1, 0, 0, 0};  // w, x, y, z
  bool operator==(const GhostSample&) const = default;
};
inline constexpr float kGhostSampleSeconds = 0.2f;

struct Replay {
  std::uint16_t version = kFormatVersion;
  std::string variant;
  std::uint64_t seed = 0;
  RaceSetup setup;
  StartClock clock;
  std::int64_t recordedAt = 0;  // seconds since 1970, UTC
  // The challenge the race was run for: "daily-20270103" or a code; empty
  // for an ordinary race. Each has its own best run.
  std::string challenge;
  // How the device services answered ("grant", "cancel", ...); empty without them.
  std::string services;
  // The race's result, for keeping the best run and for the rankings.
  double score = 0, distance = 0;
  std::vector<Iteration> iterations;
  std::vector<GhostSample> ghost;
  bool operator==(const Replay&) const = default;
};

std::vector<std::uint8_t> Encode(const Replay& replay);
// False with a sentence for the player in *error: not a replay, damaged
// (checksum), cut short, from another format version, or out of bounds.
bool Decode(const std::vector<std::uint8_t>& bytes, Replay* out, std::string* error);

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

}  // namespace racing::replay
