#pragma once
// The options of the settings windows' choices (camera and steering), marked
// for the catalogue, and the way a dropdown shows them in the player's
// language. The options' order is the stored setting's: index 2 of the
// steering is the wheel in every language.

#include <vector>

#include "platform/i18n/translate.h"

namespace platform {
class Dropdown;
}

namespace car {

// By SetManager's camera index: chase, far chase, bumper, cockpit.
const std::vector<platform::TextKey>& CameraViewWords();
// By SetManager's control type: tilt, arrows, wheel.
const std::vector<platform::TextKey>& SteeringWords();

// Fills the dropdown's options with the keys' translations and shows its
// chosen one again; the value stays.
void ShowChoices(platform::Dropdown* dropdown, const std::vector<platform::TextKey>& keys);

}  // namespace car
