#include "racing/display_steps.h"

#include <algorithm>
#include <cstddef>

#include "platform/i18n/text_format.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "racing/input_hints.h"
#include "racing/language_setting.h"
#include "racing/progress_reset.h"
#include "racing/shared_words.h"

namespace racing {

namespace {

// The modulo wraps the last choice to the first: among the frame caps 144 gives 0, and 0 gives 30.
// A value between the choices, such as a stored UI scale of 110, gives the first, 100. The choices
// must be distinct, or the search would stop at the first copy and never get past it.
template <class T, std::size_t N>
T Next(const T (&choices)[N], T current) {
  for (std::size_t i = 0; i < N; ++i)
    if (choices[i] == current) return choices[(i + 1) % N];
  return choices[0];
}

std::string OnOff(bool on) {
  return WordText(on ? Word::On : Word::Off);
}
std::string WindowModeText(WindowMode m) {
  switch (m) {
    case WindowMode::Fullscreen:
      return platform::Tr("FULLSCREEN");
    case WindowMode::Borderless:
      // TRANSLATORS: a window without a frame that covers the whole screen
      return platform::Tr("BORDERLESS");
    default:
      return platform::Tr("WINDOWED");
  }
}
std::string Percent(int p) {
  return std::to_string(p) + " %";
}

}  // namespace

std::vector<platform::Resolution> DisplaySizes(WindowMode mode) {
  std::vector<platform::Resolution> sizes;
  platform::DesktopArea area;
  if (mode == WindowMode::Fullscreen)
    sizes = platform::Display::Resolutions();
  else if (platform::Display::UsableArea(&area))
    sizes = platform::FittedWindowSizes(area);
  if (sizes.empty()) sizes = {{1920, 1080}, {1600, 900}, {1280, 720}};
  return sizes;
}

void StepDisplayRow(DisplaySettings& d, DisplayRow row,
                    const std::vector<platform::Resolution>& sizes) {
  switch (row) {
    case DisplayRow::WindowMode: {
      constexpr WindowMode modes[] = {WindowMode::Windowed, WindowMode::Fullscreen,
                                      WindowMode::Borderless};
      d.windowMode = Next(modes, d.windowMode);
      break;
    }
    case DisplayRow::Resolution: {
      if (sizes.empty()) break;
      auto at = std::find(sizes.begin(), sizes.end(), platform::Resolution{d.width, d.height});
      const platform::Resolution next =
          at == sizes.end() || std::next(at) == sizes.end() ? sizes.front() : *std::next(at);
      d.width = next.width;
      d.height = next.height;
      break;
    }
    case DisplayRow::Vsync:
      d.vsync = !d.vsync;
      break;
    case DisplayRow::FrameCap:
      d.frameCap = Next(DisplaySettings::kFrameCaps, d.frameCap);
      break;
    case DisplayRow::RenderScale:
      d.renderScalePercent = Next(DisplaySettings::kRenderScales, d.renderScalePercent);
      break;
    case DisplayRow::UiScale:
      d.uiScalePercent = Next(DisplaySettings::kUiScales, d.uiScalePercent);
      break;
    case DisplayRow::ColourBlind:
      d.colourBlindCues = !d.colourBlindCues;
      break;
    case DisplayRow::SoundCues:
      d.soundCues = !d.soundCues;
      break;
    case DisplayRow::TouchControls:
      d.touchControlsPercent = Next(DisplaySettings::kTouchControlSizes, d.touchControlsPercent);
      break;
    case DisplayRow::Language:
    case DisplayRow::ResetProgress:
      break;  // not among d: PressDisplayButton steps and stores them
  }
}

std::string DisplayRowCaption(const DisplaySettings& d, DisplayRow row) {
  switch (row) {
    case DisplayRow::WindowMode:
      return WindowModeText(d.windowMode);
    case DisplayRow::Resolution:
      return std::to_string(d.width) + " x " + std::to_string(d.height);
    case DisplayRow::Vsync:
      return OnOff(d.vsync);
    case DisplayRow::FrameCap:
      // TRANSLATORS: no cap on the frames drawn in a second
      if (d.frameCap <= 0) return platform::Tr("UNCAPPED");
      // TRANSLATORS: a cap on the frames drawn in a second
      return platform::FormatText(platform::Tr("%d FPS"), {d.frameCap});
    case DisplayRow::RenderScale:
      return Percent(d.renderScalePercent);
    case DisplayRow::UiScale:
      return Percent(d.uiScalePercent);
    case DisplayRow::ColourBlind:
      return OnOff(d.colourBlindCues);
    case DisplayRow::SoundCues:
      return OnOff(d.soundCues);
    case DisplayRow::TouchControls:
      // Without a touch screen the on-screen buttons are the mouse's.
      if (!DesktopWithoutTouch()) return Percent(d.touchControlsPercent);
      // TRANSLATORS: the on-screen buttons' size ("90 %"); without a touch screen the mouse
      // presses them
      return platform::FormatText(platform::Tr("%s (MOUSE)"), {Percent(d.touchControlsPercent)});
    case DisplayRow::Language:
      return LanguageChoiceName(StoredLanguage());
    case DisplayRow::ResetProgress:
      return ProgressResetCaption();
  }
  return "";
}

// Compares the text exactly, case included, so a renamed button in a layout needs the same change
// in kDisplayRows.
std::optional<DisplayRow> DisplayRowOf(const std::string& button) {
  for (const DisplayRowName& r : kDisplayRows)
    if (button == r.button) return r.row;
  return std::nullopt;
}

std::optional<DisplayRow> PressDisplayButton(const std::string& button) {
  const std::optional<DisplayRow> row = DisplayRowOf(button);
  if (!row) return row;
  if (*row == DisplayRow::ResetProgress) {
    PressProgressReset();
    return row;
  }
  if (*row == DisplayRow::Language) {
    // Stored and shown at once: the keyed captions relabel themselves, the
    // screens' listeners write their own texts again.
    ChooseLanguage(StepLanguage(StoredLanguage(), 1));
    return row;
  }
  DisplaySettings& d = DisplaySettings::Current();
  StepDisplayRow(d, *row,
                 *row == DisplayRow::Resolution ? DisplaySizes(d.windowMode)
                                                : std::vector<platform::Resolution>{});
  d.Save();
  // Only the window's own rows touch the window: a window opened at another
  // size (by --window) keeps it when the player only turns the cues on.
  switch (*row) {
    case DisplayRow::WindowMode:
    case DisplayRow::Resolution:
    case DisplayRow::Vsync:
    case DisplayRow::FrameCap:
      d.Apply();
      break;
    case DisplayRow::RenderScale:
      if (platform::Renderer* r = platform::Renderer::Get())
        r->SetRenderScale(static_cast<float>(d.renderScalePercent) / 100.0f);
      break;
    case DisplayRow::UiScale:
      platform::Canvas::SetUiScale(static_cast<float>(d.uiScalePercent) / 100.0f);
      break;
    case DisplayRow::ColourBlind:
    case DisplayRow::SoundCues:
    case DisplayRow::TouchControls:
    case DisplayRow::Language:
    case DisplayRow::ResetProgress:
      break;  // read where they are drawn
  }
  return row;
}

}  // namespace racing
