/*
 * Shows a caption for each display setting and the cue colours as swatches, and turns button
 * presses into setting changes. It takes the settings panel's place: opening hides that panel,
 * closing shows it again. No caption or colour is kept here; Refresh reads them afresh on showing,
 * after an accepted press and on a language change while visible.
 */
#include "bike/screens/display_panel.h"

#include <string>

#include "bike/screens/cue_colours_rk.h"
#include "bike/screens/set_panel.h"
#include "platform/ui/image.h"
#include "racing/cue_palette.h"
#include "racing/display_steps.h"

namespace bike {

void DisplayPanel::OnCreated() {
  BasePanel::OnCreated();
  // It stands in for the settings: Back (Escape) presses its own close button.
  gameState = GameState::SET_PANEL;
  relabel_ = std::make_unique<platform::LanguageListener>([this] {
    if (isShown()) Refresh();
  });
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
  const racing::DisplaySettings& d = racing::DisplaySettings::Current();
  for (const racing::DisplayRowName& row : racing::kDisplayRows)
    SetText(std::string(row.button) + "Caption", racing::DisplayRowCaption(d, row.row));
  // Colours and images pair up by index, so the third colour goes to "imgCue2"; a colour with no
  // such image is skipped.
  const auto cues = racing::CuePalette::Active().All();
  for (std::size_t i = 0; i < cues.size(); ++i)
    if (platform::Image* swatch = Img("imgCue" + std::to_string(i))) swatch->color = cues[i];
}

void DisplayPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  if (obj->name == "btnClose") {
    HidePanel();
    if (SetPanel::Instance) SetPanel::Instance->ShowPanel();
    return;
  }
  const auto row = racing::PressDisplayButton(obj->name);
  if (!row) return;
  if (*row == racing::DisplayRow::ColourBlind) ApplyCueColoursEverywhere();
  Refresh();
}

}  // namespace bike
