/*
 * Keeps a clamped choice among text options and builds its list from scratch each time it opens,
 * as a full-screen blocker with one button per option. Every change of value goes through Set,
 * which also updates the caption. Show hangs the list under the topmost canvas rather than under
 * the dropdown, so Hide has to take it down when an item or the blocker is clicked, or the
 * dropdown is disabled or destroyed.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace platform {

void Dropdown::SetValue(int v) {
  Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
  Set(v, false);
}

// With three options a value of 7 becomes 2 and -1 becomes 0; with none it is 0. The caption is
// refreshed even when the value stays the same, and before listeners run, so they see both up to
// date.
void Dropdown::Set(int v, bool notify) {
  v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  const bool changed = v != value_;
  value_ = v;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.get())
    t->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : "";
}

void Dropdown::OnCreated() {
  Selectable::OnCreated();
  RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (isExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnSubmit() {
  if (IsInteractable()) Show();
}

void Dropdown::Show() {
  if (isExpanded() || options.empty()) return;
  // The list goes on top of everything on the topmost canvas above us.
  Canvas* canvas = nullptr;
  // The walk goes on past the first canvas it meets, so with nested canvases the outermost one
  // wins.
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;
  if (!canvas) {
    LogWarning("Dropdown '" + name() + "' is under no canvas; it cannot open");
    return;
  }
  GameObject* list = GameObject::Create("Dropdown List", canvas->transform());
  list_ = list;
  list->AddComponent<RectTransform>()->Stretch();
  // A see-through blocker over the whole screen: a press outside the items
  // closes the list without a change.
  auto* blocker = list->AddComponent<Image>();
  blocker->color = {0, 0, 0, 0.25f};
  blocker->cornerRadius = 0;
  Ref<Dropdown> self(this);
  auto* blockerButton = list->AddComponent<Button>();
  blockerButton->navigable = false;
  blockerButton->colors = {};
  blockerButton->colors.highlighted = blockerButton->colors.pressed = blockerButton->colors.normal;
  blockerButton->onClick.AddListener([self] {
    if (self) self->Hide();
  });

  // Under the dropdown, or above it when there is no room below.
  const auto listFrame =
      ComputeFrame(*list, Application::screenWidth(), Application::screenHeight());
  const auto ownFrame =
      ComputeFrame(*gameObject(), Application::screenWidth(), Application::screenHeight());
  if (!listFrame || !ownFrame) return;
  const UiRect own = ownFrame->ScreenBounds();
  // Screen y grows downwards and canvas y upwards, so own.y + own.height is the dropdown's bottom
  // edge.
  const auto bottomLeft = listFrame->ToLocal({own.x, own.y + own.height});
  const auto topRight = listFrame->ToLocal({own.x + own.width, own.y});
  if (!bottomLeft || !topRight) return;
  const float width = std::max(topRight->x - bottomLeft->x, 120.0f);
  const float height = itemHeight * static_cast<float>(options.size()) + 8;
  float top = bottomLeft->y;
  // Opening upwards puts the panel's bottom on the dropdown's top edge. Three options of 56 make a
  // height of 176; with the dropdown's bottom at -250 and the frame's at -360, -426 does not fit,
  // so a top edge at -190 gives top = -14. The cap at the frame's top may make the panel cover the
  // dropdown.
  if (top - height < listFrame->rect.y)
    top = std::min(topRight->y + height, listFrame->rect.max().y);

  GameObject* panel = GameObject::Create("Items", &list->transform());
  auto* panelRect = panel->AddComponent<RectTransform>();
  panelRect->Place({0.5f, 0.5f}, {bottomLeft->x, top}, {width, height}, {0, 1});
  auto* panelImage = panel->AddComponent<Image>();
  panelImage->color = listColor;
  panelImage->cornerRadius = 10;

  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    GameObject* item = GameObject::Create("Item " + std::to_string(i), &panel->transform());
    auto* rt = item->AddComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-8, itemHeight - 4};
    rt->SetAnchoredPosition({0, -4 - itemHeight * static_cast<float>(i)});
    auto* image = item->AddComponent<Image>();
    image->color = i == value_
                       ? Color{itemColor.r * 1.4f, itemColor.g * 1.4f, itemColor.b * 1.4f, 1}
                       : itemColor;
    image->cornerRadius = 8;
    auto* button = item->AddComponent<Button>();
    button->onClick.AddListener([self, i] {
      if (!self) return;
      self->Set(i, true);
      self->Hide();
    });
    GameObject* label = GameObject::Create("Item Label", &item->transform());
    label->AddComponent<RectTransform>()->Stretch(16, 0, 16, 0);
    auto* text = label->AddComponent<Text>();
    text->text = options[static_cast<std::size_t>(i)];
    text->fontSize = itemFontSize;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    text->wrap = false;
    // SetFocus also turns the focus outline on, so it is called only when the outline already
    // shows; a tap must not bring it up.
    if (i == value_ && EventSystem::Get().showFocus()) EventSystem::Get().SetFocus(button);
  }
}

void Dropdown::Hide() {
  GameObject* list = list_.get();
  // Cleared first, so that isExpanded is already false during the teardown and a repeated Hide
  // returns early.
  list_ = nullptr;
  if (!list) return;
  list->SetActive(false);
  Destroy(list);
  if (EventSystem::Get().showFocus()) EventSystem::Get().SetFocus(this);
}

void Dropdown::OnDisabled() {
  Selectable::OnDisabled();
  Hide();
}

void Dropdown::OnDestroyed() {
  Hide();
}

}  // namespace platform
