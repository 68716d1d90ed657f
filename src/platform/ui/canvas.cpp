// The canvas (canvas.h): painting its tree, the reference scale, and the
// player's UI scale, which each screen takes as far as its layout allows.
//
// Index
//   Painting            the tree of graphics and the focus ring
//   Reference scale     from the reference resolution to the screen
//   Measuring           where a screen's elements rest, its layout's signature, rectangles
//   Layout rules        what a grown screen must keep: inside the window, clear of others
//   Parts               parts of a screen that grow further than the screen itself
//   A screen's scale    ScreenUiScale and its steps, the screen's root frame
//   Frames and drawing  the root frame, root canvases, Draw
//   Life                the overlay while enabled, the list of root canvases

#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/ui_draw_list.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {

// --- Painting -------------------------------------------------------------------

namespace {

long nextEnableSerial = 1;

void PaintTree(const GameObject& go, const UiFrame& frame, UiDrawList& list) {
  if (!go.activeInHierarchy()) return;
  UiPaint paint{list, frame};
  for (const auto& c : go.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->isActiveAndEnabled())
      g->Paint(paint);
  for (const Transform* child : go.transform().children())
    PaintTree(*child->gameObject(), ChildFrame(frame, *child->gameObject()), list);
}

// A thin ring around the focused element, so that keyboard and pad players
// see where they are.
void PaintFocus(const UiFrame& frame, UiDrawList& list) {
  constexpr float kWidth = 4;  // canvas units
  const std::uint32_t rgba = PackColor(Color::Rgb(255, 214, 64));
  const UiRect r = frame.rect;
  const UiRect bands[4] = {
      {r.x - kWidth, r.y + r.height, r.width + 2 * kWidth, kWidth},  // top
      {r.x - kWidth, r.y - kWidth, r.width + 2 * kWidth, kWidth},    // bottom
      {r.x - kWidth, r.y, kWidth, r.height},                         // left
      {r.x + r.width, r.y, kWidth, r.height},                        // right
  };
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const UiRect& b : bands) {
    const Vec2 quad[4] = {frame.ToScreen({b.x, b.y + b.height}),
                          frame.ToScreen({b.x + b.width, b.y + b.height}),
                          frame.ToScreen({b.x + b.width, b.y}), frame.ToScreen({b.x, b.y})};
    list.AddQuad(quad, uv, rgba, nullptr);
  }
}

}  // namespace

// --- Reference scale ------------------------------------------------------------

Canvas::Canvas(const Canvas& other)
    : Component(other),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortOrder(other.sortOrder) {}

// The overlay goes when the canvas is disabled (destruction disables it first);
// a canvas freed without its hooks, at process exit, leaves an overlay whose
// weak reference draws nothing, rather than touching a registry that may
// already be gone. Its screens' parts leave the look-up, which lives for good.
Canvas::~Canvas() {
  for (ScreenScale& e : screenScales_) ForgetParts(e);
}

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0)
    return 1;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logW = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  const float logH = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  return std::exp2(logW + (logH - logW) * match) * uiScale();
}

namespace {
float& UiScaleSetting() {
  static float scale = 1;
  return scale;
}
}  // namespace

// --- Measuring ------------------------------------------------------------------

