#pragma once
// The car variant's sounds, synthesised: every clip name the sound manager
// is asked for, registered under its folder, and one engine loop per car.

#include <string>

#include "content/kit/synth.h"

namespace content {

// The synthesised samples of a clip name ("ButtonClick"); empty for an
// unknown name.
PcmClip CarClipSamples(const std::string& name);
// The engine loop of car id 0..7.
PcmClip CarEngineSamples(int carId);
std::string CarEngineClipPath(int carId);

// Starts the menu music on another core while the window opens.
void PrepareCarSoundsEarly();
void RegisterCarSounds();

}  // namespace content
