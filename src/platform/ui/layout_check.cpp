/*
 * Walks the objects under a canvas depth first, derives screen rectangles from frame to frame, and
 * reports texts and buttons that end up badly placed. Visit carries a stack of the images above
 * the current object and judges texts against it; the collision check reuses that walk to collect
 * ink, then compares it in pairs. The search for untranslated text needs no geometry, so it has a
 * walk of its own and takes no screen size.
 */
#include "platform/ui/layout_check.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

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

// An inner edge may pass the outer one by up to kSlack: in an outer span of 0 to 100, an inner one
// of -1 to 101 is still held, while -1.5 to 50 isn't.
bool Holds(const UiRect& outer, const UiRect& inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A text's ink on screen and the panel it sits on (null: none).
struct Ink {
  std::string path, text;
  UiRect bounds;
  // Compared by address to tell whether two texts share a panel; texts without one have null here
  // and so count as sharing.
  const GameObject* panel;
};

struct Walk {
  UiRect window;
  std::vector<LayoutOverflow>& out;
  std::vector<Ink>* inks = nullptr;  // where the texts' ink is collected, when wanted
  // Runs parallel to panels: entry i is the object whose rectangle is panels[i], so the two must
  // be pushed and popped together.
  std::vector<const GameObject*> panelOwners{};

  // panels: the screen rectangles of the images above, nearest last.
  void Visit(const GameObject& go, const UiFrame& frame, const std::string& path,
             std::vector<UiRect>& panels) {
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
        // A text outside the window is reported once, under that kind: it gets no panel check and
        // isn't collected in inks.
        continue;
      }
      // The object's own image isn't on the stack yet, so its text is judged by a panel further
      // up. The element's box picks the panel, not the ink, as ink that spills out must still find
      // the panel it belongs to.
      const UiRect* panel = nullptr;
      for (auto it = panels.rbegin(); it != panels.rend() && !panel; ++it)
        if (Holds(*it, bounds)) panel = &*it;
      if (inks)
        inks->push_back(
            {here, t->PlainText(), *ink,
             panel ? panelOwners[static_cast<std::size_t>(panel - panels.data())] : nullptr});
      if (panel && !Holds(*panel, *ink))
        out.push_back({LayoutOverflow::Kind::TextOutsidePanel, here, t->PlainText(), *ink, *panel});
    }
    for (const Selectable* s : go.GetComponents<Selectable>())
      if (s->isActiveAndEnabled() && !Holds(window, bounds))
        out.push_back({LayoutOverflow::Kind::ButtonOutsideWindow, here, {}, bounds, window});

    bool panel = false;
    for (const Image* img : go.GetComponents<Image>())
      if (img->isActiveAndEnabled() && img->color.a > 0) panel = true;
    if (panel) {
      panels.push_back(bounds);
      panelOwners.push_back(&go);
    }
    for (const Transform* child : go.transform().children())
      Visit(*child->gameObject(), ChildFrame(frame, *child->gameObject()), here, panels);
    // Popped once the children are done, so that siblings of this object aren't judged against its
    // rectangle.
    if (panel) {
      panels.pop_back();
      panelOwners.pop_back();
    }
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

std::vector<LayoutOverflow> FindTextCollisions(const Canvas& canvas, int screenWidth,
                                               int screenHeight) {
  // Visit writes its overflow findings in any case; here they are dropped and just the collected
  // ink is used.
  std::vector<LayoutOverflow> ignored, out;
  std::vector<Ink> inks;
  Walk walk{{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, ignored};
  walk.inks = &inks;
  std::vector<UiRect> panels;
  walk.Visit(*canvas.gameObject(), canvas.RootFrame(screenWidth, screenHeight), "", panels);
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      const Ink &a = inks[i], &b = inks[j];
      if (a.panel != b.panel) continue;
      // The overlap is the smaller far edge minus the larger near edge, negative when the two are
      // apart. Ink from 10 to 60 and from 55 to 90 gives 60 - 55 = 5.
      const float w = std::min(a.bounds.x + a.bounds.width, b.bounds.x + b.bounds.width) -
                      std::max(a.bounds.x, b.bounds.x);
      const float h = std::min(a.bounds.y + a.bounds.height, b.bounds.y + b.bounds.height) -
                      std::max(a.bounds.y, b.bounds.y);
      // Both overlaps must exceed 2 pixels, as each text may reach over by the slack. The joined
      // string holds the inner quotes alone; Describe adds the outer pair, giving "A" over "B".
      if (w > 2 * kSlack && h > 2 * kSlack)
        out.push_back({LayoutOverflow::Kind::TextOverText, a.path, a.text + "\" over \"" + b.text,
                       a.bounds, b.bounds});
    }
  return out;
}

std::vector<LayoutOverflow> FindTextCollisions() {
  std::vector<LayoutOverflow> out;
  for (const Canvas* c : Canvas::ActiveRootCanvases()) {
    auto found = FindTextCollisions(*c, Application::screenWidth(), Application::screenHeight());
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

std::string Describe(const LayoutOverflow& o) {
  const char* what = o.kind == LayoutOverflow::Kind::TextOutsidePanel    ? "text leaves its panel"
                     : o.kind == LayoutOverflow::Kind::TextOutsideWindow ? "text leaves the window"
                     : o.kind == LayoutOverflow::Kind::TextOverText      ? "text runs into text"
                                                                    : "button leaves the window";
  char rects[160];
  std::snprintf(rects, sizeof rects, " [%.0f,%.0f %.0fx%.0f] outside [%.0f,%.0f %.0fx%.0f]",
                o.bounds.x, o.bounds.y, o.bounds.width, o.bounds.height, o.limit.x, o.limit.y,
                o.limit.width, o.limit.height);
  std::string line = std::string(what) + ": " + o.path;
  if (!o.text.empty()) line += " \"" + o.text + "\"";
  return line + rects;
}

// The first pass flags the bytes covered by marks, the second looks for two neighbouring letters
// outside them. "[Go~] x2" gives false, as Go is covered and x stands alone; "[Go] x2" gives true,
// as its ']' follows no '~'.
bool HasPlainWords(std::string_view text) {
  // Which bytes lie inside a pseudo mark.
  std::vector<bool> marked(text.size(), false);
  // Positions of the '[' still unclosed, innermost last. An ordinary pair is popped too, so
  // nesting stays right; a '[' never closed marks nothing.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      open.push_back(i);
    } else if (text[i] == ']' && !open.empty()) {
      const std::size_t from = open.back();
      open.pop_back();
      if (i > 0 && text[i - 1] == '~')
        for (std::size_t k = from; k <= i; ++k) marked[k] = true;
    }
  }
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (marked[i]) {
      run = 0;
      continue;
    }
    // A placeholder is jumped over whole: in "{name}" i goes from 0 to 5, and the loop's step
    // passes the '}'. Empty braces, or ones holding a space, are read as ordinary text, so "{two
    // words}" counts as words.
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i);
      if (close != std::string_view::npos) {
        bool placeholder = close > i + 1;
        for (std::size_t k = i + 1; k < close; ++k)
          placeholder = placeholder && (letter(text[k]) || (text[k] >= '0' && text[k] <= '9') ||
                                        text[k] == '_' || text[k] == ':' || text[k] == '.');
        if (placeholder) {
          i = close;
          run = 0;
          continue;
        }
      }
    }
    // Only ASCII letters make an English word; the pseudo-language's letters
    // are accented, and a UTF-8 byte ends a run.
    if (letter(text[i])) {
      if (++run >= 2) return true;
    } else {
      run = 0;
    }
  }
  return false;
}

