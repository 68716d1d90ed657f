#pragma once
// What a press on a display and accessibility screen does, the same for both
// variants: each row's button steps its setting to the next choice (the last
// wraps round to the first), and its caption names the choice. A press stores
// the settings and applies them at once; the screens keep only their look and
// repaint what the new choice changes (the cue swatches, the race's cues).

#include <optional>
#include <string>
#include <vector>

#include "platform/window/display.h"
#include "racing/display_settings.h"

namespace racing {

enum class DisplayRow {
  WindowMode,
  Resolution,
  Vsync,
  FrameCap,
  RenderScale,
  UiScale,
  ColourBlind,
  SoundCues,
  TouchControls,
  ResetProgress  // not a setting: empties the save (racing/progress_reset.h)
};

struct DisplayRowName {
  DisplayRow row;
  const char* button;  // its caption is the object named button + "Caption"
  const char* label;   // what the row is called on screen
};

// The rows, top to bottom.
inline constexpr DisplayRowName kDisplayRows[] = {
    {DisplayRow::WindowMode, "btnWindowMode", "WINDOW"},
    {DisplayRow::Resolution, "btnResolution", "RESOLUTION"},
    {DisplayRow::Vsync, "btnVsync", "VSYNC"},
    {DisplayRow::FrameCap, "btnFrameCap", "FRAME CAP"},
    {DisplayRow::RenderScale, "btnRenderScale", "3D SCALE"},
    {DisplayRow::UiScale, "btnUiScale", "UI SCALE"},
    {DisplayRow::ColourBlind, "btnColourBlind", "COLOUR-BLIND CUES"},
    {DisplayRow::SoundCues, "btnSoundCues", "SOUND CUES"},
    {DisplayRow::TouchControls, "btnTouchControls", "TOUCH BUTTONS"},
    {DisplayRow::ResetProgress, "btnResetProgress", "RESET PROGRESS"}};

// The sizes the resolution row steps through. Windowed: the common window
// sizes that fit the display's usable area. Fullscreen: the display's own
// modes. Either falls back to common sizes when the display says nothing (no
// window, as in a headless run, or a driver with no screen).
std::vector<platform::Resolution> DisplaySizes(WindowMode mode = WindowMode::Windowed);

// Steps d's row to its next choice. A value that is not among the choices (a
// size the display no longer has) steps to the first.
void StepDisplayRow(DisplaySettings& d, DisplayRow row,
                    const std::vector<platform::Resolution>& sizes);
// "WINDOWED", "1280 x 720", "ON", "60 FPS", "UNCAPPED", "90 %", ...
std::string DisplayRowCaption(const DisplaySettings& d, DisplayRow row);
// The row a button stands for; none for any other name.
std::optional<DisplayRow> DisplayRowOf(const std::string& button);

// A press on button: steps this run's settings, stores them and applies the
// row (the window itself only for the window's rows).
// Returns the row stepped, or none (and changes nothing) for another name.
std::optional<DisplayRow> PressDisplayButton(const std::string& button);

}  // namespace racing
