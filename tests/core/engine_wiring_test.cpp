// What the engine layer's folders hang on the frame, the injected clock, and
// the checks that stop a programmer's mistake in debug builds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/engine_internal.h"
#include "platform/input/input.h"
#include "platform/log/assert.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

using namespace platform;

namespace {

// Null between tests: the stage work registered below stays in the process, and Note must then
// have nowhere to write.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& s) {
  if (journal) journal->push_back(s);
}

// Records only the hooks whose place between the stages matters, so the expected lists stay short.
struct Marker : Component {
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class EngineWiringTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  // The journal is cut off before the engine shuts down, so hooks and stage work run by that
  // shutdown add nothing. Input and the scene registry are reset by their own calls, to keep
  // injected keys and registered scenes from reaching the next test.
  void TearDown() override {
    journal = nullptr;
    Engine::Shutdown();
    Input::Reset();
    SceneManager::ClearRegistry();
  }
  std::vector<std::string> log;
};

TEST_F(EngineWiringTest, StageWorkRunsAtItsPlaceInTheFrameAndOutlivesShutdown) {
  // Kept for the whole process, like the folders' own wiring: the journal
  // pointer keeps it quiet outside this test.
  detail::AddStageWork(detail::Stage::Routines, [] { Note("routines"); });
  detail::AddStageWork(detail::Stage::AfterCleanup, [] { Note("after cleanup"); });
  detail::AddStageWork(detail::Stage::FrameEnd, [] { Note("frame end"); });
  detail::AddStageWork(detail::Stage::ShutdownObjects, [] { Note("shutdown objects"); });
  detail::AddStageWork(detail::Stage::ShutdownReset, [] { Note("shutdown reset"); });

  // The stage work is registered once, before the loop. The second round therefore passes only if
  // the registrations survive the first round's shutdown and act on the new engine too.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first engine" : "engine after a shutdown");
    log.clear();
    auto* go = GameObject::Create("marked");
    go->AddComponent<Marker>();
    Engine::Get().Frame();  // starts the component
    log.clear();
    Destroy(go);
    Input::InjectKey(Key::A, true);
    Engine::Get().Frame();
    // The object was marked for destruction before this frame, yet it still gets its frame and
    // late hooks. Its destruction comes after them and before the AfterCleanup stage.
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "routines", "late", "destroyed",
                                             "after cleanup", "frame end"}));
    EXPECT_FALSE(Input::GetKeyDown(Key::A)) << "the input folder's edges ended with the frame";
    log.clear();
    Engine::Shutdown();
    // No "destroyed" entry here: the marker already went in the frame above.
    EXPECT_EQ(log, (std::vector<std::string>{"shutdown objects", "shutdown reset"}));
    Input::Reset();
  }
}

TEST_F(EngineWiringTest, NewObjectsGoToTheActiveSceneAndTemplateBuildersKeepTheirOwn) {
  auto* go = GameObject::Create("loose");
  ASSERT_NE(go->scene(), nullptr) << "the scene folder places new objects";
  EXPECT_EQ(go->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(detail::BuildingTemplate(), nullptr);
}

TEST_F(EngineWiringTest, TheSteadyClockReadsTheInjectedSource) {
  // Captured by reference, so adding to it moves the engine's clock. The start is far from zero to
  // show that only differences count: read as a span, 5 s would be cut to 1/3 instead of giving
  // the first frame's 1/60.
  std::int64_t nanos = 5'000'000'000;
  Engine& engine = Engine::Get();
  engine.UseSteadyClock([&] { return nanos; });
  struct Step {
    std::int64_t advance;  // ns before the frame
    bool reset;            // ResetClock() before the frame
    float expected;        // unscaled frame time it reads
  } steps[] = {
      {0, false, 1.0f / 60},             // the first frame after choosing the clock
      {20'000'000, false, 0.02f},        // measured
      {0, false, 0.0f},                  // no time passed
      {2'000'000'000, false, 1.0f / 3},  // a stall is cut to the longest frame
      {500'000'000, true, 1.0f / 60},    // a span outside the loop does not count
      {10'000'000, false, 0.01f},
  };
  for (const Step& s : steps) {
    nanos += s.advance;
    // The reset comes after the advance, so the 0.5 s already added is dropped and that frame
    // falls back to 1/60. The next step is measured from there and reads 0.01 again.
    if (s.reset) engine.ResetClock();
    engine.Frame();
    EXPECT_NEAR(Time::unscaledDeltaTime(), s.expected, 1e-6f)
        << "after " << s.advance << " ns" << (s.reset ? " and a reset" : "");
  }
}

// --- Programming errors ------------------------------------------------------------

class ProgrammingErrorDeathTest : public EngineWiringTest {
 protected:
  // The base runs first because its TearDown also runs for a skipped test. The skip leaves SetUp
  // at once, so the death test style is set only where the assertions exist. The "threadsafe"
  // style runs the dying statement in a freshly started process, not just a fork of this one.
  void SetUp() override {
    EngineWiringTest::SetUp();
    if (!REDLINE_ASSERTS_ON) GTEST_SKIP() << "assertions are compiled out of this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

TEST_F(ProgrammingErrorDeathTest, TheAssertionStopsWithItsMessage) {
  const int lists = 4;
  // The pattern is a regular expression: the brackets are escaped to match literally, and the end
  // accepts whatever file and line the macro reports.
  EXPECT_DEATH(REDLINE_ASSERT(lists < 4, "four lists at most"),
               "Programming error: four lists at most \\(lists < 4 is false at .*:[0-9]+\\)");
  REDLINE_ASSERT(lists == 4, "a true condition passes");
}

TEST_F(ProgrammingErrorDeathTest, ADeadWeakReferenceCannotBeDereferenced) {
  auto* go = GameObject::Create("gone");
  auto* marker = go->AddComponent<Marker>();
  Ref<Marker> ref = marker;
  Ref<GameObject> refGo = go;
  // Destroys at once, without a frame, so both references are already dead when they are tested.
  DestroyNow(go);
  ASSERT_FALSE(ref);
  EXPECT_DEATH(ref->OnFrame(), "weak reference to a destroyed or missing object");
  EXPECT_DEATH((void)(*refGo).name, "weak reference to a destroyed or missing object");
  // A reference that was never set must stop with the same message as one whose target is gone.
  Ref<Marker> never;
  EXPECT_DEATH(never->OnFrame(), "weak reference to a destroyed or missing object");
}

TEST_F(ProgrammingErrorDeathTest, IndexesAndPairingsOutsideTheContract) {
  EXPECT_DEATH(detail::AddStageWork(static_cast<detail::Stage>(200), [] {}),
               "frame stage out of range");
  // The dying call runs in a child process, so this process's count of open pairs is untouched and
  // the pair below starts clean.
  EXPECT_DEATH(EndDeferCreated(), "EndDeferCreated without a BeginDeferCreated");
  BeginDeferCreated();
  EndDeferCreated();  // paired: fine
}

}  // namespace
