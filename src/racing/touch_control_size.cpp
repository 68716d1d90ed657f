/*
 * Scales named HUD controls from a recorded layout. The first Apply collects the position, size
 * and font size of each control and its descendants; every Apply then writes base times percent,
 * so repeated changes do not build on one another. OnFrame applies again only when the setting
 * differs from the percent last applied.
 */
#include "racing/touch_control_size.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/log/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "racing/display_settings.h"

namespace racing {

namespace {

// Depth-first, testing root itself before its children, so where names repeat the first match in
// child order wins.
platform::GameObject* FindUnder(platform::GameObject* root, const std::string& name) {
  if (root->name == name) return root;
  for (platform::Transform* child : root->transform().children())
    if (platform::GameObject* found = FindUnder(child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace

void TouchControlSize::Record(platform::GameObject* go) {
  auto* rect = go->GetComponent<platform::RectTransform>();
  // An object without a RectTransform ends the walk here, so nothing beneath it is recorded or
  // scaled.
  if (!rect) return;
  const auto* text = go->GetComponent<platform::Text>();
  bases_.push_back({go, rect->anchoredPosition(), rect->sizeDelta, text ? text->fontSize : 0});
  for (platform::Transform* child : go->transform().children()) Record(child->gameObject());
}

void TouchControlSize::Collect() {
  // Set before the search, so a missing control is warned about once and not looked for again
  // every frame.
  collected_ = true;
  for (const std::string& name : controls) {
    platform::GameObject* go = FindUnder(gameObject(), name);
    auto* rect = go ? go->GetComponent<platform::RectTransform>() : nullptr;
    if (!rect || rect->anchorMin != rect->anchorMax) {
      platform::LogWarning("On-screen control " + name +
                           " is missing or stretched; it keeps its size");
      continue;
    }
    Record(go);
  }
}

void TouchControlSize::Apply(int percent) {
  if (!collected_) Collect();
  applied_ = percent;
  const float s = static_cast<float>(percent) / 100.0f;
  // Scaling a point-anchored control's offset and size about its anchor
  // scales its rectangle about that anchor whatever its pivot; its children
  // (anchored inside it) scale with their offsets, sizes and insets.
  for (const Base& b : bases_) {
    auto* rect = b.object->GetComponent<platform::RectTransform>();
    rect->SetAnchoredPosition(b.position * s);
    rect->sizeDelta = b.size * s;
    // Rounds to the nearest whole size, at least 1: a base of 15 at 125 percent is 18.75, which
    // becomes 19.
    if (b.fontSize > 0)
      if (auto* text = b.object->GetComponent<platform::Text>())
        text->fontSize = std::max(1, static_cast<int>(b.fontSize * s + 0.5f));
  }
}

void TouchControlSize::OnFrame() {
  const int wanted = DisplaySettings::Current().touchControlsPercent;
  if (wanted != applied_ || !collected_) Apply(wanted);
}

TouchControlSize* AddTouchControlSize(platform::GameObject* hud,
                                      std::vector<std::string> controls) {
  auto* sizer = hud->AddComponent<TouchControlSize>();
  // The names must be in place before Apply, because its first call collects them and later calls
  // do not.
  sizer->controls = std::move(controls);
  sizer->Apply(DisplaySettings::Current().touchControlsPercent);
  return sizer;
}

}  // namespace racing