namespace {

void FindUntranslated(const GameObject& go, const std::string& path,
                      std::vector<UntranslatedText>& out) {
  if (!go.activeInHierarchy()) return;
  const std::string here = path.empty() ? go.name : path + "/" + go.name;
  for (const Text* t : go.GetComponents<Text>()) {
    if (!t->isActiveAndEnabled() || t->verbatim || t->color.a * t->tint.a <= 0) continue;
    // With richText off the raw string is checked, so letters inside anything that looks like a
    // tag count as words.
    std::string plain = t->richText ? t->PlainText() : t->text;
    if (HasPlainWords(plain)) out.push_back({here, std::move(plain)});
  }
  for (const Transform* child : go.transform().children())
    FindUntranslated(*child->gameObject(), here, out);
}

}  // namespace

std::vector<UntranslatedText> FindUntranslatedTexts(const Canvas& canvas) {
  std::vector<UntranslatedText> out;
  FindUntranslated(*canvas.gameObject(), "", out);
  return out;
}

std::vector<UntranslatedText> FindUntranslatedTexts() {
  std::vector<UntranslatedText> out;
  for (const Canvas* c : Canvas::ActiveRootCanvases()) {
    auto found = FindUntranslatedTexts(*c);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

std::string Describe(const UntranslatedText& t) {
  return "text not from the catalogue: " + t.path + " \"" + t.text + "\"";
}

}  // namespace platform
