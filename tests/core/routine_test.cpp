// Routines: waits in game and real time, nesting, stopping.
#include "platform/routine/routine.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/routine/scheduler.h"
#include "platform/time/time.h"

using namespace platform;

namespace {

// Runs small coroutines on a bare component and checks in which frame a wait lets them go on, and
// what ends them early. The routines report through flags and counters that the tests read between
// calls to RunFrames. StartRoutine runs a body at once up to its first wait, so a step before that
// wait shows without a frame having run. The fixture's virtual clock advances 0.1 s a frame, which
// turns seconds into frame counts: a wait of 0.3 ends in the third frame.
struct Host : Component {};

struct Flags {
  bool game = false, real = false, until = false, nestedDone = false, after = false;
  int steps = 0;
};

Routine WaitGame(Flags* f, double s) {
  co_await WaitSeconds(s);
  f->game = true;
}
Routine WaitReal(Flags* f, double s) {
  co_await WaitRealSeconds(s);
  f->real = true;
}
Routine Inner(Flags* f) {
  co_await NextFrame();
  co_await NextFrame();
  f->nestedDone = true;
}
Routine Outer(Flags* f) {
  co_await Inner(f);
  f->after = f->nestedDone;
}
// Has no end of its own, so it runs until something stops it. The step is counted before the wait:
// n frames after the start give n + 1 steps.
Routine Counter(Flags* f) {
  for (;;) {
    ++f->steps;
    co_await NextFrame();
  }
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock(0.1);
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override { Engine::Shutdown(); }
  Host* host = nullptr;
  // gtest builds a new fixture for each test, so the flags start cleared. Routines keep a pointer
  // to them, and TearDown shuts the engine down while they still exist.
  Flags f;
};

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
  Time::SetTimeScale(0);
  host->StartRoutine(WaitGame(&f, 0.5));
  host->StartRoutine(WaitReal(&f, 0.5));
  // Ten frames are 1.0 s of real time, twice the wait, while game time gains 10 * 0.1 * 0 = 0.
  Engine::Get().RunFrames(10);
  EXPECT_TRUE(f.real);
  EXPECT_FALSE(f.game);
  Time::SetTimeScale(1);
  Engine::Get().RunFrames(6);
  EXPECT_TRUE(f.game);
}

TEST_F(RoutineTest, SecondsWaitEndsOnTheFrameItsTimeIsReached) {
  host->StartRoutine(WaitGame(&f, 0.3));
  Engine::Get().RunFrames(2);
  EXPECT_FALSE(f.game);
  Engine::Get().RunFrames(1);  // game time 0.3
  EXPECT_TRUE(f.game);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  host->StartRoutine(Outer(&f));
  Engine::Get().RunFrames(1);
  EXPECT_FALSE(f.nestedDone);
  // Inner's second wait ends here, and Outer goes on in that same frame, not one later.
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(f.nestedDone);
  EXPECT_TRUE(f.after);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
  bool go = true;
  auto r = [](Flags* f, bool* go) -> Routine {
    co_await WaitUntil([go] { return *go; });
    f->until = true;
  };
  host->StartRoutine(r(&f, &go));
  EXPECT_FALSE(f.until) << "a condition already true still waits for the next frame";
  Engine::Get().Frame();
  EXPECT_TRUE(f.until);
}

TEST_F(RoutineTest, StoppedByHandleByDestroyAndByDeactivation) {
  auto handle = host->StartRoutine(Counter(&f));
  Engine::Get().RunFrames(2);
  EXPECT_EQ(f.steps, 3);
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  Engine::Get().RunFrames(2);
  EXPECT_EQ(f.steps, 3);

  auto h2 = host->StartRoutine(Counter(&f));
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h2.IsRunning());
  host->gameObject()->SetActive(true);
  Engine::Get().RunFrames(2);
  // h2 made its first step on starting (3 + 1 = 4); switching the object on again does not revive
  // it.
  EXPECT_EQ(f.steps, 4);

  auto h3 = host->StartRoutine(Counter(&f));
  Destroy(host->gameObject());
  Engine::Get().RunFrames(2);
  EXPECT_FALSE(h3.IsRunning());
  EXPECT_EQ(f.steps, 6) << "one more step in the frame of the destroy, then nothing";
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndDestroyItsOwner) {
  struct SelfStop : Component {
    int runs = 0;
    static Routine Body(SelfStop* self) {
      ++self->runs;
      co_await NextFrame();
      ++self->runs;
      DestroyNow(self->gameObject());  // stops this very routine from inside
      co_await NextFrame();
      ++self->runs;  // never reached
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<SelfStop>();
  // The raw pointer dangles once the object is gone, so the outcome is asked of the Ref, which
  // then turns false.
  Ref<SelfStop> ref = s;
  s->StartRoutine(SelfStop::Body(s));
  Engine::Get().RunFrames(3);
  EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  host->gameObject()->SetActive(false);
  auto h = host->StartRoutine(Counter(&f));
  EXPECT_FALSE(h.IsRunning());
  // Counter would count a step before its first wait, so 0 shows the body was never entered.
  EXPECT_EQ(f.steps, 0);
}

// Which frame a routine started at each point of a frame resumes in, per wait:
// the frame and end-of-frame passes skip work they have none of, and must
// still see every waiting routine.
TEST_F(RoutineTest, EachWaitResumesInTheRightFrameWhereverItStarted) {
  struct Case {
    const char* where;
    TimedWait wait;
    std::uint64_t framesLater;  // after the frame it was started in
  };
  const Case cases[] = {
      {"frame", NextFrame(), 1}, {"frame", EndOfFrame(), 0},     {"end", NextFrame(), 1},
      {"end", EndOfFrame(), 1},  {"frame", WaitSeconds(0.2), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + " wait " + std::to_string(int(c.wait.kind)));
    struct Probe : Component {
      TimedWait wait;
      bool atEnd = false;
      std::uint64_t started = 0, resumed = 0;
      static Routine Body(Probe* p) {
        p->started = Engine::Get().frameNumber();
        co_await p->wait;
        p->resumed = Engine::Get().frameNumber();
      }
      static Routine Starter(Probe* p) {
        if (p->atEnd) co_await EndOfFrame();
        p->StartRoutine(Body(p));
      }
      void OnStart() override { StartRoutine(Starter(this)); }
    };
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    // Set after AddComponent returns and read by Starter, so the probe relies on OnStart not
    // running before RunFrames.
    probe->wait = c.wait;
    probe->atEnd = std::string(c.where) == "end";
    const int before = RoutineScheduler::Get().runningCount();
    Engine::Get().RunFrames(5);
    // Both are unsigned: a body started in frame 3 that never resumed would give 0 - 3, which
    // wraps to a huge number and matches no case.
    EXPECT_EQ(probe->resumed - probe->started, c.framesLater);
    EXPECT_EQ(RoutineScheduler::Get().runningCount(), before) << "finished routines leave the list";
    Destroy(probe->gameObject());
    Engine::Get().RunFrames(1);
  }
}

}  // namespace
