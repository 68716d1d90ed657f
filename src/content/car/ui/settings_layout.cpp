// The two screens the garage's settings open: the controls (a row per race
// action, two key boxes and a pad box) and the display and accessibility
// settings (a row per setting, stepped by its button). Their fixed words are
// keyed captions, relabelled by a change of language; the boxes' and the
// buttons' captions are the screens' own to write.

#include <string>

#include "car/screens/controls_view.h"
#include "car/screens/display_view.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/controls_screen_model.h"
#include "racing/display_steps.h"

namespace content::car_ui {

using platform::GameObject;
using platform::TextAnchor;
namespace L = look;

namespace {

void Keyed(platform::Text* text, platform::TextKey key) {
  text->SetKey(key);
}
// A button's caption (Button names it after the button) as a keyed one.
platform::Button* Keyed(platform::Button* button, platform::TextKey key) {
  GameObject* go = button->gameObject();
  if (GameObject* caption = go->FindChild(go->name + "Caption"))
    if (auto* text = caption->GetComponent<platform::Text>()) text->SetKey(key);
  return button;
}

// A panel the garage does not show through: these screens are dense tables.
GameObject* SolidPanel(GameObject* parent, const std::string& name, const At& at) {
  platform::Image* panel = Panel(parent, name, at);
  panel->color.a = 0.98f;
  return panel->gameObject();
}

// A screen over the settings: its canvas with the screen's component, the
// shade, and the panel with its title; returns the panel.
template <class View>
GameObject* Page(const std::string& name, platform::Vec2 size, platform::TextKey title,
                 int titleSize, int order, View*& view) {
  GameObject* canvas = Canvas(name + "Canvas", order);
  view = canvas->AddComponent<View>();
  GameObject* root = Fill(canvas, name + "Root");
  view->uiRoot = root;
  Shade(root, "imgShade");
  GameObject* panel = SolidPanel(root, "img" + name, {{0.5f, 0.5f}, {0, 0}, size});
  Keyed(Label(panel, "txt" + name + "Title", {{0.5f, 1}, {0, -42}, {size.x - 80, 50}}, title.msgid,
              titleSize),
        title);
  return panel;
}

// The column headings of a table: a grey caption over each column.
void Headings(GameObject* panel, const std::string& prefix, float y,
              std::initializer_list<std::pair<platform::TextKey, float>> columns) {
  int i = 0;
  for (const auto& [caption, x] : columns)
    Keyed(Label(panel, prefix + std::to_string(i++), {{0.5f, 1}, {x, y}, {200, 28}}, caption.msgid,
                18, L::kGrey),
          caption);
}

// A row's faint band, every other row, so that a line reads across.
void Band(GameObject* panel, const std::string& name, float y, float width, int row,
          float height = 48) {
  if (row % 2 == 0) Plate(panel, name, {{0.5f, 1}, {0, y}, {width, height}}, {1, 1, 1, 0.04f}, 3);
}

void BuildControls(int order) {
  constexpr float kWidth = 980;
  car::ControlsViewPresenter* view = nullptr;
  GameObject* panel =
      Page("Controls", {kWidth, 680}, platform::TrNoop("CONTROLS"), 40, order, view);
  constexpr float kKeyX[] = {-60, 150};
  constexpr float kPadX = 370;
  // TRANSLATORS: the controls screen's columns: a keyboard key, a pad button
  Headings(panel, "txtControlsHead", -90,
           {{platform::TrNoopC("controls column", "KEY"), kKeyX[0]},
            {platform::TrNoopC("controls column", "KEY"), kKeyX[1]},
            {platform::TrNoopC("controls column", "PAD"), kPadX}});
  float y = -130;
  int row = 0;
  for (racing::RaceAction a : car::ControlsViewPresenter::kActions) {
    const std::string action = racing::Bindings::ActionName(a);
    Band(panel, "imgBand" + action, y, kWidth - 40, row++);
    Keyed(Label(panel, "txtAction" + action, {{0.5f, 1}, {-440, y}, {240, 40}, {0, 0.5f}}, action,
                24, L::kWhite, TextAnchor::MiddleLeft),
          racing::Bindings::ActionKey(a));
    for (int slot = 0; slot < racing::kSlots; ++slot)
      Button(panel, racing::ControlsScreenModel::KeyBox(a, slot),
             {{0.5f, 1}, {kKeyX[slot], y}, {190, 42}}, "-", L::kCarbonLight, 22);
    Button(panel, racing::ControlsScreenModel::PadBox(a), {{0.5f, 1}, {kPadX, y}, {210, 42}}, "-",
           L::kCarbonLight, 18);
    y -= 50;
  }
  view->txtControlsHint = Label(panel, "txtControlsHint", {{0.5f, 0}, {0, 128}, {900, 32}},
                                racing::ControlsScreenModel::kIdleHint, 22, L::kCyan);
  view->btnReset =
      Keyed(Button(panel, racing::ControlsScreenModel::kResetButton,
                   {{0.5f, 0}, {-150, 52}, {280, 66}}, "RESET TO DEFAULTS", L::kRed, 22),
            platform::TrNoop("RESET TO DEFAULTS"));
  view->btnBack =
      Keyed(Button(panel, "btnControlsBack", {{0.5f, 0}, {150, 52}, {260, 66}}, "BACK", L::kCyan),
            platform::TrNoop("BACK"));
  view->boxColour = L::kCarbonLight;
  view->waitingColour = L::kRed;
  view->uiRoot->SetActive(false);
}

void BuildDisplay(int order) {
  constexpr float kWidth = 780;
  car::DisplayViewPresenter* view = nullptr;
  // TRANSLATORS: the title of the screen of display and accessibility settings
  GameObject* panel =
      Page("Display", {kWidth, 680}, platform::TrNoop("DISPLAY & ACCESSIBILITY"), 36, order, view);
  float y = -108;
  int row = 0;
  for (const racing::DisplayRowName& r : racing::kDisplayRows) {
    Band(panel, std::string("imgBand") + r.button, y, kWidth - 40, row++, 44);
    Keyed(Label(panel, std::string("txt") + r.button, {{0.5f, 1}, {-350, y}, {320, 38}, {0, 0.5f}},
                r.label.msgid, 24, L::kGrey, TextAnchor::MiddleLeft),
          r.label);
    Button(panel, r.button, {{0.5f, 1}, {110, y}, {280, 40}}, "-", L::kCarbonLight, 22);
    if (r.row == racing::DisplayRow::ColourBlind)
      for (int i = 0; i < car::DisplayViewPresenter::kSwatches; ++i)
        Plate(panel, "imgCue" + std::to_string(i), {{0.5f, 1}, {268 + 20.0f * i, y}, {16, 28}},
              L::kWhite, 2);
    y -= 44;  // eleven rows above BACK
  }
  // The size is a pair of numbers, the same in every language; a language is
  // named as it calls itself ("SYSTEM" in the choice of the system's comes
  // from the catalogue).
  for (const char* shown : {"btnResolution/btnResolutionCaption", "btnLanguage/btnLanguageCaption"})
    if (GameObject* caption = panel->FindChild(shown))
      if (auto* text = caption->GetComponent<platform::Text>()) text->verbatim = true;
  view->btnBack =
      Keyed(Button(panel, "btnDisplayBack", {{0.5f, 0}, {0, 50}, {260, 66}}, "BACK", L::kCyan),
            platform::TrNoop("BACK"));
  view->uiRoot->SetActive(false);
}

}  // namespace

void BuildSettingsScreens(int canvasOrder) {
  BuildControls(canvasOrder);
  BuildDisplay(canvasOrder);
}

}  // namespace content::car_ui
