#include "content/bike/ui/race_ui.h"

#include "bike/screens/cue_colours_rk.h"
#include "bike/screens/race_focus_pause.h"
#include "bike/screens/race_telemetry.h"
#include "bike/screens/screen_keys.h"
#include "bike/screens/screens_autopilot.h"
#include "bike/screens/sound_cues_rk.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/menu_ui.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace content {

namespace bike_ui {

platform::GameObject* BuildCanvas(const char* name, int sortOrder) {
  auto* go = platform::GameObject::Create(name);
  auto* canvas = go->AddComponent<platform::Canvas>();
  canvas->referenceResolution = {1280, 720};
  canvas->matchWidthOrHeight = 0.5f;
  canvas->sortOrder = sortOrder;
  return go;
}

}  // namespace bike_ui

platform::GameObject* BuildBikeRaceUi() {
  // The screens look their controls up when created: hold creation back until
  // every screen's tree is complete (a scene build already does; a test may not).
  bike_ui::DeferCreated defer;
  platform::GameObject* canvas = bike_ui::BuildCanvas("RaceCanvas", 10);
  bike_ui::BuildPlayPanel(canvas);
  bike_ui::BuildOverPanel(canvas);
  bike_ui::BuildPausePanel(canvas);
  bike_ui::BuildRaceMenuScreens(canvas);
  bike_ui::BuildMsgPanel(canvas);
  canvas->AddComponent<bike::ScreenKeys>();
  canvas->AddComponent<bike::ScreensAutopilot>();
  bike::AddRaceFocusPause(canvas);
  bike::AddRaceTelemetry(canvas);
  bike::ShowSoundCuesInRace();
  bike::ApplyCueColours(*canvas);
  return canvas;
}

}  // namespace content
