#pragma once
// The bike variant's sounds as resources ("Audio/NearMiss", "Audio/UI/BGM0",
// the engine loops...). Each is synthesised when first heard, or ahead of it
// on other cores; once heard, the sound device holds the only copy.

#include <cstddef>
#include <string>

namespace content {

// Registers every sound path. Safe to call again.
void RegisterBikeSounds();
// Starts synthesising the first screen's sounds on another thread, so that
// their first load finds them ready. Optional; safe to call more than once.
void PrepareBikeSoundsEarly();

// Starts synthesising every sound a race may play on other threads, so that
// no race frame waits for one. Optional; safe to call more than once.
void PrepareBikeRaceSounds();

// Bytes of samples synthesised ahead and not yet taken by their clip
// (diagnostics: what the sounds hold beside the device's copies).
std::size_t BikeSoundBytesWaiting();

// The engine loop of a vehicle id (ids outside 0..7 give bike 0's), the
// template data of its vehicle's sound component.
std::string BikeEngineClipPath(int vehicleId);

}  // namespace content
