#include "program/program.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "ads/ads_wl.h"
#include "ads/rk_ads.h"
#include "app/gateway/device_services.h"
#include "platform/app/application.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/i18n/language.h"
#include "platform/log/library_logs.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/window/display.h"
#include "platform/window/startup_trace.h"
#include "platform/window/window.h"
#include "program/loop.h"
#include "program/options.h"
#include "program/replay_run.h"
#include "program/report.h"
#include "program/saves.h"
#include "program/script.h"
#include "racing/bindings.h"
#include "racing/display_settings.h"
#include "racing/language_setting.h"
#include "racing/progress_reset.h"
#include "racing/replay/replay_session.h"

namespace program {

namespace {
bool& RestartWanted() {
  static bool wanted = false;
  return wanted;
}
}  // namespace

void RequestRestart() {
  RestartWanted() = true;
}
bool TakeRestartRequest() {
  const bool was = RestartWanted();
  RestartWanted() = false;
  return was;
}

namespace {
using Clock = std::chrono::steady_clock;

struct RunState {
  long frames = 0;
  Clock::time_point start = Clock::now();
  Script script;
  bool hasScript = false;
};

void AddBaseReport(const Options& o, const RunState& run) {
  AddReportSection("+run", [&o, &run] {
    const auto* scene = platform::SceneManager::GetActiveScene();
    return nlohmann::json{
        {"variant", o.variant},
        {"frames", run.frames},
        {"gameTime", platform::Time::time()},
        {"wallSeconds", std::chrono::duration<double>(Clock::now() - run.start).count()},
        {"activeScene", {{"buildIndex", scene->buildIndex()}, {"name", scene->name()}}},
        {"seed", platform::Random::seed()},
        {"language", platform::CurrentLanguage()},
    };
  });
}

// One loop iteration: a game frame unless a device screen (an advert, a store
// dialog) covers the game, then the device services' own time. While covered
// the window still shows the frame with the device screen on top. A frame
// length given (a replay, a jittered run) is the frame's, else the clock's.
void LoopStep(double seconds, bool window, double frameSeconds = -1, int gameFrame = -1) {
  const bool ran = LoopIteration(seconds, frameSeconds, gameFrame);
  SavesTick(seconds);
  if (!ran && window) {
    if (auto* renderer = platform::Renderer::Get()) renderer->DrawFrame();
  }
  racing::replay::Session::Get().EndIteration(seconds, ran);
}

// The watcher's own part in a replay: the script's lines (a scripted
// watcher) and the camera key, which turns the view and nothing else.
void WatcherStep(RunState& run, double loopSeconds) {
  if (run.hasScript) run.script.RunDue(loopSeconds);
  racing::replay::Session::Get().WatcherCamera(
      racing::Bindings::Current().Held(racing::RaceAction::Camera));
}

// A replay's pass of the loop, with the recorded times; false once it is over.
bool ReplayStep(bool window) {
  auto& session = racing::replay::Session::Get();
  double frame = 0, elapsed = 0;
  bool gameFrame = true;
  if (!session.NextIteration(&frame, &elapsed, &gameFrame)) return false;
  session.BeginIteration();
  LoopStep(elapsed, window, frame, gameFrame ? 1 : 0);
  return true;
}

// The stop rule: --frames, or --seconds of loop time (unscaled).
bool ShouldStop(const Options& o, const RunState& run, double loopSeconds) {
  if (o.frames && run.frames >= *o.frames) return true;
  if (o.seconds && loopSeconds + 1e-9 >= *o.seconds) return true;
  return platform::Application::quitRequested();
}

int RunHeadless(const Options& o, RunState& run) {
  auto& engine = platform::Engine::Get();
  engine.UseVirtualClock(1.0 / 60.0);
  if (!o.frames && !o.seconds)
    platform::LogInfo("Headless run with no --seconds or --frames: runs until the game quits");
  auto& session = racing::replay::Session::Get();
  if (session.playing()) {
    // The recorded passes, then the report of the race as it was.
    for (;;) {
      WatcherStep(run, run.frames / 60.0);
      if (!ReplayStep(false)) break;
      ++run.frames;
    }
    return 0;
  }
  // Jittered frames come from their own generator, so that the game's draws
  // stay what they would be.
  std::mt19937_64 jitter(platform::Random::seed() ^ 0x6A17u);
  std::uniform_real_distribution<double> share(-o.frameJitter, o.frameJitter);
  double loopSeconds = 0;
  while (!ShouldStop(o, run, o.frameJitter > 0 ? loopSeconds : run.frames / 60.0)) {
    if (session.replayRunning()) {
      // A race watched again from its results, at its recorded pace.
      WatcherStep(run, o.frameJitter > 0 ? loopSeconds : run.frames / 60.0);
      if (!ReplayStep(false)) session.EndReplay();
      loopSeconds += engine.virtualFrameSeconds();
      ++run.frames;
      continue;
    }
    session.BeginIteration();
    if (run.hasScript) run.script.RunDue(o.frameJitter > 0 ? loopSeconds : run.frames / 60.0);
    const double frame = o.frameJitter > 0 ? engine.virtualFrameSeconds() * (1 + share(jitter))
                                           : engine.virtualFrameSeconds();
    LoopStep(frame, false, o.frameJitter > 0 ? frame : -1);
    loopSeconds += frame;
    ++run.frames;
  }
  return 0;
}

// Opens the window first of all, so that something is on screen while the
// variant and its first scene are built.
bool OpenWindow(const Options& o, bool playersWindow) {
  platform::WindowOptions wo;
  wo.width = o.windowWidth;
  wo.height = o.windowHeight;
  // Where the player left it, without a jump from the default place.
  if (playersWindow) racing::StoredWindowPlacement(&wo.width, &wo.height, &wo.placed, &wo.x, &wo.y);
  wo.fullscreen = o.fullscreen;
  wo.fpsCap = o.fps;
  wo.vsync = o.vsync && o.screenshot.empty();
  wo.appId = "redline-" + o.variant;  // the desktop entries' StartupWMClass
  std::string error;
  if (platform::Window::Open(wo, &error)) return true;
  std::fprintf(stderr, "Cannot open a window: %s\n(try --headless, or SDL_VIDEODRIVER=offscreen)\n",
               error.c_str());
  return false;
}

int RunWindow(const Options& o, RunState& run) {
  std::string error;
  auto& engine = platform::Engine::Get();
  if (o.fixedStep)
    engine.UseVirtualClock(1.0 / 60.0);
  else
    engine.UseSteadyClock();
  // A still picture (a menu nobody touches) is not drawn again; a screenshot
  // run draws every frame, as its picture is read back.
  if (auto* renderer = platform::Renderer::Get())
    renderer->SetSkipUnchangedFrames(o.screenshot.empty());
  // A window run reports how long its frames took (headless reports stay as they are).
  SetFrameTiming(true);
  AddReportSection("frameWork", [] { return FrameWorkReport(); });
  // A screenshot or fixed-step run draws every frame as it is, so that its
  // pictures repeat.
  SetWindowPacing(!o.fixedStep && o.screenshot.empty());
  const auto loopStart = Clock::now();
  auto last = loopStart;
  int rc = 0;
  for (;;) {
    if (!platform::Window::PumpEvents()) break;
    const double loopSeconds =
        o.fixedStep ? run.frames / 60.0
                    : std::chrono::duration<double>(Clock::now() - loopStart).count();
    auto& session = racing::replay::Session::Get();
    const auto now = Clock::now();
    if (session.replayRunning()) {
      // The recorded passes, as many a pass as the watcher's speed asks; then
      // the race's results, and the window's own clock again.
      WatcherStep(run, loopSeconds);
      const int passes = WatchPasses();
      bool over = false;
      for (int i = 0; i < passes && !over; ++i) over = !ReplayStep(true);
      if (passes == 0)
        if (auto* renderer = platform::Renderer::Get()) renderer->DrawFrame();
      double frame = 0, elapsed = 0;
      if (over || !session.NextIteration(&frame, &elapsed)) {
        session.EndReplay();
        EndWatchControls();
      }
    } else {
      session.BeginIteration();
      if (run.hasScript) run.script.RunDue(loopSeconds);
      LoopStep(o.fixedStep ? engine.virtualFrameSeconds()
                           : std::chrono::duration<double>(now - last).count(),
               true);
    }
    last = now;
    ++run.frames;
    // On the fixed step, N seconds are N x 60 frames, as in a headless run.
    if (ShouldStop(o, run, o.fixedStep ? run.frames / 60.0 : loopSeconds)) {
      if (!o.screenshot.empty() && !platform::Window::SaveScreenshot(o.screenshot, &error)) {
        std::fprintf(stderr, "Cannot write the screenshot: %s\n", error.c_str());
        rc = 1;
      }
      break;
    }
    platform::Window::Present();
    PaceWindowLoop();
  }
  SetWindowPacing(false);
  platform::Window::Close();
  return rc;
}

// After the run: the save copied aside and emptied (racing/progress_reset.h),
// then a player's game starts again from the top (src/main.cpp) with the same
// command line. A scripted or headless run ends there: its script would only
// press the reset again.
int ResetProgressAndRestart(bool restart) {
  std::string backup, error;
  const std::string path = platform::Application::userDataPath() + "/prefs.db";
  if (!racing::ResetSaveKeepingSettings(path, &backup, &error)) {
    std::fprintf(stderr, "Progress not reset: %s\n", error.c_str());
    return 1;
  }
  platform::LogInfo("Progress reset; the old save is kept as " + backup);
  if (restart) RequestRestart();
  return 0;
}

// A temporary folder, removed with everything in it at the end of the run.
struct ScratchFolder {
  std::string path;
  bool Make() {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) return false;
    std::string pattern = (base / "redline-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    path = pattern;
    return true;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

const racing::Variant* FindVariant(std::span<const racing::Variant> variants,
                                   const std::string& name) {
  for (const auto& v : variants)
    if (v.name == name) return &v;
  return nullptr;
}

// The engine services every variant plays on, then the variant's own set-up.
// Returns the first scene's build index, or a negative exit code.
int SetUpVariant(const racing::Variant& variant, const Options& o) {
  platform::Physics::Install();
  const auto want =
      o.headless ? platform::Audio::Backend::Silent : platform::Audio::Backend::Device;
  if (platform::Audio::Install(want) != want)
    platform::LogWarning("No sound device: playing silently");
  racing::VariantOptions vo;
  vo.headless = o.headless;
  vo.mode = o.mode;
  vo.bot = o.bot;
  const int first = variant.setUp ? variant.setUp(vo) : 0;
  if (first < 0) return first;
  if (variant.reportSections)
    for (auto& section : variant.reportSections()) AddReportSection(section.name, section.build);
  return first;
}
}  // namespace

int Run(int argc, char** argv, std::span<const racing::Variant> variants) {
  std::vector<std::string> names;
  for (const auto& v : variants) names.push_back(v.name);
  Options o;
  if (auto rc = ParseOptions(argc, argv, names, o)) return *rc;
  ReplayPlan replayPlan;
  if (auto rc = PlanReplays(o, variants, &replayPlan)) return *rc;
  if (replayPlan.replay) o.bot = false;  // the recording drives
  if (o.traceStartup) platform::startup_trace::Enable();
  const racing::Variant* variant = FindVariant(variants, o.variant);
  if (!variant) {
    std::fprintf(stderr, "No game variant to run\n");
    return 2;
  }
  platform::SetLogQuiet(o.quiet);
  platform::SetLogVerbose(o.verbose);
  if (o.quiet) platform::QuietSoundLibraryLogs();
  if (!o.headless) {
    if (const std::string why = platform::MissingDisplayReason(); !why.empty()) {
      std::fprintf(stderr,
                   "redline: %s.\nStart it from a desktop session, or use --headless (no window), "
                   "or SDL_VIDEODRIVER=offscreen for screenshots without a display.\n",
                   why.c_str());
      return 1;
    }
  }

  // A replay plays in a folder of its own: the results it reaches again must
  // not pay the player twice, nor its set-up change the player's garage.
  ScratchFolder scratch;
  if (replayPlan.replay && !scratch.Make()) {
    std::fprintf(stderr, "--replay: cannot make a folder to play it in\n");
    return 1;
  }
  platform::Application::SetUserDataPath(replayPlan.replay ? scratch.path
                                         : o.dataDir.empty()
                                             ? platform::Application::DefaultUserDataPath(o.variant)
                                             : o.dataDir);
  SavesSession saves;
  if (auto rc = saves.Open(platform::Application::userDataPath(), !o.headless)) return *rc;
  // The player's language before anything is built: the first screen opens in
  // it, and a run in a process that ran before does not keep that run's.
  racing::ApplyStoredLanguage();
  const std::uint64_t seed =
      o.seed ? *o.seed
             : static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) % 1000000007u;
  platform::Random::Seed(seed);
  if (o.headless) platform::Application::SetUrlOpener([](const std::string&) { return true; });
  // The promotion feed runs only when an address is set; a run in a process
  // that ran before (tests) asks again.
  ads::AdsWL::Server.clear();
  ads::AdsWL::bEnabled = false;
  ads::RkAds::listRequested = false;
  if (!o.feedUrl.empty()) {
    std::string why;
    ads::AdsWL::Server = ads::AdsWL::ServiceAddress(o.feedUrl, &why);
    if (ads::AdsWL::Server.empty()) {
      std::fprintf(stderr, "--feed-url / REDLINE_FEED_URL \"%s\": %s\n", o.feedUrl.c_str(),
                   why.c_str());
      return 2;
    }
    ads::AdsWL::bEnabled = true;
  }

