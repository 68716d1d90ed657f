#pragma once
// The screens of a bike race scene: the HUD, the pause screen, the crash /
// continue / results screen and the message popup, on one canvas. The race
// scene builders call BuildBikeRaceUi() while their scene is being built.

namespace platform {
class GameObject;
}

namespace content {

// Creates the race canvas with every race screen; returns the canvas object.
platform::GameObject* BuildBikeRaceUi();

namespace bike_ui {
// The single screens, each under the given canvas (tests build one alone).
platform::GameObject* BuildPlayPanel(platform::GameObject* canvas);
platform::GameObject* BuildPausePanel(platform::GameObject* canvas);
platform::GameObject* BuildOverPanel(platform::GameObject* canvas);
platform::GameObject* BuildMsgPanel(platform::GameObject* canvas);
// The top bar of the menu screens (coins, title, back).
platform::GameObject* BuildTopPanel(platform::GameObject* canvas);
// A canvas at the 1280x720 reference size.
platform::GameObject* BuildCanvas(const char* name, int sortOrder);
}  // namespace bike_ui

}  // namespace content
