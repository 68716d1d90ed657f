// The results screen draws the race's telemetry: the plot is filled from the
// samples the race's sampler took.

#include "bike/screens/over_panel.h"
#include "platform/ui/text.h"
#include "racing/telemetry.h"
#include "screens_fixture.h"
#include "ui/telemetry_plot.h"

namespace bike::testing {
namespace {

class ResultsPlotTest : public ScreensTest {};

TEST_F(ResultsPlotTest, TheResultsPlotTheRaceSamples) {
  CarControllerLineRk* car = MakeVehicle();
  BuildUi();
  Frames(1);
  racing::Telemetry* sampler = racing::Telemetry::Live();
  ASSERT_NE(sampler, nullptr) << "the race's screens carry the sampler";
  sampler->running = [] { return true; };
  for (int i = 0; i < 12; ++i) {
    car->speed = 100.0f + 10.0f * static_cast<float>(i);
    car->score = 50.0f * static_cast<float>(i);
    sampler->Advance(racing::Telemetry::kInterval);
  }
  ASSERT_TRUE(OverPanel::Instance);
  OverPanel::Instance->ShowOverResult();
  platform::GameObject* go = OverPanel::Instance->Obj("plotRace");
  ASSERT_NE(go, nullptr);
  const auto* plot = go->GetComponent<ui::TelemetryPlot>();
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(plot->speedHeights().size(), static_cast<size_t>(ui::TelemetryPlot::kColumns));
  EXPECT_FLOAT_EQ(plot->speedHeights()[0], 100.0f / 210);
  // The start line and twelve quarter seconds: thirteen columns.
  EXPECT_FLOAT_EQ(plot->speedHeights()[12], 1.0f);
  EXPECT_FLOAT_EQ(plot->scoreHeights()[12], 1.0f);
  EXPECT_FLOAT_EQ(plot->speedHeights()[13], 0.0f);
}

}  // namespace
}  // namespace bike::testing

namespace bike::testing {
namespace {

// The crash and the continue are marked where they happened in the race, and
// the axes carry their units: km/h up the side, seconds along the bottom.
TEST_F(ResultsPlotTest, TheCrashAndTheContinueAreMarkedOnTheTimeAxis) {
  CarControllerLineRk* car = MakeVehicle();
  BuildUi();
  Frames(1);
  racing::Telemetry* sampler = racing::Telemetry::Live();
  ASSERT_NE(sampler, nullptr);
  bool riding = true;
  sampler->running = [&riding] { return riding; };
  auto ride = [&](int quarters) {
    for (int i = 0; i < quarters; ++i) {
      car->speed = 150;
      sampler->Advance(racing::Telemetry::kInterval);
    }
  };
  ride(20);  // five seconds, then a crash
  car->isDestroyed = true;
  riding = false;
  sampler->Advance(racing::Telemetry::kInterval);
  car->isDestroyed = false;  // the continue
  riding = true;
  ride(20);
  car->isDestroyed = true;  // the end
  riding = false;
  sampler->Advance(racing::Telemetry::kInterval);

  OverPanel::Instance->ShowOverResult();
  const auto* plot = OverPanel::Instance->Obj("plotRace")->GetComponent<ui::TelemetryPlot>();
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(plot->markPlaces().size(), 3u) << "crash, continue, crash";
  EXPECT_NEAR(plot->markPlaces()[0], 0.5f, 0.03f);
  EXPECT_NEAR(plot->markPlaces()[1], 0.5f, 0.03f) << "the continue comes where the crash was";
  EXPECT_NEAR(plot->markPlaces()[2], 1.0f, 0.03f);
  auto text = [](const char* name) {
    platform::GameObject* go = OverPanel::Instance->Obj(name);
    auto* t = go ? go->GetComponent<platform::Text>() : nullptr;
    return t ? t->text : std::string("<missing>");
  };
  EXPECT_EQ(text("plotRaceSpeed"), "SPEED km/h");
  EXPECT_EQ(text("plotRaceSeconds"), "seconds");
  EXPECT_EQ(text("plotRaceTimeEnd"), "10");
  EXPECT_EQ(text("plotRacePeak"), "150");
  EXPECT_EQ(text("plotRaceMarkLabel0"), "CRASH");
  EXPECT_EQ(text("plotRaceMarkLabel1"), "CONTINUE");
}

}  // namespace
}  // namespace bike::testing
