#pragma once
// The menu screens of the bike variant: the title with its exit and loading
// overlays, the garage with its paint shop and vehicle offer, the map, mode,
// loading and settings screens, and the VIP, super-gift and rating offers.

namespace platform {
class GameObject;
}

namespace content::bike_ui {

platform::GameObject* BuildFirstPanel(platform::GameObject* canvas);
platform::GameObject* BuildExitPanel(platform::GameObject* canvas);
platform::GameObject* BuildLoadWaitPanel(platform::GameObject* canvas);

// The garage; carParent is the stand the display copy turns on.
platform::GameObject* BuildCarsPanel(platform::GameObject* canvas, platform::GameObject* carParent);
platform::GameObject* BuildPaintPanel(platform::GameObject* canvas);
platform::GameObject* BuildShopCarPanel(platform::GameObject* canvas);

platform::GameObject* BuildMapPanel(platform::GameObject* canvas);
// In a race the mode screen has its own close button (there is no top bar).
platform::GameObject* BuildModePanel(platform::GameObject* canvas, bool inRace);
platform::GameObject* BuildLoadPanel(platform::GameObject* canvas);
platform::GameObject* BuildSetPanel(platform::GameObject* canvas);

platform::GameObject* BuildSubscribePanel(platform::GameObject* canvas);
platform::GameObject* BuildSuperGiftPanel(platform::GameObject* canvas);
platform::GameObject* BuildRatePanel(platform::GameObject* canvas);

// The menu screens a race scene holds, opened from its pause and results
// screens: mode, loading, settings, loading wait, vehicle offer and rating.
void BuildRaceMenuScreens(platform::GameObject* canvas);

}  // namespace content::bike_ui
