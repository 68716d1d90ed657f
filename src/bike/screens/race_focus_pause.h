#pragma once
// The bike race's pause on focus loss and on a pad plugged in or out
// (racing/focus_pause.h), through the race screen's pause button.

namespace platform {
class GameObject;
}

namespace bike {

void AddRaceFocusPause(platform::GameObject* host);

}  // namespace bike
