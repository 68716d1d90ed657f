#pragma once
// The car race's clips, synthesised: engines, horns, impacts, the nitro, the
// scrape along the barrier, the skid and the police siren, registered under
// "CarAudio/" + name.

namespace content::car_race {
void RegisterCarRaceSounds();
}
