#pragma once
// The car variant's screens as scene content: the menu's canvases (over the
// showroom of the start scene) and the whole garage scene with its map and
// mode page, settings, popups and loading screen.

namespace platform {
class GameObject;
}

namespace content::car_ui {

// The animation service and the keys every car screen scene brings.
void BuildScreenServices();
// The menu, the quit dialog, the sign-in board and the promotion window.
void BuildMenuCanvases();
// The garage scene's objects (start-up object included).
void BuildGarageScene();
// The crash, continue offer and results screen a race scene brings (hidden
// until the race hands it its figures).
void BuildResultsCanvas();
// The race information screen the race controller writes to.
void BuildRaceInfoCanvas();
// The race's controls: the pedals and steering of each control scheme, the
// nitro and its gauge, horn, camera and pause.
void BuildGameViewCanvas();
// The race's pause menu, its settings page and the resume countdown.
void BuildPauseCanvas();
// The controls and the display screens the garage's settings open.
// The controls and display pages, over the canvases below canvasOrder (the
// garage's settings, or the race's pause menu).
void BuildSettingsScreens(int canvasOrder = 10);
// The race's caption line for the sounds that carry meaning, its sound cues
// wired to it and its cue colours painted (after the race's other canvases).
void BuildRaceCues();

}  // namespace content::car_ui
