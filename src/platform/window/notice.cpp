/*
 * Shows one line of text in a box near the bottom of the window until its time runs out.
 * ShowWindowNotice reuses the component that Current refers to, or creates one when there is none;
 * the component then draws itself and destroys its own object.
 */
#include "platform/window/notice.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/imgui/gui.h"
#include "platform/text/font.h"
#include "platform/time/time.h"

namespace platform {

namespace {

class WindowNotice : public Component {
 public:
  std::string text;
  double until = 0;

  void OnFrame() override {
    if (Time::realtimeSinceStartup() >= until) Destroy(gameObject());
  }
  void OnGui() override {
    const float w = static_cast<float>(Application::screenWidth());
    const float h = static_cast<float>(Application::screenHeight());
    // A window 720 high gives 20, so the box is 40 high with its top at 656, 24 above the bottom
    // edge.
    const float size = std::clamp(h / 36.0f, 14.0f, 28.0f);
    const float textW = Font::Get(false).MeasureText(text, size).width;
    // One text size of margin on each side, unless the window is too narrow.
    const float boxW = std::min(w - 2 * size, textW + 2 * size);
    const GuiRect box{(w - boxW) / 2, h - size * 3.2f, boxW, size * 2};
    Gui::Box(box, {0.04f, 0.05f, 0.08f, 0.85f});
    Gui::fontSize = size;
    Gui::textColor = {1, 1, 1, 1};
    Gui::Label({box.x + size, box.y + size / 2, box.width - size, size * 1.2f}, text);
  }
};

Ref<WindowNotice>& Current() {
  static Ref<WindowNotice> current;
  return current;
}

}  // namespace

void ShowWindowNotice(const std::string& text, double seconds) {
  WindowNotice* notice = Current().get();
  if (!notice) {
    GameObject* go = GameObject::Create("WindowNotice");
    KeepAlive(go);
    notice = go->AddComponent<WindowNotice>();
    Current() = Ref<WindowNotice>(notice);
  }
  // Reached for new and standing notices alike, so a repeat restarts the time.
  notice->text = text;
  notice->until = Time::realtimeSinceStartup() + seconds;
}

std::string WindowNoticeText() {
  const WindowNotice* notice = Current().get();
  return notice ? notice->text : std::string();
}

}  // namespace platform
