/*
 * Walks the active objects under a canvas and records each text or selectable whose screen
 * rectangle goes past its limit. Parents come before children: every visit derives the child's
 * frame from its own, with the same ChildFrame that other look-ups use, so the rectangles agree
 * with the real layout. One stack of image rectangles is shared by the whole walk, and texts
 * search it for the panel they are judged by.
 */
#include "platform/ui/layout_check.h"

#include <cstdio>

#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// Glyph ink may touch an edge, and frames are in floating point.
constexpr float kSlack = 1;  // pixels

bool Holds(const UiRect& outer, const UiRect& inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

struct Walk {
  UiRect window;
  std::vector<LayoutOverflow>& out;

  // panels: the screen rectangles of the images above, nearest last.
  void Visit(const GameObject& go, const UiFrame& frame, const std::string& path,
             std::vector<UiRect>& panels) {
    // Ends the whole branch, since the children are reached only from here.
    if (!go.activeInHierarchy()) return;
    const std::string here = path.empty() ? go.name : path + "/" + go.name;
    const UiRect bounds = frame.ScreenBounds();
    for (const Text* t : go.GetComponents<Text>()) {
      if (!t->isActiveAndEnabled() || t->color.a * t->tint.a <= 0) continue;
      const auto ink = t->GlyphBounds(frame);
      if (!ink) continue;
      if (!Holds(window, *ink)) {
        out.push_back(
            {LayoutOverflow::Kind::TextOutsideWindow, here, t->PlainText(), *ink, window});
        // A text outside the window is reported once, without a second entry for its panel.
        continue;
      }
      const UiRect* panel = nullptr;
      // Runs from the back, so the nearest image comes first. The text's box picks the panel,
      // while its ink is what gets judged; if no image holds the box, no panel entry is made.
      for (auto it = panels.rbegin(); it != panels.rend() && !panel; ++it)
        if (Holds(*it, bounds)) panel = &*it;
      if (panel && !Holds(*panel, *ink))
        out.push_back({LayoutOverflow::Kind::TextOutsidePanel, here, t->PlainText(), *ink, *panel});
    }
    for (const Selectable* s : go.GetComponents<Selectable>())
      if (s->isActiveAndEnabled() && !Holds(window, bounds))
        out.push_back({LayoutOverflow::Kind::ButtonOutsideWindow, here, {}, bounds, window});

    bool panel = false;
    for (const Image* img : go.GetComponents<Image>())
      if (img->isActiveAndEnabled() && img->color.a > 0) panel = true;
    // Pushed only after this object's own texts were checked, so an image counts as a panel for
    // descendants and not for texts beside it on the same object.
    if (panel) panels.push_back(bounds);
    for (const Transform* child : go.transform().children())
      Visit(*child->gameObject(), ChildFrame(frame, *child->gameObject()), here, panels);
    // Must match the push above, or the next siblings would be judged by a panel that is not above
    // them.
    if (panel) panels.pop_back();
  }
};

}  // namespace

std::vector<LayoutOverflow> FindLayoutOverflow(const Canvas& canvas, int screenWidth,
                                               int screenHeight) {
  std::vector<LayoutOverflow> out;
  Walk walk{{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, out};
  std::vector<UiRect> panels;
  walk.Visit(*canvas.gameObject(), canvas.RootFrame(screenWidth, screenHeight), "", panels);
  return out;
}

std::vector<LayoutOverflow> FindLayoutOverflow() {
  std::vector<LayoutOverflow> out;
  for (const Canvas* c : Canvas::ActiveRootCanvases()) {
    auto found = FindLayoutOverflow(*c, Application::screenWidth(), Application::screenHeight());
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

std::string Describe(const LayoutOverflow& o) {
  const char* what = o.kind == LayoutOverflow::Kind::TextOutsidePanel ? "text leaves its panel"
                     : o.kind == LayoutOverflow::Kind::TextOutsideWindow
                         ? "text leaves the window"
                         : "button leaves the window";
  char rects[160];
  // Rounds to whole pixels, so a text that leaves by a fraction can print the same edge as its
  // limit.
  std::snprintf(rects, sizeof rects, " [%.0f,%.0f %.0fx%.0f] outside [%.0f,%.0f %.0fx%.0f]",
                o.bounds.x, o.bounds.y, o.bounds.width, o.bounds.height, o.limit.x, o.limit.y,
                o.limit.width, o.limit.height);
  std::string line = std::string(what) + ": " + o.path;
  if (!o.text.empty()) line += " \"" + o.text + "\"";
  return line + rects;
}

}  // namespace platform
