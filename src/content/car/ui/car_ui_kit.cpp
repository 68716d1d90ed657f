/*
 * Builds the car screens' widgets from game objects with UI components. Rect and Fill make the
 * placed or stretched object, Plate and Label put an image or a text on it, and the panels,
 * buttons and settings rows are composed of those. Text known by a key goes through Caption, while
 * Label shows its string as given. The functions return the component or object that a screen
 * needs to keep, and wiring up what a press does is left to the caller.
 */
#include "content/car/ui/car_ui_kit.h"

#include "car/screens/canvas_fit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content::car_ui {

using platform::GameObject;

GameObject* Canvas(const std::string& name, int sortOrder) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<platform::RectTransform>();
  go->AddComponent<platform::Canvas>()->sortOrder = sortOrder;
  go->AddComponent<car::CanvasFit>();
  return go;
}

// A null parent gives an object without one; otherwise the place in at is relative to the parent's
// rectangle.
GameObject* Rect(GameObject* parent, const std::string& name, const At& at) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->AddComponent<platform::RectTransform>()->Place(at.anchor, at.position, at.size, at.pivot);
  return go;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->AddComponent<platform::RectTransform>()->Stretch();
  return go;
}

platform::Image* Plate(GameObject* parent, const std::string& name, const At& at,
                       platform::Color color, float corner) {
  auto* image = Rect(parent, name, at)->AddComponent<platform::Image>();
  image->color = color;
  image->cornerRadius = corner;
  // Plates let the pointer through, so the ON and OFF faces don't block the button they lie on. A
  // plate that must take presses has to turn this back on, as Panel and SettingsChoice do.
  image->raycastTarget = false;
  return image;
}

platform::Image* Panel(GameObject* parent, const std::string& name, const At& at) {
  platform::Image* panel = Plate(parent, name, at, look::kWindow);
  panel->raycastTarget = true;  // what is under a panel is not pressed through it
  // The strip hangs from the middle of the top edge: 4 high with its centre 2 down, it covers
  // exactly the panel's top 4 units. Its width is copied from at.size.x, so it won't follow a
  // later resize.
  Plate(panel->gameObject(), name + "Edge", {{0.5f, 1}, {0, -2}, {at.size.x, 4}}, look::kRed, 0);
  return panel;
}

platform::Image* Shade(GameObject* parent, const std::string& name) {
  auto* image = Fill(parent, name)->AddComponent<platform::Image>();
  image->color = look::kShade;
  image->raycastTarget = true;
  return image;
}

// Text is bold, shadowed and never wrapped, so a long string runs on in one line instead of
// breaking within at.size.
platform::Text* Label(GameObject* parent, const std::string& name, const At& at,
                      const std::string& text, int size, platform::Color color,
                      platform::TextAnchor align) {
  auto* t = Rect(parent, name, at)->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->bold = true;
  t->wrap = false;
  t->shadowColor = {0, 0, 0, 0.6f};
  return t;
}

// Starts from an empty Label, since the words come from the key.
platform::Text* Caption(GameObject* parent, const std::string& name, const At& at,
                        platform::TextKey key, int size, platform::Color color,
                        platform::TextAnchor align) {
  platform::Text* t = Label(parent, name, at, "", size, color, align);
  t->SetKey(key);
  return t;
}

platform::Button* CaptionButton(GameObject* parent, const std::string& name, const At& at,
                                platform::TextKey caption, platform::Color color, int size) {
  // The empty caption stops Button from making its own label, which would otherwise lie under this
  // one with the same name.
  platform::Button* button = Button(parent, name, at, "", color, size);
  // Chooses dark or white text by the sum of the channels, ignoring alpha: cyan gives 1.77 and
  // amber 1.86, so both get ink; red at 1.18 and green at 1.40 get white. Button makes the same
  // test, so change both together.
  const bool light = color.r + color.g + color.b > 1.6f;
  auto* t = Caption(button->gameObject(), name + "Caption", {{0.5f, 0.5f}, {0, 0}, at.size},
                    caption, size, light ? look::kInk : look::kWhite);
  // Ink on a light face goes without the dark shadow that Label sets.
  if (light) t->shadowColor = {0, 0, 0, 0};
  return button;
}

// With an empty caption no text object is made, and the caller adds its own, as CaptionButton and
// SettingsToggle do.
platform::Button* Button(GameObject* parent, const std::string& name, const At& at,
                         const std::string& caption, platform::Color color, int size) {
  GameObject* go = Rect(parent, name, at);
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  image->cornerRadius = look::kCorner;
  auto* button = go->AddComponent<platform::Button>();
  // A darker slab under the face gives the button its edge.
  const bool light = color.r + color.g + color.b > 1.6f;
  if (!caption.empty()) {
    auto* t = Label(go, name + "Caption", {{0.5f, 0.5f}, {0, 0}, at.size}, caption, size,
                    light ? look::kInk : look::kWhite);
    if (light) t->shadowColor = {0, 0, 0, 0};
  }
  return button;
}

// Both faces lie on the same spot and are active on return, so the screen has to hide one. y is
// the row's centre: at -120 a row 66 high spans -87 to -153, and the next at -196 starts at -163,
// leaving a gap of 10.
ToggleRow SettingsToggle(GameObject* panel, const std::string& name, float y,
                         const std::string& onName, const std::string& offName,
                         platform::TextKey caption) {
  auto* b = Button(panel, name, {{0.5f, 1}, {0, y}, {520, 66}}, "", look::kCarbonLight);
  Caption(b->gameObject(), name + "Caption", {{0, 0.5f}, {24, 0}, {300, 40}, {0, 0.5f}}, caption,
          26, look::kWhite, platform::TextAnchor::MiddleLeft);
  auto* on =
      Plate(b->gameObject(), onName, {{1, 0.5f}, {-70, 0}, {110, 44}}, look::kCyan)->gameObject();
  Caption(on, onName + "Text", {{0.5f, 0.5f}, {0, 0}, {110, 40}}, platform::TrNoop("ON"), 24,
          look::kInk)
      ->shadowColor = {0, 0, 0, 0};
  auto* off =
      Plate(b->gameObject(), offName, {{1, 0.5f}, {-70, 0}, {110, 44}}, look::kShade)->gameObject();
  Caption(off, offName + "Text", {{0.5f, 0.5f}, {0, 0}, {110, 40}}, platform::TrNoop("OFF"), 24,
          look::kGrey);
  return {b, on, off};
}

platform::Dropdown* SettingsChoice(GameObject* panel, const std::string& name, float y,
                                   platform::TextKey caption,
                                   const std::vector<platform::TextKey>& options) {
  // The caption spans -260 to -20 from the panel's middle and the box -20 to 260, which together
  // give the 520 width of a SettingsToggle row.
  Caption(panel, name + "Caption", {{0.5f, 1}, {-140, y}, {240, 40}}, caption, 24, look::kGrey,
          platform::TextAnchor::MiddleLeft);
  auto* box = Plate(panel, name, {{0.5f, 1}, {120, y}, {280, 56}}, look::kCarbonLight);
  // Plate turned this off, but the dropdown has to receive the press that opens it.
  box->raycastTarget = true;
  auto* d = box->gameObject()->AddComponent<platform::Dropdown>();
  d->captionText = Label(box->gameObject(), name + "Value", {{0.5f, 0.5f}, {0, 0}, {260, 40}}, "",
                         24, look::kCyan);
  car::ShowChoices(d, options);
  d->listColor = look::kWindow;
  d->itemColor = look::kCarbonLight;
  return d;
}

}  // namespace content::car_ui
