#pragma once
// SDL scancodes and controller ids to the engine's input enums.

#include <SDL.h>

#include "platform/input/input.h"

namespace platform {

Key KeyFromScancode(SDL_Scancode code);
// PadButton::Count when the button is not one the engine knows.
PadButton PadButtonFromSdl(Uint8 button);
PadAxis PadAxisFromSdl(Uint8 axis);

}  // namespace platform