namespace {

// A screen's frames as they rest, without the scale and turn of a running
// animation: every element that draws or takes the pointer, in hierarchy order,
// active or not, so that showing a part of a screen never changes its scale. A
// text counts by its ink: boxes are often drawn generously wider than their words.
void OwnRestBounds(const GameObject& go, const UiFrame& frame, std::vector<UiRect>& out) {
  bool counted = false;
  for (const Text* t : go.GetComponents<Text>())
    if (const auto ink = t->GlyphBounds(frame)) {
      out.push_back(*ink);
      counted = true;
    }
  for (const auto& c : go.components()) {
    if (counted) break;
    if (dynamic_cast<const Text*>(c.get())) continue;
    if (dynamic_cast<const Graphic*>(c.get()) || dynamic_cast<const Selectable*>(c.get())) {
      out.push_back(frame.ScreenBounds());
      counted = true;
    }
  }
}

void CollectRestBounds(const GameObject& go, const UiFrame& frame, std::vector<UiRect>& out) {
  OwnRestBounds(go, frame, out);
  for (const Transform* child : go.transform().children())
    CollectRestBounds(*child->gameObject(), RestChildFrame(frame, *child->gameObject()), out);
}

// Where every element of a screen rests, to the pixel, and how many there are.
std::uint64_t LayoutSignature(const GameObject& go, const UiFrame& frame,
                              std::uint64_t hash = 1469598103934665603ull) {
  const UiRect r = frame.ScreenBounds();
  for (float v : {r.x, r.y, r.width, r.height})
    hash = (hash ^ static_cast<std::uint64_t>(std::lround(v) + (1 << 20))) * 1099511628211ull;
  for (const Transform* child : go.transform().children())
    hash = LayoutSignature(*child->gameObject(), RestChildFrame(frame, *child->gameObject()), hash);
  return hash;
}

// The root frame at another UI scale: ratio is the new scale over the current.
UiFrame Rescaled(const UiFrame& root, float ratio) {
  return GrownFrame(root, ratio);
}

constexpr float kSlack = 0.5f;  // pixels

bool Inside(const UiRect& r, const UiRect& window) {
  return r.x >= window.x - kSlack && r.y >= window.y - kSlack &&
         r.x + r.width <= window.x + window.width + kSlack &&
         r.y + r.height <= window.y + window.height + kSlack;
}

bool Overlap(const UiRect& a, const UiRect& b) {
  return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kSlack &&
         std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kSlack;
}

bool Holds(const UiRect& outer, const UiRect& inner) {
  return Inside(inner, outer);
}

// A panel and what lies on it, rather than two alike elements in one place (the
// pedals of each steering scheme, one shown at a time).
bool HoldsSmaller(const UiRect& outer, const UiRect& inner) {
  return Holds(outer, inner) && outer.width * outer.height > inner.width * inner.height * 1.01f;
}

}  // namespace

// --- Layout rules ---------------------------------------------------------------

// The elements of the other screens sharing the window, where they stood at 1
// and where they stand now: a screen that grows keeps clear of them too.
struct ScreenObstacles {
  std::vector<UiRect> reference, at;
};

namespace {

bool ClearOf(const UiRect& reference, const UiRect& at, const ScreenObstacles& others) {
  for (std::size_t k = 0; k < others.at.size(); ++k)
    if (!Overlap(reference, others.reference[k]) && Overlap(at, others.at[k])) return false;
  return true;
}

// A screen's elements as they rest, its parts grown as measured.
void CollectLaidBounds(const GameObject& go, const UiFrame& frame, std::vector<UiRect>& out) {
  OwnRestBounds(go, frame, out);
  for (const Transform* child : go.transform().children()) {
    const GameObject& c = *child->gameObject();
    const auto ratio = Canvas::PartGrowth(c);
    CollectLaidBounds(c, RestChildFrame(ratio ? GrownFrame(frame, *ratio) : frame, c), out);
  }
}

// Whether a screen lays something over the whole window (a backdrop, a shade),
// shown or not: then it covers what lies beneath rather than sharing the window.
bool CoversTheWindow(const GameObject& go, const UiFrame& frame, const UiRect& window) {
  for (const auto& c : go.components())
    if (dynamic_cast<const Graphic*>(c.get()) && !dynamic_cast<const Text*>(c.get())) {
      const UiRect r = frame.ScreenBounds();
      if (r.width >= window.width * 0.9f && r.height >= window.height * 0.9f) return true;
      break;
    }
  for (const Transform* child : go.transform().children())
    if (CoversTheWindow(*child->gameObject(), RestChildFrame(frame, *child->gameObject()), window))
      return true;
  return false;
}

// Whether the screen laid out at `at` keeps what the reference layout (at 1)
// promised: what was inside the window stays inside, and what stood apart
// still does.
bool KeepsTheLayout(const std::vector<UiRect>& reference, const std::vector<UiRect>& at,
                    const UiRect& window, const ScreenObstacles& others) {
  if (reference.size() != at.size()) return false;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (Inside(reference[i], window) && !Inside(at[i], window)) return false;
    for (std::size_t j = i + 1; j < at.size(); ++j)
      if (!Overlap(reference[i], reference[j]) && Overlap(at[i], at[j])) return false;
    if (!ClearOf(reference[i], at[i], others)) return false;
  }
  return true;
}

}  // namespace

