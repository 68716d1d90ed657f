#pragma once
// Reading the car's progress back from the preference store. A hand-edited or
// damaged store may hold a value of the wrong type or out of range; the game
// then logs which key was bad and uses the default, so nothing crashes and no
// balance goes negative.

#include <string>

#include "platform/core/math.h"

namespace car {

// The stored integer, or `fallback` when the key is missing. A value of
// another type, or outside min..max, is logged and gives `fallback`.
int ReadStoredInt(const std::string& key, int fallback, int min, int max);
// Booleans are the facade's "true"/"false" strings; anything else is logged.
bool ReadStoredBool(const std::string& key, bool fallback);
// A colour of four float keys; a channel outside 0..1 or of another type
// gives the whole fallback colour.
platform::Color ReadStoredColor(const std::string& key, const platform::Color& fallback);

}  // namespace car
