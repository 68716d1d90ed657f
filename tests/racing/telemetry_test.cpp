// The race's telemetry: a sample every quarter second of race time, none while
// the race is not running, bounded over a long run, and carried in the report.

#include "racing/telemetry.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using racing::Telemetry;

// The component reads the race through callbacks into this fixture, so a test steers it by
// assigning running, speed and score. The engine is shut down in TearDown, while the members those
// callbacks read still exist.
class TelemetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    t = platform::GameObject::Create("Race")->AddComponent<Telemetry>();
    t->running = [this] { return running; };
    t->speed = [this] { return speed; };
    t->score = [this] { return score; };
  }
  void TearDown() override { platform::Engine::Shutdown(); }
  // Speed and score rise before each Advance, so the sample taken on frame n holds speed n and
  // score 10n. Calling Advance directly keeps the engine's own frames out of the count.
  void Ride(int frames) {
    for (int i = 0; i < frames; ++i) {
      speed += 1;
      score += 10;
      t->Advance(1.0f / 60.0f);
    }
  }
  Telemetry* t = nullptr;
  bool running = true;
  float speed = 0, score = 0;
};

TEST_F(TelemetryTest, AQuarterSecondApartFromTheStartAndNoneWhileStopped) {
  Ride(60);
  ASSERT_EQ(t->samples().size(), 5u);  // 0, 0.25, 0.5, 0.75, 1
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(t->samples()[i].time, 0.25f * i, 0.02f);
  EXPECT_FLOAT_EQ(t->samples()[0].speed, 1);
  EXPECT_FLOAT_EQ(t->samples()[4].score, 600);

  running = false;  // paused, crashed, over
  Ride(120);
  EXPECT_EQ(t->samples().size(), 5u);
  running = true;
  t->Advance(3.0f);  // a stall: one sample, not twelve equal ones
  EXPECT_EQ(t->samples().size(), 6u);
  // One second ridden plus the stall of three makes 4. The 120 stopped frames would have made it
  // 6.
  EXPECT_NEAR(t->samples().back().time, 4.0f, 0.02f) << "paused time is not race time";
}

// One Advance per interval would give 20000 samples. The count stays bounded because the interval
// widens as the run grows, while the samples still reach from time 0 to nearly the end.
TEST_F(TelemetryTest, ALongRunKeepsItsWholeSpanInBoundedMemory) {
  for (int i = 0; i < 20000; ++i) t->Advance(Telemetry::kInterval);  // 83 minutes
  const auto& s = t->samples();
  EXPECT_LT(s.size(), Telemetry::kMaxSamples);
  EXPECT_GT(s.size(), Telemetry::kMaxSamples / 4);
  EXPECT_GT(t->interval(), Telemetry::kInterval);
  EXPECT_EQ(s.front().time, 0);
  EXPECT_NEAR(s.back().time, 20000 * Telemetry::kInterval, 2 * t->interval());
  for (size_t i = 1; i < s.size(); ++i) ASSERT_GT(s[i].time, s[i - 1].time);
}

TEST_F(TelemetryTest, TheReportCarriesTimeSpeedAndScoreTriples) {
  Ride(16);
  const nlohmann::json r = Telemetry::Report();
  ASSERT_EQ(r.size(), 2u);
  // The second sample falls on frame 15: 0.25 s, speed 15, score 150.
  EXPECT_EQ(r[1].dump(), "[0.25,15.0,150.0]");
  platform::Destroy(t->gameObject());
  // A frame must run for the destruction to take effect before the report is asked for again.
  platform::Engine::Get().RunFrames(1);
  EXPECT_EQ(Telemetry::Report().dump(), "[]");
}

}  // namespace
