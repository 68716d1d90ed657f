#pragma once
// The bike race's on-screen sound cues (racing/sound_cues.h): a caption in
// the race lane's messages.

namespace bike {

void ShowSoundCuesInRace();

}  // namespace bike