  RunState run;
  if (!o.script.empty()) {
    std::string error;
    if (!run.script.Load(o.script, &error)) {
      std::fprintf(stderr, "--script: %s\n", error.c_str());
      return 2;
    }
    run.hasScript = true;
  }
  AddBaseReport(o, run);
  app::DeviceServicesChoice services;
  services.services = o.services;
  services.policy = o.servicesPolicy;
  services.inConsentArea = o.inConsentArea;
  services.drawOverlays = !o.headless;
  if (const std::string error = app::InstallDeviceServices(services); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // The early work is for the variant's first scene (the title's music); a run
  // that starts elsewhere builds what it needs when it first needs it.
  if (variant->prepareEarly && !o.startScene) variant->prepareEarly();
  // A run given window flags keeps them: neither the stored window nor a
  // new place is applied.
  const bool playersWindow = !o.headless && o.windowWidth == 1280 && o.windowHeight == 720 &&
                             !o.fullscreen && o.fps == 60 && o.vsync;
  if (!o.headless && !OpenWindow(o, playersWindow)) return 1;
  racing::ApplyStoredDisplaySettings(playersWindow);
  const int first = SetUpVariant(*variant, o);
  if (first < 0) return -first;
  int replayRc = 0;
  const std::optional<int> replayScene =
      StartReplays(*variant, replayPlan, platform::Application::userDataPath(), &replayRc);
  if (replayRc) return replayRc;
  const int startScene = o.startScene.value_or(replayScene.value_or(first));
  if (!platform::SceneManager::Exists(startScene)) {
    std::fprintf(stderr, "--start-scene %d: the %s variant has no such scene\n", startScene,
                 o.variant.c_str());
    return 2;
  }
  app::CreateServicesObject();  // kept alive across scene loads
  platform::SceneManager::LoadSceneImmediately(startScene);

  const int rc = o.headless ? RunHeadless(o, run) : RunWindow(o, run);
  platform::Application::ClearQuit();  // a quit ends this run, not the next in the process

  int savesRc = saves.Close();
  if (racing::TakeProgressResetRequest())
    savesRc = ResetProgressAndRestart(o.script.empty() && !o.headless);
  if (o.report) std::cout << BuildReport().dump() << std::endl;
  ClearReportSections();  // they refer to this run's state
  SetFrameTiming(false);
  StopReplays();
  platform::Engine::Shutdown();
  platform::Audio::Shutdown();
  app::UninstallDeviceServices();
  return rc ? rc : savesRc;
}

}  // namespace program
