/*
 * Turns the command line into Options and documents the same flags. DescribeOptions registers each
 * flag on a CLI11 app; ParseOptions runs that app on argv, while OptionDocs only lists what was
 * registered and ManPage formats the list as roff. Simple values go straight into Options, but
 * numbers with stricter rules arrive as text in RawValues and are converted after the parse by
 * WholeUnsigned and FiniteSeconds. A refused value ends in a message on standard error and exit
 * code 2.
 */
#include "program/options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace program {

namespace {
// The whole text must be the number: "12abc", " 5", "nan" and "inf" are not.
bool WholeUnsigned(const std::string& text, std::uint64_t max, std::uint64_t* out) {
  // 20 digits is the length of the largest 64-bit number, 18446744073709551615.
  if (text.empty() || text.size() > 20) return false;
  // Digits are checked first because strtoull itself would skip leading spaces and accept a sign,
  // turning "-1" into a huge number.
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // strtoull sets errno on overflow but never clears it, so an older ERANGE would refuse a good
  // number.
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0' || v > max) return false;
  *out = v;
  return true;
}

bool FiniteSeconds(const std::string& text, double* out) {
  if (text.empty()) return false;
  // The minus sign is let through for exponents such as "1e-3"; a negative result is refused after
  // the conversion.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
      return false;  // no "nan", "inf", hex floats or spaces
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // An end still at the start means no number was read, as with "e5"; a leftover tail catches
  // "1.2.3".
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < 0)
    return false;
  *out = v;
  return true;
}

// Returns the exit code along with printing, so that ParseOptions can leave with it in one
// statement.
int Bad(const char* flag, const std::string& value, const char* expected) {
  std::fprintf(stderr, "%s: expected %s, got \"%s\"\n", flag, expected, value.c_str());
  return 2;
}
// The first "--flag=N" whose number is too long to read, for the message.
std::pair<std::string, std::string> OverlongFlagValue(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto eq = arg.find('=');
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) continue;
    std::string digits = arg.substr(eq + 1);
    // The sign is dropped only for counting digits; the message shows the value as typed.
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
    // Any number of up to 18 digits fits in 64 bits, so only a longer one can have overflowed.
    if (digits.size() > 18 && digits.find_first_not_of("0123456789") == std::string::npos)
      return {arg.substr(0, eq), arg.substr(eq + 1)};
  }
  // Reached when no argument matches, so that the message still has something to name.
  return {"a flag", ""};
}

// The one table of flags: the parser, --help and the manual page all read it,
// so the three never drift apart. Values that need checking beyond CLI11's
// land in raw as text.
struct RawValues {
  // The parse writes into these by reference, so the struct must live as long as the app that uses
  // it.
  std::string window, seconds, frames, seed, startScene, jitter;
};

const char* const kAbout = "Redline: arcade traffic racing.";

