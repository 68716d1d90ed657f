#pragma once

namespace content {
// Registers the car race's models, sounds and the four race scenes ("Play0"
// to "Play3" at build indexes 2 to 5), each a race on its own. The car's
// scenes register the same indexes again afterwards, with the start-up and
// the catalogue around the race.
void RegisterCarRaceContent();
}  // namespace content
