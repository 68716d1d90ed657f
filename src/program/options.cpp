#include "program/options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace program {

namespace {
// The whole text must be the number: "12abc", " 5", "nan" and "inf" are not.
bool WholeUnsigned(const std::string& text, std::uint64_t max, std::uint64_t* out) {
  if (text.empty() || text.size() > 20) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0' || v > max) return false;
  *out = v;
  return true;
}

bool FiniteSeconds(const std::string& text, double* out) {
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
      return false;  // no "nan", "inf", hex floats or spaces
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < 0)
    return false;
  *out = v;
  return true;
}

int Bad(const char* flag, const std::string& value, const char* expected) {
  std::fprintf(stderr, "%s: expected %s, got \"%s\"\n", flag, expected, value.c_str());
  return 2;
}
}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, const std::vector<std::string>& variantNames,
                                Options& o) {
  CLI::App app{"Redline: arcade traffic racing."};
  app.set_version_flag("--version", "redline 0.1");
  std::string window, seconds, frames, seed, startScene;
  if (!variantNames.empty()) o.variant = variantNames.front();
  app.add_option("--variant", o.variant, "Which game runs")->check(CLI::IsMember(variantNames));
  app.add_flag("--headless", o.headless,
               "No window, no sound; virtual clock at 60 frames a second");
  app.add_flag("--fixed-step", o.fixedStep,
               "In a window, every frame steps 1/60 s of game time, however long it takes to "
               "draw: a seeded run's screenshots repeat exactly");
  app.add_option("--seconds", seconds, "Stop after this much loop time (unscaled seconds)");
  app.add_option("--frames", frames, "Stop after this many frames");
  app.add_option("--seed", seed, "Seed of the random generator (a run repeats for a seed)");
  app.add_option("--data-dir", o.dataDir,
                 "Folder for saved progress (default: the user data folder)");
  app.add_option("--start-scene", startScene, "Build index of the first scene");
  app.add_flag("--report", o.report, "Print a JSON report as the last line at exit");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame and exit");
  app.add_option("--window", window, "Window size, WxH (default 1280x720)");
  app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggles)");
  app.add_option("--fps", o.fps, "Frame cap without vsync; 0 for uncapped")
      ->check(CLI::Range(0, 1000));
  app.add_flag("!--no-vsync", o.vsync, "Do not wait for the display's refresh");
  app.add_option("--mode", o.mode, "Race mode set before the first scene")
      ->check(CLI::IsMember({"One", "Two", "Timer", "No"}));
  app.add_flag("--bot", o.bot, "The autopilot plays");
  app.add_option(
      "--script", o.script,
      "Play the timed lines of a script file (at T press|release|click NAME, at T report)");
  app.add_option("--services", o.services,
                 "Device services: the simulator, or editor (bypass: grants at once)")
      ->check(CLI::IsMember({"simulator", "editor"}));
  app.add_option("--services-policy", o.servicesPolicy, "What the simulated services answer")
      ->check(CLI::IsMember({"grant", "cancel", "nofill", "slow"}));
  app.add_flag("--trace-startup", o.traceStartup, "Print the start-up phases with their times");
  app.add_flag("--consent-area", o.inConsentArea,
               "The simulated device is in the European Economic Area: the consent dialog asks");
  app.add_flag("--quiet", o.quiet, "Keep information lines off standard error");
  std::string jitter;
  app.add_option("--replay", o.replay, "Play a replay file (with --headless --report: its report)");
  app.add_option("--challenge", o.challenge, "Race the road of a challenge code");
  app.add_flag("--daily", o.daily, "Race the day's challenge");
  app.add_option(
      "--jitter", jitter,
      "Headless: each frame lasts 1/60 s give or take up to this share of it (0 to 0.9)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  o.variantGiven = app.count("--variant") > 0;
  if (app.count("--jitter")) {
    double v = 0;
    if (!FiniteSeconds(jitter, &v) || v > 0.9)
      return Bad("--jitter", jitter, "a share from 0 to 0.9");
    o.frameJitter = v;
  }
  if (app.count("--window")) {
    const auto x = window.find_first_of("xX");
    std::uint64_t w = 0, h = 0;
    if (x == std::string::npos || !WholeUnsigned(window.substr(0, x), 16384, &w) ||
        !WholeUnsigned(window.substr(x + 1), 16384, &h) || w < 160 || h < 120)
      return Bad("--window", window, "WxH such as 1280x720 (160x120 to 16384x16384)");
    o.windowWidth = static_cast<int>(w);
    o.windowHeight = static_cast<int>(h);
  }
  if (app.count("--seconds")) {
    double v = 0;
    if (!FiniteSeconds(seconds, &v))
      return Bad("--seconds", seconds, "a finite number of seconds, 0 or more");
    o.seconds = v;
  }
  if (app.count("--frames")) {
    std::uint64_t v = 0;
    if (!WholeUnsigned(frames, std::numeric_limits<long>::max(), &v))
      return Bad("--frames", frames, "a whole number of frames, 0 or more");
    o.frames = static_cast<long>(v);
  }
  if (app.count("--seed")) {
    std::uint64_t v = 0;
    if (!WholeUnsigned(seed, std::numeric_limits<std::uint64_t>::max(), &v))
      return Bad("--seed", seed, "a whole number from 0 to 18446744073709551615");
    o.seed = v;
  }
  if (app.count("--start-scene")) {
    std::uint64_t v = 0;
    if (!WholeUnsigned(startScene, std::numeric_limits<int>::max(), &v))
      return Bad("--start-scene", startScene, "a scene's build index, 0 or more");
    o.startScene = static_cast<int>(v);
  }
  if (!o.screenshot.empty() && o.headless) {
    std::fprintf(stderr,
                 "--screenshot needs a window; leave out --headless "
                 "(SDL_VIDEODRIVER=offscreen works without a display)\n");
    return 2;
  }
  return std::nullopt;
}

}  // namespace program
