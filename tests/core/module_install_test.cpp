// Engine modules installed by another module's hook, as a purchase answered
// in the message channel's pass installs the tween module through a notice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"

namespace {

struct Counting : platform::EngineModule {
  int frames = 0;
  void OnFrameBegin() override { ++frames; }
};

// Installs many modules from its first frame hook, enough to move the list.
struct Installer : platform::EngineModule {
  std::vector<std::unique_ptr<Counting>> installed;
  void OnFrameBegin() override {
    if (!installed.empty()) return;
    for (int i = 0; i < 64; ++i) {
      installed.push_back(std::make_unique<Counting>());
      platform::Engine::Get().AddModule(installed.back().get());
    }
  }
};

TEST(EngineModules, AModuleInstalledDuringAHookRunsFromThatFrameOn) {
  platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
  Installer installer;
  platform::Engine::Get().AddModule(&installer);
  platform::Engine::Get().RunFrames(2);
  ASSERT_EQ(installer.installed.size(), 64u);
  for (const auto& m : installer.installed) EXPECT_EQ(m->frames, 2);
  for (const auto& m : installer.installed) platform::Engine::Get().RemoveModule(m.get());
  platform::Engine::Get().RemoveModule(&installer);
  platform::Engine::Shutdown();
}

}  // namespace
