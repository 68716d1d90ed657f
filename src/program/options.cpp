#include "program/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace program {

std::optional<int> ParseOptions(int argc, char** argv, const std::vector<std::string>& variantNames,
                                Options& o) {
  CLI::App app{"Redline: arcade traffic racing."};
  app.set_version_flag("--version", "redline 0.1");
  std::string window;
  double seconds = -1;
  long frames = -1;
  std::uint64_t seed = 0;
  int startScene = -1;
  if (!variantNames.empty()) o.variant = variantNames.front();
  app.add_option("--variant", o.variant, "Which game runs")->check(CLI::IsMember(variantNames));
  app.add_flag("--headless", o.headless, "No window, no sound; virtual clock at 60 frames a second");
  app.add_option("--seconds", seconds, "Stop after this much loop time (unscaled seconds)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", seed, "Seed of the random generator (a run repeats for a seed)");
  app.add_option("--data-dir", o.dataDir, "Folder for saved progress (default: the user data folder)");
  app.add_option("--start-scene", startScene, "Build index of the first scene")
      ->check(CLI::NonNegativeNumber);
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
  app.add_option("--script", o.script, "Play the timed lines of a script file (at T press|release|click NAME, at T report)");
  app.add_option("--services", o.services, "Device services: the simulator, or editor (bypass: grants at once)")
      ->check(CLI::IsMember({"simulator", "editor"}));
  app.add_option("--services-policy", o.servicesPolicy, "What the simulated services answer")
      ->check(CLI::IsMember({"grant", "cancel", "nofill", "slow"}));
  app.add_flag("--consent-area", o.inConsentArea,
               "The simulated device is in the European Economic Area: the consent dialog asks");
  app.add_flag("--quiet", o.quiet, "Keep information lines off standard error");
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
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(window.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') ||
        w < 160 || h < 120 || w > 16384 || h > 16384) {
      std::fprintf(stderr, "--window: expected WxH such as 1280x720, got \"%s\"\n", window.c_str());
      return 2;
    }
    o.windowWidth = w;
    o.windowHeight = h;
  }
  if (seconds >= 0) o.seconds = seconds;
  if (frames >= 0) o.frames = frames;
  if (app.count("--seed")) o.seed = seed;
  if (startScene >= 0) o.startScene = startScene;
  if (!o.screenshot.empty() && o.headless) {
    std::fprintf(stderr, "--screenshot needs a window; leave out --headless "
                         "(SDL_VIDEODRIVER=offscreen works without a display)\n");
    return 2;
  }
  return std::nullopt;
}

}  // namespace program
