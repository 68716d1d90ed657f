// The controls screen: one row per race action, two key boxes and a pad box,
// on the settings' solid glass card; and the display and accessibility
// screen, a row per setting with the button that steps it. Their fixed
// words are keyed captions, relabelled by a change of language; the boxes'
// and buttons' captions are the screens' own to write.

#include <string>

#include "bike/screens/controls_panel.h"
#include "bike/screens/display_panel.h"
#include "content/bike/ui/controls_ui.h"
#include "content/bike/ui/layout_helpers.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/controls_screen_model.h"
#include "racing/display_steps.h"

namespace content::bike_ui {

using platform::GameObject;
using platform::TextAnchor;

namespace {
constexpr platform::Color kSolidGlass{0.07f, 0.09f, 0.13f, 0.97f};
constexpr float kKeyX[] = {-60, 140};
constexpr float kPadX = 350;

void Keyed(platform::Text* text, platform::TextKey key) {
  text->SetKey(key);
}
// A button's caption (ButtonBox names it after the button) as a keyed one.
void Keyed(platform::Button* button, platform::TextKey key) {
  GameObject* go = button->gameObject();
  if (GameObject* caption = go->FindChild(go->name + "Caption"))
    if (auto* text = caption->GetComponent<platform::Text>()) text->SetKey(key);
}
}  // namespace

GameObject* BuildControlsPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "ControlsPanel");
  auto* root = Group(screen, "ControlsRoot");
  Backdrop(root, "imgControlsBack");
  auto* card = Panel(root, "ControlsCard", {{0.5f, 0.5f}, {0, 0}, {980, 660}}, kSolidGlass, 28)
                   ->gameObject();
  Keyed(
      Label(card, "ControlsCardTitle", {{0.5f, 1}, {0, -16}, {940, 56}, {0.5f, 1}}, "CONTROLS", 40),
      platform::TrNoop("CONTROLS"));

  // TRANSLATORS: the controls screen's columns: a keyboard key, a pad button
  const platform::TextKey heads[] = {platform::TrNoopC("controls column", "KEY"),
                                     platform::TrNoopC("controls column", "KEY"),
                                     platform::TrNoopC("controls column", "PAD")};
  const float headX[] = {kKeyX[0], kKeyX[1], kPadX};
  for (int i = 0; i < 3; ++i)
    Keyed(Label(card, "lblControlsHead" + std::to_string(i),
                {{0.5f, 0.5f}, {headX[i], 228}, {200, 32}}, heads[i].msgid, 20, palette::kTextSoft),
          heads[i]);

  float y = 180;
  for (racing::RaceAction a : bike::ControlsPanel::kActions) {
    const std::string action = racing::Bindings::ActionName(a);
    Keyed(Label(card, "lblAction" + action, {{0.5f, 0.5f}, {-450, y}, {240, 44}, {0, 0.5f}}, action,
                24, palette::kTextSoft, TextAnchor::MiddleLeft),
          racing::Bindings::ActionKey(a));
    for (int slot = 0; slot < racing::kSlots; ++slot)
      ButtonBox(card, racing::ControlsScreenModel::KeyBox(a, slot),
                {{0.5f, 0.5f}, {kKeyX[slot], y}, {180, 46}}, "-", palette::kGlassLight, 22);
    ButtonBox(card, racing::ControlsScreenModel::PadBox(a), {{0.5f, 0.5f}, {kPadX, y}, {220, 46}},
              "-", palette::kGlassLight, 18);
    y -= 56;
  }

  Label(card, "txtControlsHint", {{0.5f, 0.5f}, {0, -205}, {900, 36}},
        racing::ControlsScreenModel::kIdleHint, 22, palette::kAccent);
  Keyed(ButtonBox(card, "btnReset", {{0.5f, 0}, {-170, 56}, {300, 72}}, "RESET TO DEFAULTS",
                  palette::kGlassLight, 24),
        platform::TrNoop("RESET TO DEFAULTS"));
  Keyed(ButtonBox(card, "btnClose", {{0.5f, 0}, {170, 56}, {260, 72}}, "DONE", palette::kGo, 32),
        platform::TrNoop("DONE"));
  screen->AddComponent<bike::ControlsPanel>()->panelObj = root;
  return screen;
}

GameObject* BuildDisplayPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "DisplayPanel");
  auto* root = Group(screen, "DisplayRoot");
  Backdrop(root, "imgDisplayBack");
  auto* card =
      Panel(root, "DisplayCard", {{0.5f, 0.5f}, {0, 0}, {820, 608}}, kSolidGlass, 28)->gameObject();
  // TRANSLATORS: the title of the screen of display and accessibility settings
  Keyed(Label(card, "DisplayCardTitle", {{0.5f, 1}, {0, -16}, {780, 56}, {0.5f, 1}},
              "DISPLAY & ACCESSIBILITY", 36),
        platform::TrNoop("DISPLAY & ACCESSIBILITY"));
  // Eleven rows and DONE inside the 625 units a 21:9 window is tall: the rows
  // stand 40 apart, the buttons 36 high, which still takes a finger.
  float y = 210;
  float cueRow = 0;
  for (const racing::DisplayRowName& row : racing::kDisplayRows) {
    Keyed(Label(card, std::string("lbl") + row.button,
                {{0.5f, 0.5f}, {-360, y}, {340, 38}, {0, 0.5f}}, row.label.msgid, 24,
                palette::kTextSoft, TextAnchor::MiddleLeft),
          row.label);
    ButtonBox(card, row.button, {{0.5f, 0.5f}, {150, y}, {300, 36}}, "-", palette::kGlassLight, 22);
    if (row.row == racing::DisplayRow::ColourBlind) cueRow = y;
    y -= 40;
  }
  // The size is a pair of numbers, the same in every language; a language is
  // named as it calls itself ("SYSTEM" in the choice of the system's comes
  // from the catalogue).
  for (const char* shown : {"btnResolution/btnResolutionCaption", "btnLanguage/btnLanguageCaption"})
    if (GameObject* caption = card->FindChild(shown))
      if (auto* text = caption->GetComponent<platform::Text>()) text->verbatim = true;
  // The cue colours in use, beside their switch's row.
  for (int i = 0; i < 5; ++i)
    Panel(card, "imgCue" + std::to_string(i),
          {{0.5f, 0.5f}, {328 + (i % 3) * 22.0f, cueRow + 10 - (i / 3) * 20.0f}, {18, 18}},
          palette::kText, 9);
  Keyed(ButtonBox(card, "btnClose", {{0.5f, 0}, {0, 44}, {260, 64}}, "DONE", palette::kGo, 32),
        platform::TrNoop("DONE"));
  screen->AddComponent<bike::DisplayPanel>()->panelObj = root;
  return screen;
}

}  // namespace content::bike_ui