// The app keeps references to o and raw, and a flag that is not given leaves its field alone, so
// the defaults are those of Options. Flags are listed in the order they are added here. A new
// value that goes to raw also needs its check in ParseOptions.
void DescribeOptions(CLI::App& app, Options& o, RawValues& raw,
                     const std::vector<std::string>& variantNames) {
  app.set_version_flag("--version", "redline " + std::string(kVersion),
                       "Print the version and exit");
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.add_option("--variant", o.variant, "Which game runs")
      ->check(CLI::IsMember(variantNames))
      ->type_name("NAME");
  app.add_flag("--headless", o.headless,
               "No window, no sound; virtual clock at 60 frames a second");
  app.add_flag("--fixed-step", o.fixedStep,
               "In a window, every frame steps 1/60 s of game time, however long it takes to "
               "draw: a seeded run's screenshots repeat exactly");
  app.add_option("--seconds", raw.seconds, "Stop after this much loop time (unscaled seconds)")
      ->type_name("S");
  app.add_option("--frames", raw.frames, "Stop after this many frames")->type_name("N");
  app.add_option("--seed", raw.seed, "Seed of the random generator (a run repeats for a seed)")
      ->type_name("N");
  app.add_option("--data-dir", o.dataDir,
                 "Folder for saved progress (default: the user data folder)")
      ->type_name("DIR");
  // The parser knows only the flag; ParseOptions reads the environment variable named in the text.
  app.add_option("--feed-url", o.feedUrl,
                 "Address of the promotion feed, https (default: REDLINE_FEED_URL, else none: "
                 "no network traffic)")
      ->type_name("URL");
  app.add_option("--start-scene", raw.startScene, "Build index of the first scene")->type_name("N");
  app.add_flag("--report", o.report, "Print a JSON report as the last line at exit");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame and exit")
      ->type_name("FILE");
  app.add_option("--window", raw.window, "Window size, WxH (default 1280x720)")->type_name("WxH");
  app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggles)");
  // Both ends are allowed, and 0 means no cap.
  app.add_option("--fps", o.fps, "Frame cap without vsync; 0 for uncapped")
      ->check(CLI::Range(0, 1000))
      ->type_name("N");
  // The leading "!" makes CLI11 store false when the flag is given, so --no-vsync clears a field
  // that starts out true.
  app.add_flag("!--no-vsync", o.vsync, "Do not wait for the display's refresh");
  app.add_option("--mode", o.mode, "Race mode set before the first scene")
      ->check(CLI::IsMember({"One", "Two", "Timer", "No"}))
      ->type_name("MODE");
  app.add_flag("--bot", o.bot, "The autopilot plays");
  app.add_option(
         "--script", o.script,
         "Play the timed lines of a script file (at T press|release|click NAME, at T report)")
      ->type_name("FILE");
  app.add_option("--services", o.services,
                 "Device services: the simulator, or editor (bypass: grants at once)")
      ->check(CLI::IsMember({"simulator", "editor"}))
      ->type_name("KIND");
  app.add_option("--services-policy", o.servicesPolicy, "What the simulated services answer")
      ->check(CLI::IsMember({"grant", "cancel", "nofill", "slow"}))
      ->type_name("POLICY");
  app.add_flag("--trace-startup", o.traceStartup, "Print the start-up phases with their times");
  app.add_flag("--consent-area", o.inConsentArea,
               "The simulated device is in the European Economic Area: the consent dialog asks");
  app.add_flag("--quiet", o.quiet,
               "Keep information lines, and the sound library's, off standard error");
  app.add_flag("--verbose", o.verbose,
               "Also print the game's debug lines (each button click, each trigger)");
  app.add_option("--replay", o.replay, "Play a replay file (with --headless --report: its report)")
      ->type_name("FILE");
  app.add_option("--challenge", o.challenge, "Race the road of a challenge code")
      ->type_name("CODE");
  app.add_flag("--daily", o.daily, "Race the day's challenge");
  app.add_option("--jitter", raw.jitter,
                 "Headless: each frame lasts 1/60 s give or take up to this share of it (0 to 0.9)")
      ->type_name("F");
}

// roff needs its backslashes doubled, a leading dot or quote escaped and
// hyphens in flags marked as real minus signs.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // roff takes a line starting with a dot or a quote as a request and would not print it; "\&"
  // prints nothing but keeps the character from coming first.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}
}  // namespace

// Builds an app that never parses anything, so o and raw are there only as targets for the
// registration.
std::vector<OptionDoc> OptionDocs(const std::vector<std::string>& variantNames) {
  CLI::App app{kAbout};
  Options o;
  RawValues raw;
  DescribeOptions(app, o, raw, variantNames);
  std::vector<OptionDoc> out;
  for (const CLI::Option* opt : app.get_options()) {
    OptionDoc d;
    d.flags = opt->get_name(false, true);  // every long and short name, comma-separated
    // A switch takes no value and has type size 0, which leaves the placeholder empty.
    d.value = opt->get_type_size() > 0 ? opt->get_type_name() : "";
    d.description = opt->get_description();
    out.push_back(d);
  }
  return out;
}

