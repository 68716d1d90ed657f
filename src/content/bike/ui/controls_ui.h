#pragma once
// The bike's desktop settings screens reached from the settings: the controls
// (key and pad bindings) and the display and accessibility settings.

namespace platform {
class GameObject;
}

namespace content::bike_ui {

platform::GameObject* BuildControlsPanel(platform::GameObject* canvas);
platform::GameObject* BuildDisplayPanel(platform::GameObject* canvas);

}  // namespace content::bike_ui
