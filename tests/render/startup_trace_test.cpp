// The start-up trace: silent unless enabled, each phase once and in order,
// printed once.
#include "platform/window/startup_trace.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/core/engine.h"

namespace {

using namespace platform;

// The trace is once per process, as the program's start is: each check runs in
// a child of its own, so that it holds however often and in whatever order
// the tests run.
void InAChild(void (*body)()) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's expectations failed (see above)";
}

void PhasesOnceInOrderPrintedOnce() {
  testing::internal::CaptureStderr();
  startup_trace::Mark("before enabling");
  startup_trace::Print("never shown");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(startup_trace::enabled());

  startup_trace::Enable();
  startup_trace::WatchEngine();
  startup_trace::Mark("window opening");
  Engine::Get().UseVirtualClock();
  Engine::Get().RunFrames(2);  // the engine's first frame is noted, the second is not
  startup_trace::Mark("window opening");
  testing::internal::CaptureStderr();
  startup_trace::Print("settled");
  startup_trace::Print("settled again");
  startup_trace::Mark("after printing");
  const std::string out = testing::internal::GetCapturedStderr();
  Engine::Shutdown();

  const char* order[] = {"command line read", "window opening", "first engine frame begins",
                         "first engine frame ends", "settled"};
  std::size_t at = 0;
  for (const char* phase : order) {
    const std::size_t found = out.find(phase, at);
    ASSERT_NE(found, std::string::npos) << phase << " in\n" << out;
    at = found;
  }
  for (const char* once : {"window opening", "first engine frame begins"})
    EXPECT_EQ(out.find(once), out.rfind(once)) << once;
  EXPECT_EQ(out.find("before enabling"), std::string::npos);
  EXPECT_EQ(out.find("settled again"), std::string::npos);
  EXPECT_EQ(out.find("after printing"), std::string::npos);
}

TEST(StartupTrace, PhasesOnceInOrderPrintedOnce) {
  InAChild(PhasesOnceInOrderPrintedOnce);
}

}  // namespace
