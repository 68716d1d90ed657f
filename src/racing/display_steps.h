#pragma once
// What a press on a display and accessibility screen does, the same for both
// variants: each row's button steps its setting to the next choice (the last
// wraps round to the first), and its caption names the choice. A press stores
// the settings and applies them at once; the screens keep only their look and
// repaint what the new choice changes (the cue swatches, the race's cues).

#include <optional>
#include <string>
#include <vector>

#include "platform/i18n/translate.h"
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
  Language,      // the player's language (racing/language_setting.h), relabels every screen
  ResetProgress  // not a setting: empties the save (racing/progress_reset.h)
};

struct DisplayRowName {
  DisplayRow row;
  const char* button;       // its caption is the object named button + "Caption"
  platform::TextKey label;  // what the row is called on screen (a layout's SetKey)
};

// The rows, top to bottom.
inline constexpr DisplayRowName kDisplayRows[] = {
    // TRANSLATORS: the display settings' rows, at most about 18 letters each
    {DisplayRow::WindowMode, "btnWindowMode", platform::TrNoopC("display row", "WINDOW")},
    {DisplayRow::Resolution, "btnResolution", platform::TrNoop("RESOLUTION")},
    // TRANSLATORS: waiting for the screen's refresh before showing a frame
    {DisplayRow::Vsync, "btnVsync", platform::TrNoop("VSYNC")},
    // TRANSLATORS: the most frames drawn in a second
    {DisplayRow::FrameCap, "btnFrameCap", platform::TrNoop("FRAME CAP")},
    // TRANSLATORS: the resolution the 3D road is drawn at, against the window's
    {DisplayRow::RenderScale, "btnRenderScale", platform::TrNoop("3D SCALE")},
    // TRANSLATORS: the size of the menus, buttons and texts
    {DisplayRow::UiScale, "btnUiScale", platform::TrNoop("UI SCALE")},
    // TRANSLATORS: warning colours a colour-blind player tells apart
    {DisplayRow::ColourBlind, "btnColourBlind", platform::TrNoop("COLOUR-BLIND CUES")},
    // TRANSLATORS: sounds written on screen for a player who cannot hear them
    {DisplayRow::SoundCues, "btnSoundCues", platform::TrNoop("SOUND CUES")},
    // TRANSLATORS: the size of the on-screen pedals and arrows
    {DisplayRow::TouchControls, "btnTouchControls", platform::TrNoop("TOUCH BUTTONS")},
    {DisplayRow::Language, "btnLanguage", platform::TrNoop("LANGUAGE")},
    // TRANSLATORS: empties the save: coins, vehicles, records, settings
    {DisplayRow::ResetProgress, "btnResetProgress", platform::TrNoop("RESET PROGRESS")}};

// The sizes the resolution row steps through. Windowed: the common window
// sizes that fit the display's usable area. Fullscreen: the display's own
// modes. Either falls back to common sizes when the display says nothing (no
// window, as in a headless run, or a driver with no screen).
std::vector<platform::Resolution> DisplaySizes(WindowMode mode = WindowMode::Windowed);

// Steps d's row to its next choice. A value that is not among the choices (a
// size the display no longer has) steps to the first.
void StepDisplayRow(DisplaySettings& d, DisplayRow row,
                    const std::vector<platform::Resolution>& sizes);
// "WINDOWED", "1280 x 720", "ON", "60 FPS", "UNCAPPED", "90 %", "DEUTSCH", ...
// in the current language
std::string DisplayRowCaption(const DisplaySettings& d, DisplayRow row);
// The row a button stands for; none for any other name.
std::optional<DisplayRow> DisplayRowOf(const std::string& button);

// A press on button: steps this run's settings, stores them and applies the
// row (the window itself only for the window's rows).
// Returns the row stepped, or none (and changes nothing) for another name.
std::optional<DisplayRow> PressDisplayButton(const std::string& button);

}  // namespace racing
