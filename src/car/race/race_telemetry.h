#pragma once
// The car race's telemetry sampler (racing/telemetry.h), from the start of the
// race clock to its end.

namespace platform {
class GameObject;
}

namespace car {

void AddRaceTelemetry(platform::GameObject* host);

}  // namespace car
