#pragma once

namespace car {
// Names the car race's physics layers and switches off the pairs that never
// matter (traffic against traffic and the barriers, the car's own volumes
// against the road's).
void ConfigureCarRaceLayers();
}  // namespace car
