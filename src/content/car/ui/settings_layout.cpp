// The two screens the garage's settings open: the controls (a row per race
// action, two key boxes and a pad box) and the display and accessibility
// settings (a row per setting, stepped by its button).

#include <string>

#include "car/screens/controls_view.h"
#include "car/screens/display_view.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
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

// A panel the garage does not show through: these screens are dense tables.
GameObject* SolidPanel(GameObject* parent, const std::string& name, const At& at) {
  platform::Image* panel = Panel(parent, name, at);
  panel->color.a = 0.98f;
  return panel->gameObject();
}

// A screen over the settings: its canvas with the screen's component, the
// shade, and the panel with its title; returns the panel.
template <class View>
GameObject* Page(const std::string& name, platform::Vec2 size, const std::string& title,
                 int titleSize, int order, View*& view) {
  GameObject* canvas = Canvas(name + "Canvas", order);
  view = canvas->AddComponent<View>();
  GameObject* root = Fill(canvas, name + "Root");
  view->uiRoot = root;
  Shade(root, "imgShade");
  GameObject* panel = SolidPanel(root, "img" + name, {{0.5f, 0.5f}, {0, 0}, size});
  Label(panel, "txt" + name + "Title", {{0.5f, 1}, {0, -42}, {size.x - 80, 50}}, title, titleSize);
  return panel;
}

// The column headings of a table: a grey caption over each column.
void Headings(GameObject* panel, const std::string& prefix, float y,
              std::initializer_list<std::pair<const char*, float>> columns) {
  int i = 0;
  for (const auto& [caption, x] : columns)
    Label(panel, prefix + std::to_string(i++), {{0.5f, 1}, {x, y}, {200, 28}}, caption, 18,
          L::kGrey);
}

// A row's faint band, every other row, so that a line reads across.
void Band(GameObject* panel, const std::string& name, float y, float width, int row) {
  if (row % 2 == 0) Plate(panel, name, {{0.5f, 1}, {0, y}, {width, 48}}, {1, 1, 1, 0.04f}, 3);
}

void BuildControls(int order) {
  constexpr float kWidth = 980;
  car::ControlsViewPresenter* view = nullptr;
  GameObject* panel = Page("Controls", {kWidth, 680}, "CONTROLS", 40, order, view);
  constexpr float kKeyX[] = {-60, 150};
  constexpr float kPadX = 370;
  Headings(panel, "txtControlsHead", -90, {{"KEY", kKeyX[0]}, {"KEY", kKeyX[1]}, {"PAD", kPadX}});
  float y = -130;
  int row = 0;
  for (racing::RaceAction a : car::ControlsViewPresenter::kActions) {
    const std::string action = racing::Bindings::ActionName(a);
    Band(panel, "imgBand" + action, y, kWidth - 40, row++);
    Label(panel, "txtAction" + action, {{0.5f, 1}, {-440, y}, {240, 40}, {0, 0.5f}}, action, 24,
          L::kWhite, TextAnchor::MiddleLeft);
    for (int slot = 0; slot < racing::kSlots; ++slot)
      Button(panel, racing::ControlsScreenModel::KeyBox(a, slot),
             {{0.5f, 1}, {kKeyX[slot], y}, {190, 42}}, "-", L::kCarbonLight, 22);
    Button(panel, racing::ControlsScreenModel::PadBox(a), {{0.5f, 1}, {kPadX, y}, {210, 42}}, "-",
           L::kCarbonLight, 18);
    y -= 50;
  }
  view->txtControlsHint = Label(panel, "txtControlsHint", {{0.5f, 0}, {0, 128}, {900, 32}},
                                racing::ControlsScreenModel::kIdleHint, 22, L::kCyan);
  view->btnReset = Button(panel, racing::ControlsScreenModel::kResetButton,
                          {{0.5f, 0}, {-150, 52}, {280, 66}}, "RESET TO DEFAULTS", L::kRed, 22);
  view->btnBack =
      Button(panel, "btnControlsBack", {{0.5f, 0}, {150, 52}, {260, 66}}, "BACK", L::kCyan);
  view->boxColour = L::kCarbonLight;
  view->waitingColour = L::kRed;
  view->uiRoot->SetActive(false);
}

void BuildDisplay(int order) {
  constexpr float kWidth = 780;
  car::DisplayViewPresenter* view = nullptr;
  GameObject* panel = Page("Display", {kWidth, 680}, "DISPLAY & ACCESSIBILITY", 36, order, view);
  float y = -108;
  int row = 0;
  for (const racing::DisplayRowName& r : racing::kDisplayRows) {
    Band(panel, std::string("imgBand") + r.button, y, kWidth - 40, row++);
    Label(panel, std::string("txt") + r.button, {{0.5f, 1}, {-350, y}, {320, 40}, {0, 0.5f}},
          r.label, 24, L::kGrey, TextAnchor::MiddleLeft);
    Button(panel, r.button, {{0.5f, 1}, {110, y}, {280, 44}}, "-", L::kCarbonLight, 22);
    if (r.row == racing::DisplayRow::ColourBlind)
      for (int i = 0; i < car::DisplayViewPresenter::kSwatches; ++i)
        Plate(panel, "imgCue" + std::to_string(i), {{0.5f, 1}, {268 + 20.0f * i, y}, {16, 30}},
              L::kWhite, 2);
    y -= 50;  // ten rows above BACK
  }
  view->btnBack =
      Button(panel, "btnDisplayBack", {{0.5f, 0}, {0, 50}, {260, 66}}, "BACK", L::kCyan);
  view->uiRoot->SetActive(false);
}

}  // namespace

void BuildSettingsScreens(int canvasOrder) {
  BuildControls(canvasOrder);
  BuildDisplay(canvasOrder);
}

}  // namespace content::car_ui
