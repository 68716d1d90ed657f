#pragma once
// The display and accessibility settings both variants share: window mode,
// resolution, vsync, frame cap, the 3D view's render scale, the UI scale, the
// colour-blind-safe cue colours and the on-screen cues for meaningful sounds.
// Stored with the other settings (one preference key each, written as they
// change) and applied at once, without a restart. Out-of-range stored values
// are clamped to the nearest allowed one.

#include <string>
#include <vector>

namespace racing {

enum class WindowMode { Windowed = 0, Fullscreen = 1, Borderless = 2 };

struct DisplaySettings {
  WindowMode windowMode = WindowMode::Windowed;
  int width = 1280;  // the windowed size, or the exclusive fullscreen mode
  int height = 720;
  // Where the player last left the window (desktop points); unplaced, it
  // opens centred.
  bool placed = false;
  int windowX = 0, windowY = 0;
  bool vsync = true;
  int frameCap = 60;             // frames a second without vsync; 0 uncapped
  int renderScalePercent = 100;  // 50..100
  int uiScalePercent = 100;      // 75..150 (the canvas fits larger screens back inside)
  bool colourBlindCues = false;
  bool soundCues = false;
  int touchControlsPercent = 100;  // the race HUD's on-screen controls, 75..110

  // The choices the settings screens step through, in their order.
  static constexpr int kFrameCaps[] = {30, 60, 120, 144, 0};
  static constexpr int kRenderScales[] = {100, 90, 80, 70, 60, 50};
  static constexpr int kUiScales[] = {100, 125, 150, 75, 90};
  // Larger on-screen controls than 110 % would run into the race's readouts
  // (the combo badge over the nitro, the score bar beside the horn).
  static constexpr int kTouchControlSizes[] = {100, 110, 75, 90};

  // This run's settings, loaded from the preferences at first use.
  static DisplaySettings& Current();
  void Load();
  void Save() const;
  // Hands the settings to the window, the renderer and the canvases (what
  // has no window, as in a headless run, is skipped).
  void Apply() const;
  // Save and Apply.
  void Commit() const;
  // Only the settings a player has stored, so that a fresh install keeps the
  // command line's window.
  static bool AnyStored();

  static std::string WindowModeName(WindowMode m);  // "WINDOWED", ...

  // Takes the live window's size and mode (not stored), for a window the
  // command line or a fresh install opened: the display screen shows the
  // window as it is until the player changes it. Sizes outside what Load
  // accepts are left alone.
  void FollowWindow(int windowWidth, int windowHeight, bool fullscreen);
  // Takes a place and size the player gave the window by hand (a drag, a
  // resize), for a windowed window: they are stored and the window opens
  // there next time. Sizes outside what Load accepts keep the place only.
  void FollowChosenGeometry(int x, int y, int windowWidth, int windowHeight);
};

// A player's stored windowed size and place, for the window about to open
// (so that it opens there rather than moving after): false, leaving window
// alone, when none is stored or the stored mode is not windowed.
bool StoredWindowPlacement(int* width, int* height, bool* placed, int* x, int* y);

// Loads the stored settings and applies them once the window is open. The
// window's own (mode, size, place, vsync, cap) only with window set and once a
// player has stored them: a fresh install, or a run given window flags, keeps
// the command line's window. With window set, a window the player moves or
// resizes is remembered from then on (and the display screen's RESOLUTION
// row follows it).
void ApplyStoredDisplaySettings(bool window);

}  // namespace racing
