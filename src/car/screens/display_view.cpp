/*
 * Steps a display setting by its button's name and redraws the captions and colour swatches from
 * the settings now in force. A press redraws only when the racing kit reports that it handled the
 * button. Opening the page redraws too, as does a language change while it is shown.
 */
#include "car/screens/display_view.h"

#include "car/catalogue/enums.h"
#include "car/screens/offers.h"
#include "car/screens/race_cues.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/cue_palette.h"
#include "racing/display_steps.h"

namespace car {

void DisplayViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  for (const racing::DisplayRowName& row : racing::kDisplayRows)
    RegisterBtn(Btn(row.button), RegisterName([this](const std::string& name) { Press(name); }));
  SetViewPresenter::SetUpPage(*this, btnBack.get());
  relabel_ = std::make_unique<platform::LanguageListener>([this] {
    if (Shown()) Refresh();
  });
}

void DisplayViewPresenter::ShowPanel() {
  SetViewPresenter::ShowPage(*this);
  Refresh();
}

void DisplayViewPresenter::HidePanel() {
  SetViewPresenter::HidePage(*this);
}

void DisplayViewPresenter::Refresh() {
  const racing::DisplaySettings& d = racing::DisplaySettings::Current();
  // Each caption is found by its button's name plus "Caption", so renaming a button in the layout
  // means renaming its text as well.
  for (const racing::DisplayRowName& row : racing::kDisplayRows)
    if (platform::Text* t = Txt(std::string(row.button) + "Caption"))
      t->text = racing::DisplayRowCaption(d, row.row);
  // Read anew each time, since a press may have changed the palette. The swatches imgCue0 to
  // imgCue4 take its entries in order, so it must hold at least kSwatches colours.
  const auto cues = RaceCuePalette().All();
  for (int i = 0; i < kSwatches; ++i)
    if (platform::Image* swatch = Img("imgCue" + std::to_string(i))) swatch->color = cues[i];
}

void DisplayViewPresenter::Press(const std::string& button) {
  Sound(MusicName::ButtonClick);
  if (!racing::PressDisplayButton(button)) return;
  Refresh();
}

}  // namespace car
