#pragma once
// The bike's cue colours from the player's palette (racing/cue_palette.h): the
// near-miss pop-ups and combo ring, the wrong-way warning, the added time and
// the results' coin lines, found by name under a canvas. The standard palette
// is the layouts' own colours, so applying it changes nothing.

namespace platform {
class GameObject;
}

namespace bike {

void ApplyCueColours(platform::GameObject& canvas);
// Every canvas on screen (after the setting changes).
void ApplyCueColoursEverywhere();

}  // namespace bike
