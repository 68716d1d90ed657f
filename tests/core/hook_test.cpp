// Hooks filled for a run are emptied when the engine shuts down; a layer's
// fixed wiring stays for the process.
#include "platform/core/hook.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"

namespace {

using platform::Engine;
using platform::Hook;

Hook<int(int)> twice;
Hook<void(const std::string&)> heard;
Hook<std::string()> wiring;

TEST(Hook, ARunsListenersAreGoneAfterShutdownAndTheFixedWiringStays) {
  std::string last;
  twice = [](int v) { return 2 * v; };
  heard.Set([&last](const std::string& s) { last = s; });
  wiring.SetForProcess([] { return std::string("wired"); });
  EXPECT_EQ(twice(21), 42);
  heard("go");
  EXPECT_EQ(last, "go");

  Engine::Shutdown();
  EXPECT_FALSE(twice);
  EXPECT_EQ(twice(21), 0) << "an empty hook gives the result's default";
  EXPECT_FALSE(heard);
  heard("late");  // the dead local is not reached
  EXPECT_EQ(last, "go");
  EXPECT_EQ(wiring(), "wired");

  // Filled again, a hook is emptied at the next shutdown too.
  twice = [](int v) { return v + 1; };
  EXPECT_EQ(twice(1), 2);
  Engine::Shutdown();
  EXPECT_FALSE(twice);
  wiring.Reset();
}

}  // namespace
