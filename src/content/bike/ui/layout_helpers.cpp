/*
 * Builds UI elements as child objects with a rect transform, then adds the image, text or button
 * that makes them visible. The builders stack: Rect places an object, Panel and Label dress it,
 * and the caption, button and icon variants call those and adjust the result. What comes back is a
 * raw pointer to the new object or component, so a layout can go on changing its fields. Names
 * matter, since screens look elements up by them.
 */
#include "content/bike/ui/layout_helpers.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content::bike_ui {

// Declare the guard first in a builder. Screens set fields such as panelObj after AddComponent,
// and the hooks must not run before that.
DeferCreated::DeferCreated() {
  platform::BeginDeferCreated();
}
// Runs at scope exit, once the builder has filled in its fields. Guards nest when one builder
// calls another, so each Begin needs its own End.
DeferCreated::~DeferCreated() {
  platform::EndDeferCreated();
}

platform::GameObject* Rect(platform::GameObject* parent, const std::string& name,
                           const Place& place) {
  // A null parent creates the object without a parent transform.
  auto* go = platform::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  auto* rt = go->AddComponent<platform::RectTransform>();
  rt->Place(place.anchor, place.position, place.size, place.pivot);
  return go;
}

platform::GameObject* Group(platform::GameObject* parent, const std::string& name) {
  auto* go = platform::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->AddComponent<platform::RectTransform>()->Stretch();
  return go;
}

platform::GameObject* Area(platform::GameObject* parent, const std::string& name, float left,
                           float bottom, float right, float top) {
  auto* go = platform::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->AddComponent<platform::RectTransform>()->Stretch(left, bottom, right, top);
  return go;
}

// The object must already have a RectTransform, as those from Rect or Group do; the lookup is not
// checked.
void SpanTop(platform::GameObject* go, float height) {
  auto* rt = go->GetComponent<platform::RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  // The anchors already span the parent's width, so a zero x delta means exactly that width, while
  // y is the full height.
  rt->sizeDelta = {0, height};
  rt->SetAnchoredPosition({0, 0});
}

platform::Image* Panel(platform::GameObject* parent, const std::string& name, const Place& place,
                       platform::Color color, float cornerRadius,
                       std::shared_ptr<platform::Sprite> sprite) {
  auto* go = Rect(parent, name, place);
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  image->sprite = std::move(sprite);
  // Decoration lets the pointer through to what lies beneath. Slider tracks and dropdown boxes
  // switch this back on after the call.
  image->raycastTarget = false;
  return image;
}

platform::Image* Backdrop(platform::GameObject* parent, const std::string& name,
                          platform::Color color) {
  auto* go = Group(parent, name);
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  image->raycastTarget = true;
  return image;
}

platform::Text* Label(platform::GameObject* parent, const std::string& name, const Place& place,
                      const std::string& text, int fontSize, platform::Color color,
                      platform::TextAnchor alignment, bool bold) {
  auto* go = Rect(parent, name, place);
  auto* t = go->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  t->bold = bold;
  // Text stays on one line unless the caller turns wrapping on, as the mode hints do.
  t->wrap = false;
  t->shadowColor = {0, 0, 0, 0.55f};
  return t;
}

platform::Button* ButtonBox(platform::GameObject* parent, const std::string& name,
                            const Place& place, const std::string& caption, platform::Color color,
                            int fontSize) {
  auto* go = Rect(parent, name, place);
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  // The radius follows the shorter side: a 340 x 84 button gets 84 * 0.22 = 18.48.
  image->cornerRadius = std::min(place.size.x, place.size.y) * 0.22f;
  auto* button = go->AddComponent<platform::Button>();
  if (!caption.empty())
    Label(go, name + "Caption", {{0.5f, 0.5f}, {0, 0}, place.size}, caption, fontSize);
  return button;
}

platform::Text* Caption(platform::GameObject* parent, const std::string& name, const Place& place,
                        platform::TextKey key, int fontSize, platform::Color color,
                        platform::TextAnchor alignment, bool bold) {
  // The text starts empty because the key set next supplies it.
  auto* t = Label(parent, name, place, "", fontSize, color, alignment, bold);
  t->SetKey(key);
  return t;
}

platform::Text* Verbatim(platform::GameObject* parent, const std::string& name, const Place& place,
                         const std::string& text, int fontSize, platform::Color color,
                         platform::TextAnchor alignment, bool bold) {
  auto* t = Label(parent, name, place, text, fontSize, color, alignment, bold);
  t->verbatim = true;
  return t;
}

platform::Button* CaptionButton(platform::GameObject* parent, const std::string& name,
                                const Place& place, platform::TextKey caption,
                                platform::Color color, int fontSize) {
  // The empty caption stops ButtonBox from adding its own label, which would share the name of the
  // one added below.
  auto* button = ButtonBox(parent, name, place, "", color, fontSize);
  Caption(button->gameObject(), name + "Caption", {{0.5f, 0.5f}, {0, 0}, place.size}, caption,
          fontSize);
  return button;
}

platform::Button* IconButton(platform::GameObject* parent, const std::string& name,
                             const Place& place, std::shared_ptr<platform::Sprite> icon,
                             platform::Color plate) {
  auto* button = ButtonBox(parent, name, place, "", plate);
  // Without an icon the button is just its plate.
  if (icon) {
    // The icon box is 62% of the plate on each axis: 57.04 units on a 92-unit button.
    auto* img = Panel(button->gameObject(), name + "Icon",
                      {{0.5f, 0.5f}, {0, 0}, place.size * 0.62f}, palette::kText, 0, icon);
    // A 160 x 140 plate gives a box that isn't square, which would otherwise stretch the icon.
    img->preserveAspect = true;
  }
  return button;
}

}  // namespace content::bike_ui
