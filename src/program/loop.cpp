/*
 * Runs one pass of the main loop, an engine frame followed by the device services' clock, and
 * keeps two pieces of state around it, each with its own switch: work figures and window pacing.
 * LoopIteration notes input for the pacing and, while timing is on, hands the pass's wall and CPU
 * time to Record, whose figures FrameWorkReport later sums up. PaceWindowLoop belongs after it,
 * since it uses up the noted input and then sleeps. None of this state has a lock, so it belongs
 * to the thread that runs the loop.
 */
#include "program/loop.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/time/frame_pace.h"
#include "platform/time/time.h"

namespace program {

namespace {
struct Timing {
  bool on = false;
  FrameWork work;
};
Timing& T() {
  static Timing t;
  return t;
}

using Clock = std::chrono::steady_clock;

struct Pacing {
  bool on = false;
  bool input = false;  // since the last PaceWindowLoop
  // Starts off the usual screen positions, so the first pass normally counts as input.
  platform::Vec2 mouse{-1, -1};
  std::optional<float> playerScale;  // the render scale before a calm scene changed it
  Clock::time_point start = Clock::now();
  Clock::time_point lastPicture = Clock::now();
};
Pacing& P() {
  static Pacing p;
  return p;
}

// Any key, button, wheel, touch, text or stick the player touched since the
// last frame. Read before the frame, which clears the "down this frame" state.
bool InputArrived(platform::Vec2& lastMouse) {
  using platform::Input;
  bool any = false;
  const platform::Vec2 mouse = Input::mousePosition();
  if (mouse.x != lastMouse.x || mouse.y != lastMouse.y) any = true;
  // Stored on each call, so a pointer that moved once and now rests is not input again.
  lastMouse = mouse;
  for (int k = 1; k < static_cast<int>(platform::Key::Count) && !any; ++k) {
    const auto key = static_cast<platform::Key>(k);
    any = Input::GetKey(key) || Input::GetKeyDown(key) || Input::GetKeyUp(key);
  }
  for (int b = 0; b < 3 && !any; ++b)
    any = Input::GetMouseButton(b) || Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b);
  if (Input::mouseWheel() != 0 || !Input::touches().empty() || !Input::textInput().empty())
    any = true;
  for (int b = 0; b < static_cast<int>(platform::PadButton::Count) && !any; ++b)
    any = Input::GetPadButton(static_cast<platform::PadButton>(b));
  for (int a = 0; a < static_cast<int>(platform::PadAxis::Count) && !any; ++a)
    any = Input::GetPadAxis(static_cast<platform::PadAxis>(a)) != 0;
  return any;
}

// Counts the calling thread alone, so worker threads and time spent asleep do not show in it.
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

bool RunIteration(double elapsedSeconds, double frameSeconds, int gameFrame) {
  platform::java::DeviceSimulator* services = platform::java::Simulator();
  // Asked before the services advance: a screen that opens during their Update covers the game
  // from the next pass on.
  const bool frame = gameFrame >= 0 ? gameFrame == 1 : !services || !services->covering();
  if (frame && frameSeconds >= 0)
    platform::Engine::Get().Frame(frameSeconds);
  else if (frame)
    platform::Engine::Get().Frame();
  if (services) services->Update(elapsedSeconds);
  return frame;
}

void Record(double wallMs, double cpuMs) {
  FrameWork& w = T().work;
  FrameWork::Frame f{platform::Time::frameCount(), wallMs, cpuMs,
                     platform::SceneManager::GetActiveScene()->name()};
  ++w.iterations;
  // Buckets are hundredths of a millisecond: 12.345 ms goes to bucket 1234, and 100 ms or more to
  // 10000, the last.
  const auto bucket =
      static_cast<std::size_t>(std::clamp(cpuMs, 0.0, 1.0 * FrameWork::kHistogramMs) * 100);
  ++w.cpuHistogram[std::min(bucket, w.cpuHistogram.size() - 1)];
  if (cpuMs > w.longest.cpuMs) w.longest = f;
  if (wallMs > w.longestWall.wallMs) w.longestWall = f;
  // Must stay the last use of f, as the move empties its scene name.
  if (cpuMs > FrameWork::kSlowMs && w.over.size() < 32) w.over.push_back(std::move(f));
}
}  // namespace

