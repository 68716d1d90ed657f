#pragma once
// The command line of the redline program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace program {

inline constexpr const char* kVersion = "0.1";

struct Options {
  std::string variant;  // the first of the table when not given
  bool headless = false;
  bool fixedStep = false;         // a window run on the virtual clock: its pictures repeat
  std::optional<double> seconds;  // loop time, unscaled
  std::optional<long> frames;
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  // The promotion feed's address (--feed-url, else REDLINE_FEED_URL); empty:
  // the feed is off and the game opens no connection.
  std::string feedUrl;
  std::optional<int> startScene;
  bool report = false;
  std::string screenshot;
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;
  int fps = 60;
  bool vsync = true;
  std::string mode;  // race mode: One, Two, Timer, No
  bool bot = false;
  std::string script;
  std::string services = "simulator";  // simulator | editor
  std::string servicesPolicy = "grant";
  bool inConsentArea = false;  // the simulated device is in the consent area
  bool quiet = false;
  bool verbose = false;       // the game's debug lines on standard error too
  bool traceStartup = false;  // print the start-up phases with their times
  bool variantGiven = false;  // --variant was on the command line
  // Replays and challenges (docs/replays.md).
  std::string replay;      // a replay file to play
  std::string challenge;   // a challenge code to race
  bool daily = false;      // race the day's challenge
  double frameJitter = 0;  // headless: frames vary by up to this share of 1/60 s
};

// Parses argv; --variant takes one of variantNames. Returns the exit code to
// leave with (0 after --help, 2 for a bad flag, with the message printed), or
// nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, const std::vector<std::string>& variantNames,
                                Options& out);

// One flag of the table, as --help and the manual page show it.
struct OptionDoc {
  std::string flags;  // "--window", or "-h,--help"
  std::string value;  // the value's placeholder ("WxH"), empty for a switch
  std::string description;
};
std::vector<OptionDoc> OptionDocs(const std::vector<std::string>& variantNames);
// The manual page redline(6) in roff, built from the same table.
std::string ManPage(const std::vector<std::string>& variantNames);

}  // namespace program
