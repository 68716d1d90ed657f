#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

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

Canvas::Canvas(const Canvas& other)
    : Component(other),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortOrder(other.sortOrder) {}

// The overlay goes when the canvas is disabled (destruction disables it first);
// a canvas freed without its hooks, at process exit, leaves an overlay whose
// weak reference draws nothing, rather than touching a registry that may
// already be gone.
Canvas::~Canvas() = default;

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

namespace {

// A screen's frames as they rest, without the scale and turn of a running
// animation: every element that draws or takes the pointer, in hierarchy order,
// active or not, so that showing a part of a screen never changes its scale. A
// text counts by its ink: boxes are often drawn generously wider than their words.
void CollectRestBounds(const GameObject& go, const UiFrame& frame, std::vector<UiRect>& out) {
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
  UiFrame f = root;
  f.rect = {root.rect.x / ratio, root.rect.y / ratio, root.rect.width / ratio,
            root.rect.height / ratio};
  f.toScreen[0] *= ratio;
  f.toScreen[1] *= ratio;
  return f;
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

// Whether the screen laid out at `at` keeps what the reference layout (at 1)
// promised: what was inside the window stays inside, and what stood apart
// still does.
bool KeepsTheLayout(const std::vector<UiRect>& reference, const std::vector<UiRect>& at,
                    const UiRect& window) {
  if (reference.size() != at.size()) return false;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (Inside(reference[i], window) && !Inside(at[i], window)) return false;
    for (std::size_t j = i + 1; j < at.size(); ++j)
      if (!Overlap(reference[i], reference[j]) && Overlap(at[i], at[j])) return false;
  }
  return true;
}

}  // namespace

float Canvas::ScreenUiScale(const UiFrame& root, const GameObject& screen) const {
  const float scale = uiScale();
  if (scale <= 1) return scale;
  const UiRect window = root.ScreenBounds();
  const std::int64_t frame = Time::frameCount();
  // A screen gone (and perhaps another at its address since) loses its entry.
  std::erase_if(screenScales_, [](const ScreenScale& e) {
    const auto life = e.life.lock();
    return !life || !life->alive;
  });
  ScreenScale* entry = nullptr;
  for (ScreenScale& e : screenScales_)
    if (e.screen == &screen) entry = &e;
  if (!entry) {
    screenScales_.push_back({});
    entry = &screenScales_.back();
    entry->screen = &screen;
    entry->life = screen.life();
  } else if (entry->uiScale != scale || entry->window.width != window.width ||
             entry->window.height != window.height) {
    entry->measured = false;
  }
  const UiFrame reference = Rescaled(root, 1 / scale);
  if (entry->frame != frame) {
    // Once a frame the screen's layout is followed. A screen shown again is
    // measured at once; one whose elements moved (a page sliding in, a list
    // filled) once they have stood still for a moment, so that the scale does
    // not follow an animation about.
    constexpr std::int64_t kSettleFrames = 10;
    entry->frame = frame;
    const std::uint64_t layout = LayoutSignature(screen, RestChildFrame(reference, screen));
    if (layout != entry->seenLayout) {
      entry->seenLayout = layout;
      entry->changedFrame = frame;
    }
    const bool active = screen.activeInHierarchy();
    if (active && !entry->active) entry->measured = false;
    entry->active = active;
    if (layout != entry->measuredLayout && frame - entry->changedFrame >= kSettleFrames)
      entry->measured = false;
  }
  if (entry->measured) return entry->scale;

  entry->measured = true;
  // What is measured is the layout now, which may have moved since last looked at.
  entry->measuredLayout = LayoutSignature(screen, RestChildFrame(reference, screen));
  if (entry->measuredLayout != entry->seenLayout) {
    entry->seenLayout = entry->measuredLayout;
    entry->changedFrame = frame;
  }
  entry->uiScale = scale;
  entry->window = window;
  std::vector<UiRect> atOne, at;
  CollectRestBounds(screen, RestChildFrame(reference, screen), atOne);
  entry->scale = 1;
  // The largest of the steps down from the player's scale that keeps the layout.
  constexpr float kStep = 0.05f;
  for (float s = scale; s > 1 + kStep * 0.5f; s -= kStep) {
    at.clear();
    CollectRestBounds(screen, RestChildFrame(Rescaled(root, s / scale), screen), at);
    if (KeepsTheLayout(atOne, at, window)) {
      entry->scale = s;
      break;
    }
  }
  return entry->scale;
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
