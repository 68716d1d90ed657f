// The results screen draws the race's telemetry: the plot is filled from the
// samples the race's sampler took.

#include "bike/screens/over_panel.h"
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
