#pragma once
// The race's sound effects. Loops (skid, nitro, scrape) repeat without a
// seam; the rest are one-shots.

#include "content/kit/synth.h"

namespace content::bike_sounds {

PcmClip SkidLoop();
PcmClip NitroLoop();
PcmClip ScrapeLoop();
PcmClip Crash();
PcmClip GearShift();
// A car's double beep and a lorry's long blare.
PcmClip CarHorn();
PcmClip LorryHorn();
PcmClip NearMiss();

}  // namespace content::bike_sounds
