#pragma once
// The bike race's telemetry (racing/telemetry.h): the sampler on the race's
// screens, and the results' plot filled from it.

namespace platform {
class GameObject;
}

namespace bike {

class ScreenPanelBase;

void AddRaceTelemetry(platform::GameObject* host);
// Fills the plot named "plotRace" under the panel with the race's samples.
void ShowRaceTelemetry(const ScreenPanelBase& panel);

}  // namespace bike
