// The results' plot: each column the top speed of its stretch of the race and
// the score at its end, scaled to the race's peaks; a short race fills only the
// columns it has; no samples draw nothing.

#include "ui/telemetry_plot.h"

#include <vector>

#include "ui_fixture.h"

namespace uitest {
namespace {

using ui::TelemetryPlot;

class TelemetryPlotTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plot = TelemetryPlot::Build(root, "plot", {0.5f, 0.5f}, {0, 0}, {200, 120}, {0.5f, 0.5f});
  }
  int Shown(const char* kind) const {
    int n = 0;
    for (int i = 0; i < TelemetryPlot::kColumns; ++i)
      if (FindUiObject(*root, std::string("plot") + kind + std::to_string(i), false)) ++n;
    return n;
  }
  TelemetryPlot* plot = nullptr;
};

TEST_F(TelemetryPlotTest, ColumnsShowThePeakSpeedAndTheScoreAtTheirEnd) {
  // Two samples per column: a dip inside a column does not hide its peak.
  std::vector<float> speed, score;
  for (int i = 0; i < 2 * TelemetryPlot::kColumns; ++i) {
    speed.push_back(i % 2 ? 50.0f : 100.0f);
    score.push_back(static_cast<float>(i + 1));
  }
  speed[10] = 200;  // column 5's peak is the race's
  plot->SetSeries(speed, score);
  ASSERT_EQ(plot->speedHeights().size(), static_cast<size_t>(TelemetryPlot::kColumns));
  EXPECT_FLOAT_EQ(plot->speedHeights()[0], 0.5f);
  EXPECT_FLOAT_EQ(plot->speedHeights()[5], 1.0f);
  EXPECT_FLOAT_EQ(plot->scoreHeights()[0], 2.0f / 80);
  EXPECT_FLOAT_EQ(plot->scoreHeights().back(), 1.0f);
  EXPECT_EQ(Shown("Bar"), TelemetryPlot::kColumns);
  EXPECT_EQ(FindUiObject(*root, "plotPeak")->GetComponent<Text>()->text, "200")
      << "the top of the km/h axis";
}

TEST_F(TelemetryPlotTest, AShortRaceFillsItsColumnsAndNoSamplesDrawNothing) {
  plot->SetSeries({10, 20, 0}, {0, 5, 5});
  EXPECT_EQ(Shown("Dot"), 3);
  EXPECT_EQ(Shown("Bar"), 2) << "a standstill draws no bar";
  plot->SetSeries({}, {});
  EXPECT_EQ(Shown("Dot"), 0);
  EXPECT_EQ(Shown("Bar"), 0);
  EXPECT_EQ(FindUiObject(*root, "plotPeak")->GetComponent<Text>()->text, "");
}

}  // namespace
}  // namespace uitest
