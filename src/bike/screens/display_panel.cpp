#include "bike/screens/display_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bike/screens/cue_colours_rk.h"
#include "bike/screens/set_panel.h"
#include "platform/ui/image.h"
#include "platform/window/display.h"
#include "racing/cue_palette.h"
#include "racing/display_settings.h"

namespace bike {

namespace {
using racing::DisplaySettings;

std::string OnOff(bool on) {
  return on ? "ON" : "OFF";
}
std::string Percent(int p) {
  return std::to_string(p) + " %";
}

// The display's sizes; a display that lists none (no window) still offers the
// common ones.
std::vector<platform::Resolution> Sizes() {
  std::vector<platform::Resolution> sizes = platform::Display::Resolutions();
  if (sizes.empty()) sizes = {{1920, 1080}, {1600, 900}, {1280, 720}};
  return sizes;
}

template <class T, std::size_t N>
T Next(const T (&choices)[N], T current) {
  for (std::size_t i = 0; i < N; ++i)
    if (choices[i] == current) return choices[(i + 1) % N];
  return choices[0];
}
}  // namespace

void DisplayPanel::OnCreated() {
  BasePanel::OnCreated();
  // It stands in for the settings: Back (Escape) presses its own close button.
  gameState = GameState::SET_PANEL;
  HidePanel();
}

void DisplayPanel::OpenFromSettings() {
  if (!Instance) return;
  if (SetPanel::Instance) SetPanel::Instance->HidePanel();
  Instance->ShowPanel();
}

void DisplayPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  Refresh();
}

void DisplayPanel::Refresh() {
  const DisplaySettings& d = DisplaySettings::Current();
  SetText("btnWindowModeCaption", DisplaySettings::WindowModeName(d.windowMode));
  SetText("btnResolutionCaption", std::to_string(d.width) + " x " + std::to_string(d.height));
  SetText("btnVsyncCaption", OnOff(d.vsync));
  SetText("btnFrameCapCaption", d.frameCap > 0 ? std::to_string(d.frameCap) + " FPS" : "UNCAPPED");
  SetText("btnRenderScaleCaption", Percent(d.renderScalePercent));
  SetText("btnUiScaleCaption", Percent(d.uiScalePercent));
  SetText("btnColourBlindCaption", OnOff(d.colourBlindCues));
  SetText("btnSoundCuesCaption", OnOff(d.soundCues));
  const auto cues = racing::CuePalette::Active().All();
  for (std::size_t i = 0; i < cues.size(); ++i)
    if (platform::Image* swatch = Img("imgCue" + std::to_string(i))) swatch->color = cues[i];
}

void DisplayPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnClose") {
    HidePanel();
    if (SetPanel::Instance) SetPanel::Instance->ShowPanel();
    return;
  }
  DisplaySettings& d = DisplaySettings::Current();
  if (name == "btnWindowMode") {
    constexpr racing::WindowMode modes[] = {racing::WindowMode::Windowed,
                                            racing::WindowMode::Fullscreen,
                                            racing::WindowMode::Borderless};
    d.windowMode = Next(modes, d.windowMode);
  } else if (name == "btnResolution") {
    const std::vector<platform::Resolution> sizes = Sizes();
    auto at = std::find(sizes.begin(), sizes.end(), platform::Resolution{d.width, d.height});
    const platform::Resolution next =
        at == sizes.end() || std::next(at) == sizes.end() ? sizes.front() : *std::next(at);
    d.width = next.width;
    d.height = next.height;
  } else if (name == "btnVsync") {
    d.vsync = !d.vsync;
  } else if (name == "btnFrameCap") {
    d.frameCap = Next(DisplaySettings::kFrameCaps, d.frameCap);
  } else if (name == "btnRenderScale") {
    constexpr int scales[] = {100, 90, 80, 70, 60, 50};
    d.renderScalePercent = Next(scales, d.renderScalePercent);
  } else if (name == "btnUiScale") {
    d.uiScalePercent = Next(DisplaySettings::kUiScales, d.uiScalePercent);
  } else if (name == "btnColourBlind") {
    d.colourBlindCues = !d.colourBlindCues;
    ApplyCueColoursEverywhere();
  } else if (name == "btnSoundCues") {
    d.soundCues = !d.soundCues;
  } else {
    return;
  }
  d.Commit();
  Refresh();
}

}  // namespace bike
