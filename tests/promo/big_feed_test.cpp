// A feed of as many entries as the list takes, each a picture as large as a
// file may be decoded: the frames keep their pace, the pictures together stay
// within the feed's pixel budget, and each is loaded once, on the first start
// (from the network) and on the next (from the cache, offline).

#include <sys/resource.h>

#include "ads/promotion_safety.h"
#include "platform/render/texture.h"
#include "promo_fixture.h"

namespace promo_test {
namespace {

using ads::AdsWL;

// No longer than a whole frame at 60 a second, as normal frames are; a
// sanitiser build runs everything several times slower.
#if defined(REDLINE_SANITIZE) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr double kFrameSeconds = 5.0 / 60.0;
#else
constexpr double kFrameSeconds = 1.0 / 60.0;
#endif

long PeakResidentMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

TEST_F(PromoTest, ABigFeedLoadsOffTheFrameOnceAndWithinItsPixelBudget) {
  constexpr int kEntries = static_cast<int>(ads::promotion::kMaxEntries);
  constexpr int kSide = 2048;  // the largest picture a file may decode to
  static_assert(long(kSide) * kSide <= ads::promotion::kMaxPicturePixels);
  const std::string picture = Png(kSide, kSide);
  ASSERT_LT(picture.size(), ads::promotion::kMaxPictureBytes);
  std::string list = "<game><id>3</id><ads>";
  for (int i = 0; i < kEntries; ++i) {
    const std::string name = "game" + std::to_string(i) + ".png";
    pictures[name] = picture;
    list += Ad("com.redline.game" + std::to_string(i), name, Pic(name));
  }
  list += "</ads></game>";
  platform::Application::SetScreenSize(1280, 720);

  auto start = [&](const char* which) {
    SCOPED_TRACE(which);
    AdsWL::ResetWorkTimes();
    {
      std::lock_guard<std::mutex> guard(logLock);
      logLines.clear();
    }
    ads::RkAds* display = ads::RkAds::AddTo();
    auto loaded = [] {
      for (const auto& g : AdsWL::gameWLManager.gameWLS)
        if (!g.texture) return false;
      return AdsWL::gameWLManager.gameWLS.size() == kEntries;
    };
    const auto until = std::chrono::steady_clock::now() + 120s;
    int frames = 0;
    while (
        std::chrono::steady_clock::now() < until &&
        !(loaded() && platform::Net::activeRequests() == 0 && platform::Worker::pending() == 0)) {
      platform::Engine::Get().Frame(1.0 / 60.0);
      ++frames;
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(loaded()) << "every entry has its picture";
    EXPECT_GT(frames, kEntries / platform::Worker::maxDonesPerFrame)
        << "pictures came in a few a frame";

    // The main thread's share of the work stays small in every frame: the
    // decoding and shrinking ran on the worker.
    RecordProperty(std::string(which).substr(0, 5) == "first" ? "first_start_longest_feed_work_ms"
                                                              : "next_start_longest_feed_work_ms",
                   std::to_string(AdsWL::longestFrameWorkSeconds() * 1000));
    EXPECT_LT(AdsWL::longestFrameWorkSeconds(), kFrameSeconds);

    long long held = 0;
    for (const auto& g : AdsWL::gameWLManager.gameWLS) {
      EXPECT_EQ(g.pictureWidth, kSide);
      EXPECT_EQ(g.pictureHeight, kSide);
      const platform::Vec2 drawn = ads::GameWLManager::DrawnSize(g.pictureWidth, g.pictureHeight);
      EXPECT_LE(drawn.y, 720) << "drawn to fit the screen";
      EXPECT_LE(g.texture->width(), drawn.x) << "held at no more than it is drawn";
      EXPECT_LE(g.texture->height(), drawn.y);
      held += static_cast<long long>(g.texture->width()) * g.texture->height();
    }
    EXPECT_LE(held, ads::promotion::kMaxFeedPixels) << "within the feed's budget";
    EXPECT_GT(held, ads::promotion::kMaxFeedPixels / 2) << "and not needlessly small";

    // Each picture loaded once: a finished download loads its own entry only.
    int loads = 0;
    {
      std::lock_guard<std::mutex> guard(logLock);
      for (const auto& l : logLines) loads += l.find("gameWl.texture") != std::string::npos;
    }
    EXPECT_EQ(loads, kEntries);
    platform::Destroy(display->gameObject());
    platform::Engine::Get().RunFrames(1);
  };

  SetAnswer(Envelope(list));
  start("first start: the list and its pictures from the network");
  EXPECT_EQ(ReadAll(data / "WL.wat"), list);

  ads::RkAds::listRequested = false;
  AdsWL::gameWLManager = {};
  // Offline: nothing listens where the service was.
  AdsWL::Server =
      "http://127.0.0.1:" + std::to_string(testing_net::ClosedPort()) + "/Kavelor/KavelorWL";
  start("next start, offline: the list and its pictures from the cache");

  // 64 pictures of 2048 x 2048 held whole would be a gigabyte (and the
  // decoder's work buffers more); the bound leaves room for a sanitiser.
  RecordProperty("peak_resident_mb", std::to_string(PeakResidentMegabytes()));
  EXPECT_LT(PeakResidentMegabytes(), 1024);
}

}  // namespace
}  // namespace promo_test