// --- Parts ----------------------------------------------------------------------

namespace {

// Every part of every screen that grows on its own, for the layout's look-up.
// Never freed: canvases freed at process exit may still reach it.
struct PartEntry {
  std::weak_ptr<LifeToken> life;
  const Transform* parent = nullptr;  // a part moved elsewhere grows no more
  float ratio = 1;
  std::uint64_t owner = 0;  // the canvas's record of the screen
};
std::unordered_map<const GameObject*, PartEntry>& PartRegistry() {
  static auto* parts = new std::unordered_map<const GameObject*, PartEntry>;
  return *parts;
}

constexpr float kStep = 0.05f;

// One object of a screen being measured, in hierarchy order: its subtree is
// the nodes up to `end` and their elements [first, last).
struct PartNode {
  const GameObject* go = nullptr;
  int parent = -1;
  int end = 0;
  std::size_t first = 0, own = 0, last = 0;
  UiRect reference;  // at a scale of 1
  float scale = 1;   // the UI scale it is laid out at
};

struct PartLayout {
  std::vector<PartNode> nodes;
  std::vector<UiFrame> frames;  // each node's as laid out now, at rest
  std::vector<UiRect> bounds;   // each element's

  int Add(const GameObject& go, int parent, const UiFrame& frame, std::vector<UiRect>& out) {
    const int index = static_cast<int>(nodes.size());
    PartNode node;
    node.go = &go;
    node.parent = parent;
    node.first = out.size();
    OwnRestBounds(go, frame, out);
    node.own = out.size() - node.first;
    node.reference = frame.ScreenBounds();
    nodes.push_back(node);
    frames.push_back(frame);
    for (const Transform* child : go.transform().children())
      Add(*child->gameObject(), index, RestChildFrame(frame, *child->gameObject()), out);
    nodes[index].end = static_cast<int>(nodes.size());
    nodes[index].last = out.size();
    return index;
  }

  // Lays node n and its subtree out again from its frame; false when an
  // element appeared or vanished on the way.
  bool Lay(int n, const UiFrame& frame, std::vector<UiFrame>& outFrames,
           std::vector<UiRect>& outBounds) const {
    outFrames[n] = frame;
    std::vector<UiRect> own;
    OwnRestBounds(*nodes[n].go, frame, own);
    if (own.size() != nodes[n].own) return false;
    std::copy(own.begin(), own.end(), outBounds.begin() + static_cast<long>(nodes[n].first));
    for (int c = n + 1; c < nodes[n].end; c = nodes[c].end) {
      const UiFrame grown = GrownFrame(frame, nodes[c].scale / nodes[n].scale);
      if (!Lay(c, RestChildFrame(grown, *nodes[c].go), outFrames, outBounds)) return false;
    }
    return true;
  }
};

// Whether the elements marked in `moved`, laid out anew in `at`, keep what the
// reference promised against each other and against everything else as it
// stands: inside the window, apart from what they stood apart from, and inside
// what held them (or holding what they held).
bool PartKeepsTheLayout(const std::vector<UiRect>& reference, const std::vector<UiRect>& at,
                        const std::vector<char>& moved, const UiRect& window,
                        const ScreenObstacles& others) {
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (!moved[i]) continue;
    if (Inside(reference[i], window) && !Inside(at[i], window)) return false;
    if (!ClearOf(reference[i], at[i], others)) return false;
    for (std::size_t j = 0; j < at.size(); ++j) {
      if (moved[j] && j <= i) continue;
      if (!Overlap(reference[i], reference[j]) && Overlap(at[i], at[j])) return false;
      if (moved[j]) continue;
      if (HoldsSmaller(reference[j], reference[i]) && !Holds(at[j], at[i])) return false;
      if (HoldsSmaller(reference[i], reference[j]) && !Holds(at[i], at[j])) return false;
    }
  }
  return true;
}

