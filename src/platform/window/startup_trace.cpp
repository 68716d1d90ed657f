#include "platform/window/startup_trace.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace platform::startup_trace {
namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Seconds from the program's start (its exec, as the kernel recorded it) to
// this call; the kernel counts in clock ticks, so this is good to 10 ms.
double SinceExec() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  // Field 22 (starttime) counted from the state field (3) after the name.
  const char* p = text.c_str() + close + 2;
  for (int field = 3; field < 22; ++field) {
    p = std::strchr(p, ' ');
    if (!p) return 0;
    ++p;
  }
  const double startTicks = std::atof(p);
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double sinceBoot = double(boot.tv_sec) + boot.tv_nsec * 1e-9;
  return sinceBoot - startTicks / double(sysconf(_SC_CLK_TCK));
}

struct Phase {
  std::string name;
  double at;  // seconds since the program started
};

struct Trace {
  bool enabled = false;
  bool printed = false;
  double origin = 0;  // Now() at the program's start
  std::vector<Phase> phases;
};
Trace& T() {
  static Trace t;
  return t;
}

// The engine's first frame, seen from its side.
class FrameWatch : public EngineModule {
 public:
  void OnFrameBegin() override { Mark("first engine frame begins"); }
  void OnFrameEnd() override { Mark("first engine frame ends"); }
};
FrameWatch gWatch;

}  // namespace

void Enable() {
  Trace& t = T();
  if (t.enabled) return;
  t.enabled = true;
  t.origin = Now() - SinceExec();
  Mark("command line read");
}

void WatchEngine() {
  if (T().enabled && !T().printed) Engine::Get().AddModule(&gWatch);
}

bool enabled() {
  return T().enabled;
}

void Mark(const char* phase) {
  Trace& t = T();
  if (!t.enabled || t.printed) return;
  for (const Phase& p : t.phases)
    if (p.name == phase) return;
  t.phases.push_back({phase, Now() - t.origin});
}

void Print(const char* closing) {
  Trace& t = T();
  if (!t.enabled || t.printed) return;
  Mark(closing);
  t.printed = true;
  Engine::Get().RemoveModule(&gWatch);
  std::fprintf(stderr, "start-up, seconds since the program started (step since the previous):\n");
  double previous = 0;
  for (const Phase& p : t.phases) {
    std::fprintf(stderr, "  %7.3f  (+%.3f)  %s\n", p.at, p.at - previous, p.name.c_str());
    previous = p.at;
  }
}

}  // namespace platform::startup_trace
