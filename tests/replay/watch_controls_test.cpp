// The keys of a replay watched in a window: pause, 2x, 4x and the rest at once.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "program/replay_run.h"
#include "racing/replay/replay_file.h"

namespace {

using platform::Input;
using platform::Key;

int Tap(Key key) {
  Input::InjectKey(key, true);
  const int passes = program::WatchPasses();
  Input::InjectKey(key, false);
  program::WatchPasses();  // the key seen up again
  return passes;
}

TEST(WatchControlsTest, TheWatchersKeysSetThePace) {
  Input::Reset();
  program::EndWatchControls();
  EXPECT_EQ(program::WatchPasses(), 1);  // at the race's own pace to begin with
  EXPECT_EQ(Tap(Key::Num2), 2);
  EXPECT_EQ(Tap(Key::Num4), 4);
  EXPECT_EQ(Tap(Key::Space), 0);  // paused
  EXPECT_EQ(program::WatchPasses(), 0);
  EXPECT_EQ(Tap(Key::P), 4);  // going on at the speed it had
  EXPECT_EQ(Tap(Key::Num1), 1);
  // Escape runs the rest at once: as many passes as a replay can hold.
  EXPECT_EQ(Tap(Key::Escape), static_cast<int>(racing::replay::kMaxIterations));
  program::EndWatchControls();
  EXPECT_EQ(program::WatchPasses(), 1) << "a new replay starts at its own pace";
  program::EndWatchControls();
  Input::Reset();
}

}  // namespace
