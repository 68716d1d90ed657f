#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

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