bool LoopIteration(double elapsedSeconds, double frameSeconds, int gameFrame) {
  // Only ever raised here, so input seen in one of several passes lasts until PaceWindowLoop. It
  // is read before RunIteration, whose frame clears the key edges.
  if (P().on && InputArrived(P().mouse)) P().input = true;
  if (!T().on) return RunIteration(elapsedSeconds, frameSeconds, gameFrame);
  const auto wall0 = std::chrono::steady_clock::now();
  const double cpu0 = ThreadCpuMs();
  const bool frame = RunIteration(elapsedSeconds, frameSeconds, gameFrame);
  const double cpuMs = ThreadCpuMs() - cpu0;
  Record(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count(),
      cpuMs);
  return frame;
}

void SetWindowPacing(bool on) {
  Pacing& p = P();
  // The player's scale goes back before the reset below forgets it, so this needs the renderer
  // still alive.
  if (!on && p.playerScale)
    if (auto* renderer = platform::Renderer::Get()) renderer->SetRenderScale(*p.playerScale);
  p = {};
  p.on = on;
  platform::FramePace::Reset();
}

void PaceWindowLoop() {
  Pacing& p = P();
  if (!p.on) return;
  const auto now = Clock::now();
  const platform::FramePace::Pace pace =
      platform::FramePace::Update(std::chrono::duration<double>(now - p.start).count(), p.input);
  p.input = false;
  if (auto* renderer = platform::Renderer::Get()) {
    // Saved once, when the asking starts, so that the lowered scale is never taken for the
    // player's. The smaller one wins: a player at 0.5 stays there when the scene asks for 0.7.
    if (pace.asked && !p.playerScale) {
      p.playerScale = renderer->renderScale();
      renderer->SetRenderScale(std::min(*p.playerScale, pace.renderScale));
    } else if (!pace.asked && p.playerScale) {
      renderer->SetRenderScale(*p.playerScale);
      p.playerScale.reset();
    }
  }
  // The window has already waited out its own frame cap; a calm scene's
  // longer frame waits for the rest.
  if (pace.frameSeconds > 0) {
    const auto due = p.lastPicture + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(pace.frameSeconds));
    if (due > now) std::this_thread::sleep_until(due);
  }
  // Taken after the sleep, so a late picture moves the next due time along instead of being caught
  // up with shorter frames.
  p.lastPicture = Clock::now();
}

void SetFrameTiming(bool on) {
  // Switching on while already on keeps the figures, and switching off leaves them readable.
  if (on && !T().on) T().work = {};
  T().on = on;
}
const FrameWork& LoopFrameWork() {
  return T().work;
}

nlohmann::json FrameWorkReport() {
  const FrameWork& w = T().work;
  auto frameJson = [](const FrameWork::Frame& f) {
    auto ms = [](double v) { return std::round(v * 100) / 100; };
    return nlohmann::json{
        {"frame", f.frame}, {"wallMs", ms(f.wallMs)}, {"cpuMs", ms(f.cpuMs)}, {"scene", f.scene}};
  };
  // The q-th iteration by CPU time, to the hundredth of a millisecond.
  auto at = [&w](double q) {
    if (w.iterations == 0) return 0.0;
    // Ranks count from 0: with 200 iterations the median is rank 99 and p99 rank 197, the 198th
    // smallest.
    const auto rank = static_cast<std::uint64_t>(q * static_cast<double>(w.iterations - 1));
    std::uint64_t seen = 0;
    for (std::size_t b = 0; b < w.cpuHistogram.size(); ++b) {
      seen += w.cpuHistogram[b];
      // The bucket's lower edge, so the figure is rounded down.
      if (seen > rank) return static_cast<double>(b) / 100;
    }
    return 1.0 * FrameWork::kHistogramMs;
  };
  nlohmann::json over = nlohmann::json::array();
  for (const auto& f : w.over) over.push_back(frameJson(f));
  return {{"iterations", w.iterations},
          {"longest", frameJson(w.longest)},
          {"longestWall", frameJson(w.longestWall)},
          {"medianCpuMs", at(0.5)},
          {"p99CpuMs", at(0.99)},
          {"slow", over}};
}

}  // namespace program