// Siblings of one size on one anchor (a row of buttons, a pair of arrows) are
// one part, so that a row never ends up in several sizes.
bool Alike(const GameObject& a, const GameObject& b) {
  const auto* ra = a.GetComponent<RectTransform>();
  const auto* rb = b.GetComponent<RectTransform>();
  if (!ra || !rb) return false;
  auto same = [](Vec2 u, Vec2 v) { return glm::all(glm::lessThan(glm::abs(u - v), Vec2(1e-3f))); };
  return same(ra->anchorMin, rb->anchorMin) && same(ra->anchorMax, rb->anchorMax) &&
         same(ra->pivot, rb->pivot) && same(ra->sizeDelta, rb->sizeDelta);
}

bool SameBounds(const std::vector<UiRect>& a, const std::vector<UiRect>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i].x - b[i].x) > 0.01f || std::abs(a[i].y - b[i].y) > 0.01f ||
        std::abs(a[i].width - b[i].width) > 0.01f || std::abs(a[i].height - b[i].height) > 0.01f)
      return false;
  return true;
}

}  // namespace

std::optional<float> Canvas::PartGrowth(const GameObject& child) {
  const auto& parts = PartRegistry();
  if (parts.empty()) return std::nullopt;
  const auto it = parts.find(&child);
  if (it == parts.end() || it->second.parent != child.transform().parent()) return std::nullopt;
  const auto life = it->second.life.lock();
  if (!life || !life->alive) return std::nullopt;
  return it->second.ratio;
}

void Canvas::ForgetParts(ScreenScale& entry) const {
  auto& parts = PartRegistry();
  for (const auto& [part, scale] : entry.parts)
    if (const auto it = parts.find(part); it != parts.end() && it->second.owner == entry.id)
      parts.erase(it);
  entry.parts.clear();
}

