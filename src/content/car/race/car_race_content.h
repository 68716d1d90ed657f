#pragma once

namespace content {
// Registers the car race's models, sounds and the four race scenes ("Play0"
// to "Play3" at build indices 10 to 13).
void RegisterCarRaceContent();
}  // namespace content