// The fixed text is written as roff already, with its own escapes, while variant names and flag
// texts pass through Roff first. Passing a finished piece through Roff again would print its font
// codes as text.
std::string ManPage(const std::vector<std::string>& variantNames) {
  std::string m;
  m += ".TH REDLINE 6 \"\" \"redline " + std::string(kVersion) + "\" \"Games\"\n";
  m += ".SH NAME\nredline \\- arcade traffic racing on a motorbike or in a car\n";
  m += ".SH SYNOPSIS\n.B redline\n[\\fIOPTION\\fR]...\n";
  m += ".SH DESCRIPTION\n"
       "Ride an endless highway through traffic. Speed, near misses and overtakes score; a "
       "crash or an empty timer ends the race, and the results turn the race into coins for "
       "the garage.\n.PP\nThe game comes in two variants:";
  // The comma goes before each name but the first, so two names A and B read "A, B".
  for (std::size_t i = 0; i < variantNames.size(); ++i)
    m += std::string(i ? "," : "") + " \\fB" + Roff(variantNames[i]) + "\\fR";
  m += " (\\fB\\-\\-variant\\fR chooses).\n";
  m += ".SH OPTIONS\n";
  for (const OptionDoc& d : OptionDocs(variantNames)) {
    m += ".TP\n";
    std::string flags;
    std::size_t from = 0;
    // Splits "-h,--help" at its comma, so that each name is bold and the ", " between them is not.
    for (;;) {
      const std::size_t comma = d.flags.find(',', from);
      if (!flags.empty()) flags += ", ";
      // On the last name comma is npos, and substr cuts the oversized length at the end of the
      // string.
      flags += "\\fB" + Roff(d.flags.substr(from, comma - from)) + "\\fR";
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    if (!d.value.empty()) flags += " \\fI" + Roff(d.value) + "\\fR";
    // .TP takes the next line as the tag and what follows as its indented text, so all the names
    // and the placeholder must share one line.
    m += flags + "\n" + Roff(d.description) + "\n";
  }
  m += ".SH CONTROLS\n"
       "Up or W (or the right trigger) for gas, Down or S (or the left trigger) to brake, Space "
       "or left Shift for nitro, Left and Right or A and D (or the stick) to change lanes, "
       "Escape or P to pause. F11 or Alt+Enter toggles fullscreen; F12 saves a screenshot "
       "into the pictures folder. The settings' CONTROLS screen remaps every race action.\n";
  m += ".SH FILES\n.TP\n.I $XDG_DATA_HOME/redline/VARIANT/\n"
       "Saved progress and settings (by default under ~/.local/share).\n";
  m += ".SH ENVIRONMENT\n.TP\n.B SDL_VIDEODRIVER\n"
       "offscreen runs the window without a display (for screenshots).\n"
       ".TP\n.B SDL_AUDIODRIVER\n"
       "dummy plays sound into nothing (a machine with no sound card).\n";
  // These codes repeat what ParseOptions and Run return; a change there needs one here.
  m += ".SH EXIT STATUS\n0 when the game ends normally, 1 when it cannot run (no display, no "
       "window, the save cannot be used), 2 for a bad option.\n";
  return m;
}

// CLI11 does the first pass, then each raw value given is checked in turn, and the first bad one
// ends the parse. Options may be partly filled by then, so the caller uses it only when nothing is
// returned.
std::optional<int> ParseOptions(int argc, char** argv, const std::vector<std::string>& variantNames,
                                Options& o) {
  CLI::App app{kAbout};
  RawValues raw;
  // Set before the parse, so that a given --variant overwrites it. With no variants the name stays
  // empty.
  if (!variantNames.empty()) o.variant = variantNames.front();
  DescribeOptions(app, o, raw, variantNames);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for its message only; CLI11's own error code is dropped for the 2 the manual page
    // promises.
    app.exit(e);
    return 2;
  } catch (const std::exception&) {
    // CLI11 reads a flag's "=N" with std::stoll, which throws past its own
    // errors for a number too long for 64 bits: a bad flag all the same.
    const auto [flag, value] = OverlongFlagValue(argc, argv);
    return Bad(flag.c_str(), value, "no value, or true or false");
  }
  // The name alone cannot tell, since the default is filled in above.
  o.variantGiven = app.count("--variant") > 0;
  if (app.count("--jitter")) {
    double v = 0;
    // Staying below 1 keeps each frame longer than nothing: at 0.9 a frame lasts between 0.1 and
    // 1.9 times 1/60 s.
    if (!FiniteSeconds(raw.jitter, &v) || v > 0.9)
      return Bad("--jitter", raw.jitter, "a share from 0 to 0.9");
    o.frameJitter = v;
  }
  if (app.count("--window")) {
    const auto x = raw.window.find_first_of("xX");
    std::uint64_t w = 0, h = 0;
    // The missing "x" is tested first, as the substr calls rely on its position. "1280x720" splits
    // into 1280 and 720; "1280x720x2" fails because "720x2" is not all digits, and "x720" because
    // its width is empty.
    if (x == std::string::npos || !WholeUnsigned(raw.window.substr(0, x), 16384, &w) ||
        !WholeUnsigned(raw.window.substr(x + 1), 16384, &h) || w < 160 || h < 120)
      return Bad("--window", raw.window, "WxH such as 1280x720 (160x120 to 16384x16384)");
    o.windowWidth = static_cast<int>(w);
    o.windowHeight = static_cast<int>(h);
  }
  if (app.count("--seconds")) {
    double v = 0;
    if (!FiniteSeconds(raw.seconds, &v))
      return Bad("--seconds", raw.seconds, "a finite number of seconds, 0 or more");
    // 0 is a real limit here, unlike a flag left out, which keeps the optional empty.
    o.seconds = v;
  }
  if (app.count("--frames")) {
    std::uint64_t v = 0;
    // The bound is the largest long, so the cast below cannot overflow.
    if (!WholeUnsigned(raw.frames, std::numeric_limits<long>::max(), &v))
      return Bad("--frames", raw.frames, "a whole number of frames, 0 or more");
    o.frames = static_cast<long>(v);
  }
  if (app.count("--seed")) {
    std::uint64_t v = 0;
    if (!WholeUnsigned(raw.seed, std::numeric_limits<std::uint64_t>::max(), &v))
      return Bad("--seed", raw.seed, "a whole number from 0 to 18446744073709551615");
    o.seed = v;
  }
  if (app.count("--start-scene")) {
    std::uint64_t v = 0;
    // Only the range is checked here; whether the variant has such a scene is known once it is set
    // up, and Run checks it then.
    if (!WholeUnsigned(raw.startScene, std::numeric_limits<int>::max(), &v))
      return Bad("--start-scene", raw.startScene, "a scene's build index, 0 or more");
    o.startScene = static_cast<int>(v);
  }
  // An empty folder would quietly fall back to the home folder's save.
  if (app.count("--data-dir") && o.dataDir.empty())
    return Bad("--data-dir", o.dataDir, "a folder for the saved progress");
  // The flag wins over the environment, even with an empty address, which keeps the feed off. The
  // address itself is checked later, in Run.
  if (!app.count("--feed-url"))
    if (const char* env = std::getenv("REDLINE_FEED_URL")) o.feedUrl = env;
  // The picture is read back from a window, and a headless run opens none. Each flag is fine
  // alone, so this waits until both are known.
  if (!o.screenshot.empty() && o.headless) {
    std::fprintf(stderr,
                 "--screenshot needs a window; leave out --headless "
                 "(SDL_VIDEODRIVER=offscreen works without a display)\n");
    return 2;
  }
  return std::nullopt;
}

}  // namespace program
