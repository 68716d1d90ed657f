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
// The race's countdown: a short beep for each number, a longer, higher one for "GO".
PcmClip CountdownBeep();
PcmClip CountdownGo();
// A short rising fanfare as the results come up (a one-shot, not music).
PcmClip ResultsJingle();

}  // namespace content::bike_sounds
