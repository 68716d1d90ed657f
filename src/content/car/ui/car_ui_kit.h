#pragma once
// The car screens' look: carbon-dark plates with hard, barely rounded
// corners, a racing-red edge strip on every panel, electric cyan for the way
// on and amber for money. Sizes are canvas units of the 1280x720 reference
// screen (y up, positions from the anchor to the pivot).

#include <string>
#include <vector>

#include "car/screens/choice_words.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/i18n/translate.h"
#include "platform/ui/text_layout.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace platform {
class Dropdown;
}

namespace content::car_ui {

namespace look {
inline constexpr platform::Color kCarbon{0.07f, 0.075f, 0.09f, 0.90f};
// Windows and their buttons are solid: nothing behind a dialog shows through.
inline constexpr platform::Color kWindow{0.07f, 0.075f, 0.09f, 1};
inline constexpr platform::Color kCarbonLight{0.15f, 0.16f, 0.19f, 1};
inline constexpr platform::Color kShade{0, 0, 0, 0.70f};
inline constexpr platform::Color kRed{0.91f, 0.11f, 0.16f, 1};
inline constexpr platform::Color kCyan{0.05f, 0.80f, 0.92f, 1};
inline constexpr platform::Color kAmber{1.0f, 0.74f, 0.12f, 1};
inline constexpr platform::Color kGreen{0.22f, 0.80f, 0.38f, 1};
inline constexpr platform::Color kWhite{1, 1, 1, 1};
inline constexpr platform::Color kGrey{0.66f, 0.70f, 0.76f, 1};
inline constexpr platform::Color kInk{0.04f, 0.05f, 0.07f, 1};
inline constexpr float kCorner = 5;
}  // namespace look

struct At {
  platform::Vec2 anchor{0.5f, 0.5f};
  platform::Vec2 position{0, 0};
  platform::Vec2 size{100, 100};
  platform::Vec2 pivot{0.5f, 0.5f};
};

platform::GameObject* Canvas(const std::string& name, int sortOrder = 0);
platform::GameObject* Rect(platform::GameObject* parent, const std::string& name, const At& at);
platform::GameObject* Fill(platform::GameObject* parent, const std::string& name);
platform::Image* Plate(platform::GameObject* parent, const std::string& name, const At& at,
                       platform::Color color, float corner = look::kCorner);
// A panel with the red strip along its top edge.
platform::Image* Panel(platform::GameObject* parent, const std::string& name, const At& at);
// A full-screen shade that takes the pointer, so a popup cannot be pressed through.
platform::Image* Shade(platform::GameObject* parent, const std::string& name);
// A text the screen writes (a figure, a name): shown as given.
platform::Text* Label(platform::GameObject* parent, const std::string& name, const At& at,
                      const std::string& text, int size, platform::Color color = look::kWhite,
                      platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A caption from the catalogue, in the player's language and following a
// change of it: Caption(panel, "txtTitle", at, platform::TrNoop("RESULTS"), 40).
platform::Text* Caption(platform::GameObject* parent, const std::string& name, const At& at,
                        platform::TextKey key, int size, platform::Color color = look::kWhite,
                        platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A hard-edged button with its caption; the cyan ones carry a dark caption.
platform::Button* Button(platform::GameObject* parent, const std::string& name, const At& at,
                         const std::string& caption, platform::Color color, int size = 28);
// The same with its caption from the catalogue.
platform::Button* CaptionButton(platform::GameObject* parent, const std::string& name, const At& at,
                                platform::TextKey caption, platform::Color color, int size = 28);

// The settings windows' rows (the garage's and the pause menu's), y from the
// panel's top. A switch: the button with its caption and its ON and OFF
// faces, named onName and offName, one of which the screen shows.
struct ToggleRow {
  platform::Button* button;
  platform::GameObject* on;
  platform::GameObject* off;
};
ToggleRow SettingsToggle(platform::GameObject* panel, const std::string& name, float y,
                         const std::string& onName, const std::string& offName,
                         platform::TextKey caption);
// A choice of one of options, with its caption on the left; the options are
// shown in the player's language (the screen that runs the choice relabels
// them when the language changes: car::ShowChoices).
platform::Dropdown* SettingsChoice(platform::GameObject* panel, const std::string& name, float y,
                                   platform::TextKey caption,
                                   const std::vector<platform::TextKey>& options);

// The rows both settings windows have, under their title: sound and mirror
// switches, camera and steering choices, handed to the screen that runs them
// (the garage's settings and the pause menu name the same fields).
template <class Screen>
void SettingsRows(platform::GameObject* panel, Screen* screen) {
  Caption(panel, "txtSetTitle", {{0.5f, 1}, {0, -46}, {560, 50}}, platform::TrNoop("SETTINGS"), 40);
  const ToggleRow sound = SettingsToggle(panel, "btnSound", -120, "imgonsound", "imgoffsound",
                                         platform::TrNoop("SOUND"));
  const ToggleRow mirrors =
      SettingsToggle(panel, "btnMirrors", -196, "imgonmirrors", "imgoffmirrors",
                     // TRANSLATORS: the switch for the rear-view mirrors
                     platform::TrNoop("MIRRORS"));
  screen->btnSound = sound.button;
  screen->imgonsound = sound.on;
  screen->imgoffsound = sound.off;
  screen->btnMirrors = mirrors.button;
  screen->imgonmirrors = mirrors.on;
  screen->imgoffmirrors = mirrors.off;
  screen->dropCamera =
      SettingsChoice(panel, "dropCamera", -280, platform::TrNoop("CAMERA"), car::CameraViewWords());
  screen->dropControl = SettingsChoice(panel, "dropControl", -346, platform::TrNoop("STEERING"),
                                       car::SteeringWords());
}

}  // namespace content::car_ui