// The screen could not grow the whole way: its parts try on their own, each
// about its anchor, each against the others as they stand once it is its turn.
void Canvas::GrowParts(ScreenScale& entry, const UiFrame& root, const GameObject& screen,
                       const std::vector<UiRect>& reference, const ScreenObstacles& others) const {
  const float scale = uiScale();
  const UiRect window = root.ScreenBounds();
  PartLayout layout;
  std::vector<UiRect> atOne;
  layout.Add(screen, -1, RestChildFrame(Rescaled(root, 1 / scale), screen), atOne);
  if (atOne.size() != reference.size()) return;
  std::vector<PartNode>& nodes = layout.nodes;
  for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
    nodes[n].scale = entry.scale;
    layout.frames[n] = {};
  }
  layout.bounds = atOne;
  if (!layout.Lay(0, RestChildFrame(Rescaled(root, entry.scale / scale), screen), layout.frames,
                  layout.bounds))
    return;
  // A part that fills the window, or runs along a whole side of it as a bar
  // does, is a group of parts rather than one; a card is one.
  auto isAGroup = [&](int n) {
    const float w = nodes[n].reference.width / window.width;
    const float h = nodes[n].reference.height / window.height;
    return (w >= 0.9f && h >= 0.9f) || (w >= 0.9f && h <= 0.25f) || (h >= 0.9f && w <= 0.25f);
  };
  std::vector<UiFrame> frames;
  std::vector<UiRect> bounds;
  std::vector<int> groups{0};
  std::vector<char> moved(atOne.size());
  while (!groups.empty()) {
    const int group = groups.back();
    groups.pop_back();
    const float base = nodes[group].scale;
    // The group's children with something drawn, gathered into parts of alike siblings.
    std::vector<std::vector<int>> parts;
    for (int c = group + 1; c < nodes[group].end; c = nodes[c].end) {
      if (nodes[c].last == nodes[c].first) continue;
      auto part = std::find_if(parts.begin(), parts.end(), [&](const std::vector<int>& p) {
        return Alike(*nodes[p.front()].go, *nodes[c].go);
      });
      if (part == parts.end())
        parts.push_back({c});
      else
        part->push_back(c);
    }
    std::vector<int> deeper;
    for (const std::vector<int>& part : parts) {
      // A part grows with everything inside it, until their own turn.
      auto setScale = [&](float s) {
        for (int c : part)
          for (int d = c; d < nodes[c].end; ++d) nodes[d].scale = s;
      };
      std::fill(moved.begin(), moved.end(), 0);
      for (int c : part)
        std::fill(moved.begin() + static_cast<long>(nodes[c].first),
                  moved.begin() + static_cast<long>(nodes[c].last), 1);
      for (float s = scale; s > base + kStep * 0.5f; s -= kStep) {
        frames = layout.frames;
        bounds = layout.bounds;
        setScale(s);
        const UiFrame grown = GrownFrame(layout.frames[group], s / base);
        bool laid = true;
        for (int c : part)
          laid = laid && layout.Lay(c, RestChildFrame(grown, *nodes[c].go), frames, bounds);
        if (laid && PartKeepsTheLayout(atOne, bounds, moved, window, others)) {
          // Growing what stretches with the window alone changes nothing.
          if (SameBounds(bounds, layout.bounds)) {
            setScale(base);
            break;
          }
          layout.frames.swap(frames);
          layout.bounds.swap(bounds);
          break;
        }
        setScale(base);
      }
      if (nodes[part.front()].scale < scale - kStep * 0.5f)
        for (int c : part)
          if (isAGroup(c)) deeper.push_back(c);
    }
    // In hierarchy order: the first group found is the next one tried.
    groups.insert(groups.end(), deeper.rbegin(), deeper.rend());
  }
  for (int n = 1; n < static_cast<int>(nodes.size()); ++n) {
    const float parentScale = nodes[nodes[n].parent].scale;
    if (std::abs(nodes[n].scale - parentScale) < kStep * 0.25f) continue;
    entry.parts.emplace_back(nodes[n].go, nodes[n].scale);
    PartRegistry()[nodes[n].go] = {nodes[n].go->life(), nodes[n].go->transform().parent(),
                                   nodes[n].scale / parentScale, entry.id};
  }
}

// --- A screen's scale -----------------------------------------------------------

// A screen's scale: the player's, or the largest step down from it at which
// the screen still keeps its layout, measured again only when the scale, the
// window or the screen's settled layout changed.
float Canvas::ScreenUiScale(const UiFrame& root, const GameObject& screen) const {
  const float scale = uiScale();
  if (scale <= 1) return scale;
  const UiRect window = root.ScreenBounds();
  const std::int64_t frame = Time::frameCount();
  DropGoneScreens();
  ScreenScale& entry = EntryFor(screen, scale, window);
  const UiFrame reference = Rescaled(root, 1 / scale);
  FollowLayout(entry, screen, reference, frame);
  if (entry.measured) return entry.scale;

  entry.measured = true;
  // What is measured is the layout now, which may have moved since last looked at.
  entry.measuredLayout = LayoutSignature(screen, RestChildFrame(reference, screen));
  if (entry.measuredLayout != entry.seenLayout) {
    entry.seenLayout = entry.measuredLayout;
    entry.changedFrame = frame;
  }
  entry.uiScale = scale;
  entry.window = window;
  std::vector<UiRect> atOne;
  CollectRestBounds(screen, RestChildFrame(reference, screen), atOne);
  entry.scale = 1;
  ForgetParts(entry);
  const ScreenObstacles others = ObstaclesFor(screen, reference, window, scale);
  entry.scale = LargestKeepingScale(root, screen, atOne, others, scale);
  if (entry.scale < scale - kStep * 0.5f) GrowParts(entry, root, screen, atOne, others);
  return entry.scale;
}

