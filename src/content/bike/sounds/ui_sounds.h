#pragma once
// The sounds of the screens: the button click, the continue offer's clock
// and the menu music.

#include "content/kit/synth.h"

namespace content::bike_sounds {

PcmClip ButtonClick();
// One second of tick and tock, for looping.
PcmClip ClockTickingLoop();
// An eight-bar stereo loop, seamless.
PcmClip MenuMusic();

}  // namespace content::bike_sounds
