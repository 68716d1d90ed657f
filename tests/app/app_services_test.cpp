// Shared application services: the resource cache, singletons, files, the
// real-time frame clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "app/file_manager.h"
#include "app/help.h"
#include "app/res_manager.h"
#include "app/single.h"
#include "app/time_pz.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/time/time.h"

namespace {

// A distinct empty type, enough for Load<Asset> to have a concrete resource type to return.
struct Asset : platform::Resource {};

TEST(ResManagerTest, CachesEveryPathOnceIncludingMissingOnes) {
  int calls = 0;
  auto asset = std::make_shared<Asset>();
  // The loader counts its own runs, so calls shows which requests the cache answered by itself.
  app::ResManager cache([&](const std::string& path) -> std::shared_ptr<platform::Resource> {
    ++calls;
    return path == "Audio/NearMiss" ? asset : nullptr;
  });
  EXPECT_EQ(app::ResManager::Instance, &cache);
  EXPECT_EQ(cache.LoadPrefab("Audio/NearMiss"), asset);
  EXPECT_EQ(cache.LoadPrefab("Audio/NearMiss"), asset);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cache.LoadPrefab("Audio/Nothing"), nullptr);
  EXPECT_EQ(cache.LoadPrefab("Audio/Nothing"), nullptr);
  EXPECT_EQ(calls, 2) << "a missing path is cached as null";
  EXPECT_EQ(cache.LoadPrefab(""), nullptr);
  EXPECT_EQ(cache.loadedPrefabDict.size(), 2u) << "an empty path adds no entry";
  EXPECT_EQ(cache.Load<Asset>("Audio/NearMiss"), asset);
  // Unloading drops the entry, so the next request goes back to the loader and the count moves
  // from 2 to 3.
  cache.UnLoadPrefab("Audio/NearMiss");
  cache.LoadPrefab("Audio/NearMiss");
  EXPECT_EQ(calls, 3);
  {
    app::ResManager second;
    EXPECT_EQ(app::ResManager::Instance, &second) << "a later instance replaces the first";
  }
}

// The counter is atomic because, if the singleton's locking failed, several threads would
// construct at once and a plain int could miss some of them.
struct Counted {
  Counted() { ++made; }
  static inline std::atomic<int> made{0};
};

TEST(SingleTest, ConcurrentFirstUsesMakeOneInstance) {
  // The instance is static, so one made earlier in the process would leave nothing to race for.
  app::Single<Counted>::ResetForTests();
  Counted::made = 0;
  std::vector<std::thread> threads;
  // Sized before the threads start: every thread writes only its own element, so the vector needs
  // no lock, and the joins come before the results are read.
  std::vector<Counted*> seen(16);
  for (int i = 0; i < 16; ++i)
    threads.emplace_back([&, i] { seen[i] = app::Single<Counted>::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counted::made, 1);
  for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

struct Throws {
  Throws() {
    if (fail) throw std::runtime_error("no");
  }
  static inline bool fail = true;
};

// The second Instance() call is the real check: it would hang on a lock still held, and it must
// try the constructor again instead of remembering the failure.
TEST(SingleTest, AConstructorExceptionLeavesTheLockAndReachesTheCaller) {
  app::Single<Throws>::ResetForTests();
  Throws::fail = true;
  EXPECT_THROW(app::Single<Throws>::Instance(), std::runtime_error);
  Throws::fail = false;
  EXPECT_NE(app::Single<Throws>::Instance(), nullptr) << "the lock was released";
}

struct Screen : app::SingleMono<Screen> {};

TEST(SingleMonoTest, TheLatestComponentIsTheInstanceUntilDestroyed) {
  auto* a = platform::GameObject::Create("a")->AddComponent<Screen>();
  EXPECT_EQ(Screen::Instance(), a);
  auto* b = platform::GameObject::Create("b")->AddComponent<Screen>();
  EXPECT_EQ(Screen::Instance(), b);
  // Destroying the latest instance leaves null; the older component is still alive but does not
  // take over again.
  platform::DestroyNow(b->gameObject());
  EXPECT_EQ(Screen::Instance(), nullptr);
  // The object already carries a Screen, so the helper returns that one and adds no second.
  EXPECT_EQ(app::Help::GetOrCreateComponent<Screen>(a->gameObject()), a);
  platform::Engine::Shutdown();
}

TEST(TimePZTest, KeepsAdvancingWhileTheTimeScaleIsZero) {
  auto& engine = platform::Engine::Get();
  // Each frame is 0.05 s, so 20 frames make one second. A clock that measured from engine start
  // would report about 1.05 on its first step instead of 0.05.
  engine.UseVirtualClock(0.05);
  engine.RunFrames(20);  // a second passes before the clock exists
  platform::GameObject::Create("clock")->AddComponent<app::TimePZ>();
  platform::Time::SetTimeScale(0);
  engine.Frame();
  EXPECT_NEAR(app::TimePZ::DeltaTime, 0.05f, 1e-4)
      << "the first step is one frame, not the time since start";
  engine.Frame();
  EXPECT_NEAR(app::TimePZ::DeltaTime, 0.05f, 1e-4);
  EXPECT_FLOAT_EQ(platform::Time::deltaTime(), 0.0f);
  platform::Engine::Shutdown();
}

TEST(FileManagerTest, PathsWriteAndReadAndRefuseUnsafeNames) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("redline-files-" + std::to_string(::getpid()));
  platform::Application::SetUserDataPath(dir.string());
  app::FileManager files;
  const std::string path = files.PathForFile("WL.wat");
  EXPECT_EQ(path, (dir / "WL.wat").string()) << "beside the application's data folder";
  files.SaveNativeFile({1, 2, 3}, path);
  // The second write is shorter on purpose: bytes 2 and 3 would remain if the file were
  // overwritten without being truncated.
  files.SaveNativeFile({9}, path);
  EXPECT_EQ(files.ReadFile(path), std::vector<std::uint8_t>{9}) << "replaced, not appended";
  EXPECT_THROW(files.ReadFile((dir / "missing").string()), std::runtime_error);
  // A refused name gives an empty path instead of an exception, and the backslash counts as a
  // separator on every platform.
  for (const char* bad : {"../evil", "a/b.png", "..", "", "x\\y"})
    EXPECT_EQ(files.PathForFile(bad), "") << bad;
  std::filesystem::remove_all(dir);
}

}  // namespace

#include "app/logs_rk.h"
#include "platform/ui/text.h"

namespace {

TEST(LogsTest, LinesEndWithCarriageReturnAndLineFeed) {
  // The buffer is static, so lines from earlier tests would spoil the exact comparison.
  app::LogsRk::logstr.clear();
  app::LogsRk::Log("a");
  app::LogsRk::Log("b");
  EXPECT_EQ(app::LogsRk::logstr, "a\r\nb\r\n");
}

TEST(LogsTest, BugLogShowsTheWholeBufferAndIsHarmlessWithoutALog) {
  app::Log::BugLog("nobody listens");  // no Log yet: nothing happens
  auto* go = platform::GameObject::Create("log");
  auto* text = go->AddComponent<platform::Text>();
  auto* log = go->AddComponent<app::Log>();
  log->text = text;
  app::Log::BugLog("one");
  app::Log::BugLog("two");
  // The line break goes before each message, so the text starts with one. The message sent before
  // the Log existed was dropped, not buffered for later.
  EXPECT_EQ(text->text, "\none\ntwo");
  platform::Engine::Shutdown();
}

}  // namespace