// A screen gone (and perhaps another at its address since) loses its entry.
void Canvas::DropGoneScreens() const {
  std::erase_if(screenScales_, [this](ScreenScale& e) {
    const auto life = e.life.lock();
    if (life && life->alive) return false;
    ForgetParts(e);
    return true;
  });
}

// The screen's entry, made on first sight; another scale or window size than
// it was measured at asks for a new measure.
Canvas::ScreenScale& Canvas::EntryFor(const GameObject& screen, float scale,
                                      const UiRect& window) const {
  ScreenScale* entry = nullptr;
  for (ScreenScale& e : screenScales_)
    if (e.screen == &screen) entry = &e;
  if (!entry) {
    screenScales_.push_back({});
    entry = &screenScales_.back();
    static std::uint64_t nextId = 1;
    entry->id = nextId++;
    entry->screen = &screen;
    entry->life = screen.life();
  } else if (entry->uiScale != scale || entry->window.width != window.width ||
             entry->window.height != window.height) {
    entry->measured = false;
  }
  return *entry;
}

// Once a frame the screen's layout is followed. A screen shown again is
// measured at once; one whose elements moved (a page sliding in, a list
// filled) once they have stood still for a moment, so that the scale does
// not follow an animation about.
void Canvas::FollowLayout(ScreenScale& entry, const GameObject& screen, const UiFrame& reference,
                          std::int64_t frame) const {
  if (entry.frame == frame) return;
  constexpr std::int64_t kSettleFrames = 10;
  entry.frame = frame;
  const std::uint64_t layout = LayoutSignature(screen, RestChildFrame(reference, screen));
  if (layout != entry.seenLayout) {
    entry.seenLayout = layout;
    entry.changedFrame = frame;
  }
  const bool active = screen.activeInHierarchy();
  if (active && !entry.active) entry.measured = false;
  entry.active = active;
  if (layout != entry.measuredLayout && frame - entry.changedFrame >= kSettleFrames)
    entry.measured = false;
}

// Screens that share the window as layers (a race's readouts and its
// buttons, on canvases of their own) keep clear of each other, shown or not
// yet: one measured already as it now stands, any other where it stands at
// 1, so that neither grows into the other whichever shows first. One that
// covers the window, like a popup over its shade, need not keep clear of
// what it covers, nor what lies over it of it.
ScreenObstacles Canvas::ObstaclesFor(const GameObject& screen, const UiFrame& reference,
                                     const UiRect& window, float scale) const {
  ScreenObstacles others;
  if (CoversTheWindow(screen, RestChildFrame(reference, screen), window)) return others;
  for (const Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->isRootCanvas()) continue;
    const UiFrame theirRoot = c->RootFrame(Application::screenWidth(), Application::screenHeight());
    const UiFrame theirReference = Rescaled(theirRoot, 1 / scale);
    for (const Transform* t : c->transform()->children()) {
      const GameObject& other = *t->gameObject();
      if (&other == &screen) continue;
      if (CoversTheWindow(other, RestChildFrame(theirReference, other), window)) continue;
      const std::size_t had = others.at.size();
      CollectRestBounds(other, RestChildFrame(theirReference, other), others.reference);
      const auto e = std::find_if(c->screenScales_.begin(), c->screenScales_.end(),
                                  [&](const ScreenScale& s) { return s.screen == &other; });
      if (e != c->screenScales_.end() && e->measured && e->uiScale == scale &&
          e->window.width == window.width && e->window.height == window.height)
        CollectLaidBounds(other, RestChildFrame(Rescaled(theirRoot, e->scale / scale), other),
                          others.at);
      else
        others.at.insert(others.at.end(), others.reference.begin() + static_cast<long>(had),
                         others.reference.end());
      if (others.reference.size() != others.at.size()) {
        others.reference.resize(had);
        others.at.resize(had);
      }
    }
  }
  return others;
}

