#pragma once
// The results' race plot, fed from the scene's telemetry sampler: the same
// speed, score, crash and continue marks on either variant's results.

namespace ui {
class TelemetryPlot;
}

namespace racing {

// Draws the live sampler's race on the plot; an empty plot without a sampler.
void ShowLiveRace(ui::TelemetryPlot& plot);

}  // namespace racing
