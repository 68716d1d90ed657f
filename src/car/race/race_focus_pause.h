#pragma once
// The car race's pause on focus loss and on a pad plugged in or out
// (racing/focus_pause.h), through the race's pause screen.

namespace platform {
class GameObject;
}

namespace car {

void AddRaceFocusPause(platform::GameObject* host);

}  // namespace car
