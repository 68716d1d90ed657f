/*
 * Copies the live sampler's samples and marks into the plot's own types.
 */
#include "racing/race_plot.h"

#include <vector>

#include "racing/telemetry.h"
#include "ui/telemetry_plot.h"

namespace racing {

void ShowLiveRace(ui::TelemetryPlot& plot) {
  std::vector<ui::PlotPoint> points;
  std::vector<ui::PlotMark> marks;
  if (const Telemetry* t = Telemetry::Live()) {
    for (const TelemetrySample& s : t->samples()) points.push_back({s.time, s.speed, s.score});
    for (const TelemetryMark& m : t->marks())
      marks.push_back({m.time, m.kind == TelemetryMark::Kind::Crash
                                   ? ui::PlotMark::Kind::Crash
                                   : ui::PlotMark::Kind::Continue});
  }
  // Called with or without a sampler: without one both lists are still empty, so the plot gets an
  // empty race.
  plot.SetRace(points, marks);
}

}  // namespace racing