// The largest of the steps down from the player's scale that keeps the
// layout; 1 when none does.
float Canvas::LargestKeepingScale(const UiFrame& root, const GameObject& screen,
                                  const std::vector<UiRect>& atOne, const ScreenObstacles& others,
                                  float scale) const {
  const UiRect window = root.ScreenBounds();
  std::vector<UiRect> at;
  for (float s = scale; s > 1 + kStep * 0.5f; s -= kStep) {
    at.clear();
    CollectRestBounds(screen, RestChildFrame(Rescaled(root, s / scale), screen), at);
    if (KeepsTheLayout(atOne, at, window, others)) return s;
  }
  return 1;
}

std::vector<std::pair<const GameObject*, float>> Canvas::GrownParts(
    const UiFrame& root, const GameObject& screen) const {
  if (uiScale() <= 1) return {};
  ScreenUiScale(root, screen);
  for (const ScreenScale& e : screenScales_)
    if (e.screen == &screen) return e.parts;
  return {};
}

UiFrame Canvas::ScreenRootFrame(const UiFrame& root, const GameObject& screen) const {
  const float scale = uiScale();
  if (scale <= 1) return root;
  return Rescaled(root, ScreenUiScale(root, screen) / scale);
}

void Canvas::SetUiScale(float scale) {
  UiScaleSetting() = std::isfinite(scale) ? std::clamp(scale, kMinUiScale, kMaxUiScale) : 1.0f;
}
float Canvas::uiScale() {
  return UiScaleSetting();
}

// --- Frames and drawing ---------------------------------------------------------

UiFrame Canvas::RootFrame(int screenWidth, int screenHeight) const {
  const float scale = ScaleFactor(screenWidth, screenHeight);
  const float w = static_cast<float>(std::max(screenWidth, 0)) / scale;
  const float h = static_cast<float>(std::max(screenHeight, 0)) / scale;
  UiFrame f;
  f.rect = {-w * 0.5f, -h * 0.5f, w, h};
  // Canvas units (y up, origin at the centre) to pixels (y down, origin top left).
  f.toScreen = glm::mat3(1.0f);
  f.toScreen[0] = glm::vec3(scale, 0, 0);
  f.toScreen[1] = glm::vec3(0, -scale, 0);
  f.toScreen[2] =
      glm::vec3(static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f, 1);
  return f;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Draw(UiDrawList& list, int screenWidth, int screenHeight) const {
  const UiFrame root = RootFrame(screenWidth, screenHeight);
  PaintTree(*gameObject(), root, list);
  auto& events = EventSystem::Get();
  if (Selectable* f = events.focused(); f && events.showFocus() && f->isActiveAndEnabled() &&
                                        f->transform()->IsChildOf(transform())) {
    if (auto frame = ComputeFrame(*f->gameObject(), screenWidth, screenHeight))
      PaintFocus(*frame, list);
  }
}

// --- Life -----------------------------------------------------------------------

void Canvas::OnEnabled() {
  EventSystem::Get().EnsureRegistered();
  enableSerial_ = nextEnableSerial++;
  if (overlayId_) RemoveOverlay(overlayId_);
  Ref<Canvas> self(this);
  overlayId_ = AddOverlay({sortOrder, [self](UiDrawList& list, int w, int h) {
                             // Canvases inside another canvas are drawn by it.
                             if (self && self->isActiveAndEnabled() && self->isRootCanvas())
                               self->Draw(list, w, h);
                           }});
  registeredOrder_ = sortOrder;
}

void Canvas::OnLateFrame() {
  // The overlay's place among the others is fixed when added: follow a change
  // of sort order.
  if (overlayId_ && registeredOrder_ != sortOrder) OnEnabled();
  // Each screen's layout followed every frame, drawn or not (a headless run).
  if (uiScale() > 1 && isRootCanvas()) {
    const UiFrame root = RootFrame(Application::screenWidth(), Application::screenHeight());
    for (const Transform* child : transform()->children())
      ScreenUiScale(root, *child->gameObject());
  }
}

void Canvas::OnDisabled() {
  if (overlayId_) RemoveOverlay(overlayId_);
  overlayId_ = 0;
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->enableSerial_ < b->enableSerial_;
  });
  return out;
}

}  // namespace platform
