#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

constexpr int kMouse = -1;
constexpr float kStickThreshold = 0.5f;
constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatInterval = 0.12f;

PointerTarget* AsTarget(Component* c) {
  return c ? dynamic_cast<PointerTarget*>(c) : nullptr;
}

// The nearest enabled PointerTarget at or above an object, up to the canvas.
Component* TargetAbove(GameObject* go, bool wantsDrag) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* target = AsTarget(c.get());
      if (!target || !c->isActiveAndEnabled()) continue;
      if (wantsDrag && !target->WantsDrag()) continue;
      return c.get();
    }
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
  }
  return nullptr;
}

// Topmost raycast target in a subtree: children are drawn over their parent,
// and later siblings over earlier ones.
Graphic* HitTree(const GameObject& go, const UiFrame& frame, Vec2 screen) {
  if (!go.activeInHierarchy()) return nullptr;
  const auto& kids = go.transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const GameObject& child = *(*it)->gameObject();
    if (Graphic* g = HitTree(child, ChildFrame(frame, child), screen)) return g;
  }
  const auto& comps = go.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (auto local = frame.ToLocal(screen); local && g->HitTest(frame, *local)) return g;
  }
  return nullptr;
}

void CollectTexts(const GameObject& go, const std::string& path, std::vector<TextReport>& out) {
  if (!go.activeInHierarchy()) return;
  const std::string here = path.empty() ? go.name : path + "/" + go.name;
  for (Text* t : go.GetComponents<Text>())
    if (t->isActiveAndEnabled()) out.push_back({here, go.name, t->text});
  for (const Transform* child : go.transform().children())
    CollectTexts(*child->gameObject(), here, out);
}

Vec2 ScreenSize() {
  return {static_cast<float>(Application::screenWidth()),
          static_cast<float>(Application::screenHeight())};
}

std::optional<Vec2> CenterOf(const GameObject& go) {
  const auto frame = ComputeFrame(go, Application::screenWidth(), Application::screenHeight());
  if (!frame) return std::nullopt;
  return frame->ToScreen(frame->rect.center());
}

std::optional<UiRect> BoundsOf(const GameObject& go) {
  const auto frame = ComputeFrame(go, Application::screenWidth(), Application::screenHeight());
  if (!frame) return std::nullopt;
  return frame->ScreenBounds();
}

// The control the focus moves to from `from` in the screen direction `dir`
// (a unit axis, y down), or null. Row by row: Up and Down go to the nearest
// row ahead, never past it, and within it to the control nearest across.
// Left and Right stay in the current row (controls whose spans across the
// axis overlap the current one's) while it has anything that way, so a
// corner button nearer along does not pull the focus out of the row.
Selectable* NearestInDirection(const Selectable& from, const std::vector<Selectable*>& candidates,
                               Vec2 dir) {
  const auto fromBounds = BoundsOf(*from.gameObject());
  if (!fromBounds) return nullptr;
  const Vec2 fromCenter = fromBounds->center();
  const Vec2 across(std::fabs(dir.y), std::fabs(dir.x));
  const auto spanAcross = [&](const UiRect& r) {
    const float lo = glm::dot(r.min(), across), hi = glm::dot(r.max(), across);
    return std::pair{lo, hi};
  };
  const auto [fromLo, fromHi] = spanAcross(*fromBounds);

  struct Ahead {
    Selectable* s;
    float along, off, extent;  // centre distances along and across; own size along
    bool inLine;
  };
  std::vector<Ahead> ahead;
  for (Selectable* s : candidates) {
    if (s == &from) continue;
    const auto b = BoundsOf(*s->gameObject());
    if (!b) continue;
    const Vec2 v = b->center() - fromCenter;
    const float along = glm::dot(v, dir);
    if (along < 1) continue;  // level with the current one or behind it
    const auto [lo, hi] = spanAcross(*b);
    const float extent = std::fabs(glm::dot(Vec2(b->width, b->height), dir));
    ahead.push_back({s, along, std::fabs(glm::dot(v, across)), extent, lo < fromHi && hi > fromLo});
  }
  if (ahead.empty()) return nullptr;
  const bool sideways = dir.x != 0;
  const bool anyInLine =
      sideways && std::any_of(ahead.begin(), ahead.end(), [](auto& a) { return a.inLine; });
  const Ahead* nearest = nullptr;
  for (const Ahead& a : ahead)
    if ((!anyInLine || a.inLine) && (!nearest || a.along < nearest->along)) nearest = &a;
  // The nearest row: everything whose centre lies within half that control's
  // size of it along the axis (rows of a grid are rarely pixel-exact).
  const float rowEnd = nearest->along + std::max(nearest->extent * 0.5f, 1.0f);
  const Ahead* best = nullptr;
  for (const Ahead& a : ahead) {
    if ((anyInLine && !a.inLine) || a.along > rowEnd) continue;
    if (!best || a.off < best->off || (a.off == best->off && a.along < best->along)) best = &a;
  }
  return best->s;
}

}  // namespace

PointerTarget* UiHit::handler() const {
  return AsTarget(target);
}

EventSystem& EventSystem::Get() {
  static EventSystem instance;
  return instance;
}

void EventSystem::EnsureRegistered() {
  auto& mods = Engine::Get().modules();
  if (std::find(mods.begin(), mods.end(), this) == mods.end()) Engine::Get().AddModule(this);
}

void EventSystem::Reset() {
  pointers_.clear();
  namedPointers_.clear();
  focused_ = nullptr;
  hovered_ = nullptr;
  mouseSeen_ = false;
  showFocus_ = false;
  liveInput = true;
  navigationEnabled = true;
  lastNavDir_ = -1;
}

// --- hit testing -----------------------------------------------------------------

UiHit EventSystem::HitTest(Vec2 screen) const {
  return HitTest(screen, Application::screenWidth(), Application::screenHeight());
}

UiHit EventSystem::HitTest(Vec2 screen, int screenWidth, int screenHeight) const {
  const auto canvases = Canvas::ActiveRootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas* c = *it;
    if (Graphic* g = HitTree(*c->gameObject(), c->RootFrame(screenWidth, screenHeight), screen))
      return {g, TargetAbove(g->gameObject(), false)};
  }
  return {};
}

// --- pointers ----------------------------------------------------------------------

EventSystem::Pointer* EventSystem::Find(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

PointerEvent EventSystem::MakeEvent(const Pointer& p, Vec2 delta) const {
  PointerEvent e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.pressed = p.pressed ? p.pressed->gameObject() : nullptr;
  return e;
}

void EventSystem::PointerDown(int pointerId, Vec2 screen) {
  if (Find(pointerId)) PointerUp(pointerId, screen);
  const UiHit hit = HitTest(screen);
  Pointer p;
  p.id = pointerId;
  p.position = p.pressPosition = screen;
  p.pressed = hit.target;
  if (hit.graphic) p.dragTarget = TargetAbove(hit.graphic->gameObject(), true);
  pointers_.push_back(p);
  // A finger or the mouse takes over from the keys: the outline goes, and the
  // pressed element is where the keys would carry on from.
  showFocus_ = false;
  if (auto* s = dynamic_cast<Selectable*>(hit.target)) focused_ = s;
  if (pointerId < kFirstNamedPointer && hit.target)
    actionTaken(Action::Press, hit.target->gameObject()->name);
  if (PointerTarget* t = hit.handler()) t->OnPointerDown(MakeEvent(p, {0, 0}));
}

void EventSystem::PointerMove(int pointerId, Vec2 screen) {
  Pointer* p = Find(pointerId);
  if (!p) return;
  const Vec2 delta = screen - p->position;
  if (delta == Vec2(0, 0)) return;
  p->position = screen;
  if (!p->dragTarget) return;
  if (!p->dragStarted) {
    if (glm::length(screen - p->pressPosition) < dragThreshold) return;
    p->dragStarted = true;
    if (auto* t = AsTarget(p->dragTarget.get())) t->OnBeginDrag(MakeEvent(*p, delta));
    p = Find(pointerId);  // a handler may have pressed or released pointers
    if (!p) return;
  }
  if (auto* t = AsTarget(p->dragTarget.get())) t->OnDrag(MakeEvent(*p, delta));
}

void EventSystem::PointerUp(int pointerId, Vec2 screen) {
  Pointer* found = Find(pointerId);
  if (!found) return;
  Pointer p = *found;
  std::erase_if(pointers_, [pointerId](const Pointer& q) { return q.id == pointerId; });
  const Vec2 delta = screen - p.position;
  p.position = screen;
  const PointerEvent e = MakeEvent(p, delta);
  if (pointerId < kFirstNamedPointer && p.pressed)
    actionTaken(Action::Release, p.pressed->gameObject()->name);
  if (auto* t = AsTarget(p.pressed.get())) {
    t->OnPointerUp(e);
    // A click needs the release over what was pressed, and no drag taken over
    // by something else.
    const bool dragElsewhere = p.dragStarted && p.dragTarget.get() != p.pressed.get();
    if (!dragElsewhere && p.pressed && p.pressed->isActiveAndEnabled() &&
        HitTest(screen).target == p.pressed.get()) {
      if (auto* again = AsTarget(p.pressed.get())) again->OnPointerClick(e);
    }
  }
  if (p.dragStarted)
    if (auto* t = AsTarget(p.dragTarget.get())) t->OnEndDrag(e);
}

void EventSystem::ReleaseTarget(Pointer& p) {
  const PointerEvent e = MakeEvent(p, {0, 0});
  Ref<Component> pressed = p.pressed, drag = p.dragStarted ? p.dragTarget : Ref<Component>();
  p.pressed = nullptr;
  p.dragTarget = nullptr;
  p.dragStarted = false;
  if (auto* t = AsTarget(pressed.get())) t->OnPointerUp(e);
  if (auto* t = AsTarget(drag.get())) t->OnEndDrag(e);
}

void EventSystem::DropDeadPresses() {
  // A target hidden or switched off while held hears its release now, so that
  // nothing stays held down behind a closed screen.
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    Pointer& p = pointers_[i];
    const bool pressedGone = p.pressed && !p.pressed->isActiveAndEnabled();
    const bool dragGone = p.dragStarted && p.dragTarget && !p.dragTarget->isActiveAndEnabled();
    if (pressedGone || dragGone) {
      Pointer copy = p;
      p.pressed = nullptr;
      p.dragTarget = nullptr;
      p.dragStarted = false;
      ReleaseTarget(copy);
    }
  }
}

void EventSystem::ReadPointers() {
  // The mouse, edges first: a press and a release in one frame are a whole tap.
  const Vec2 mouse = Input::mousePosition();
  if (Find(kMouse)) PointerMove(kMouse, mouse);
  if (Find(kMouse) && Input::GetMouseButtonUp(0)) PointerUp(kMouse, mouse);
  if (Input::GetMouseButtonDown(0)) PointerDown(kMouse, mouse);
  if (Find(kMouse) && !Input::GetMouseButton(0)) PointerUp(kMouse, mouse);

  const auto& touches = Input::touches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case Touch::Phase::Began:
        PointerDown(t.id, t.position);
        break;
      case Touch::Phase::Moved:
      case Touch::Phase::Stationary:
        if (!Find(t.id)) break;
        PointerMove(t.id, t.position);
        break;
      case Touch::Phase::Ended:
        if (!Find(t.id)) PointerDown(t.id, t.position);  // began and ended in one frame
        PointerUp(t.id, t.position);
        break;
    }
  }
  // A touch that vanished without ending (the device lost it) is released.
  std::vector<int> lost;
  for (const Pointer& p : pointers_) {
    if (p.id == kMouse || p.id >= kFirstNamedPointer) continue;
    const bool present =
        std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == p.id; });
    if (!present) lost.push_back(p.id);
  }
  for (int id : lost)
    if (Pointer* p = Find(id)) PointerUp(id, p->position);
}

void EventSystem::UpdateHover() {
  // Hover belongs to a mouse. Until one has moved or pressed, the pointer is a
  // finger (or nothing, headless), and a hit test every frame would only find
  // whatever stands at the top left corner.
  if (!mouseSeen_) {
    mouseSeen_ = Input::mousePosition() != Vec2(0, 0) || Input::GetMouseButton(0) ||
                 Input::GetMouseButton(1) || Input::GetMouseButton(2);
    if (!mouseSeen_) return;
  }
  Component* now = HitTest(Input::mousePosition()).target;
  Component* before = hovered_.get();
  if (now == before) return;
  PointerEvent e;
  e.position = Input::mousePosition();
  if (auto* t = AsTarget(before)) t->OnPointerExit(e);
  hovered_ = now;
  if (auto* t = AsTarget(now)) t->OnPointerEnter(e);
}

void EventSystem::OnFrameBegin() {
  DropDeadPresses();
  if (!liveInput) return;
  ReadPointers();
  UpdateHover();
  ReadNavigation();
}

// --- focus and navigation -----------------------------------------------------------

void EventSystem::SetFocus(Selectable* s) {
  focused_ = s;
  if (s) showFocus_ = true;
}

std::vector<Selectable*> EventSystem::NavigationCandidates() const {
  std::vector<Selectable*> out;
  for (Canvas* c : Canvas::ActiveRootCanvases()) {
    for (Selectable* s : c->gameObject()->GetComponentsInChildren<Selectable>()) {
      if (!s->navigable || !s->IsInteractable()) continue;
      // Only what a finger could reach: a popup over a screen keeps the
      // focus to itself.
      const auto center = CenterOf(*s->gameObject());
      if (!center || HitTest(*center).target != s) continue;
      out.push_back(s);
    }
  }
  return out;
}

void EventSystem::Navigate(MoveDirection d) {
  Selectable* current = focused_.get();
  const bool usable = current && current->IsInteractable() && current->navigable;
  if (usable && showFocus_ && current->OnMove(d)) return;
  const auto candidates = NavigationCandidates();
  if (candidates.empty()) return;
  const auto currentCenter = usable ? CenterOf(*current->gameObject()) : std::nullopt;
  if (!currentCenter || !showFocus_) {
    // The first key press shows the focus where it is, or on the element
    // nearest the top left.
    if (usable && currentCenter) {
      SetFocus(current);
      return;
    }
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : candidates) {
      const Vec2 c = CenterOf(*s->gameObject()).value_or(Vec2(0));
      const float score = c.y * 4 + c.x;
      if (score < bestScore) {
        bestScore = score;
        best = s;
      }
    }
    SetFocus(best);
    return;
  }
  // Screen space is y down.
  Vec2 dir(0, 0);
  switch (d) {
    case MoveDirection::Left:
      dir = {-1, 0};
      break;
    case MoveDirection::Right:
      dir = {1, 0};
      break;
    case MoveDirection::Up:
      dir = {0, -1};
      break;
    case MoveDirection::Down:
      dir = {0, 1};
      break;
  }
  if (Selectable* best = NearestInDirection(*current, candidates, dir)) SetFocus(best);
}

void EventSystem::Submit() {
  Selectable* s = focused_.get();
  if (!s || !showFocus_ || !s->IsInteractable()) {
    Navigate(MoveDirection::Down);  // shows the focus first
    return;
  }
  actionTaken(Action::Click, s->gameObject()->name);
  s->OnSubmit();
}

void EventSystem::ReadNavigation() {
  // "Back" works even while navigation is off (a race still pauses on it); an
  // open dropdown list takes it for itself.
  const bool back = Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::B);
  if (back) {
    bool closed = false;
    for (Dropdown* d : FindObjectsOfType<Dropdown>())
      if (d->isExpanded()) {
        d->Hide();
        closed = true;
      }
    if (!closed) Back();
  }
  if (!navigationEnabled) return;
  if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space) ||
      Input::GetPadButtonDown(PadButton::A))
    Submit();

  int dir = -1;
  if (Input::GetKeyDown(Key::Left) || Input::GetPadButtonDown(PadButton::DpadLeft)) dir = 0;
  if (Input::GetKeyDown(Key::Right) || Input::GetPadButtonDown(PadButton::DpadRight)) dir = 1;
  if (Input::GetKeyDown(Key::Up) || Input::GetPadButtonDown(PadButton::DpadUp)) dir = 2;
  if (Input::GetKeyDown(Key::Down) || Input::GetPadButtonDown(PadButton::DpadDown)) dir = 3;
  if (dir >= 0) {
    Navigate(static_cast<MoveDirection>(dir));
    lastNavDir_ = -1;
    return;
  }
  // The stick repeats while held: once at once, then after a pause, then steadily.
  const float x = Input::GetPadAxis(PadAxis::LeftX), y = Input::GetPadAxis(PadAxis::LeftY);
  int stick = -1;
  if (std::abs(x) >= kStickThreshold && std::abs(x) >= std::abs(y))
    stick = x < 0 ? 0 : 1;
  else if (std::abs(y) >= kStickThreshold)
    stick = y < 0 ? 2 : 3;  // pad y grows downwards
  if (stick < 0) {
    lastNavDir_ = -1;
    return;
  }
  if (stick != lastNavDir_) {
    lastNavDir_ = stick;
    navRepeatTimer_ = kRepeatDelay;
    Navigate(static_cast<MoveDirection>(stick));
    return;
  }
  navRepeatTimer_ -= Time::unscaledDeltaTime();
  if (navRepeatTimer_ <= 0) {
    navRepeatTimer_ += kRepeatInterval;
    Navigate(static_cast<MoveDirection>(stick));
  }
}

// --- named presses -------------------------------------------------------------------

GameObject* FindUiObject(GameObject& root, std::string_view name, bool includeInactive) {
  if (!includeInactive && !root.activeInHierarchy()) return nullptr;
  if (root.name == name) return &root;
  for (Transform* child : root.transform().children())
    if (GameObject* go = FindUiObject(*child->gameObject(), name, includeInactive)) return go;
  return nullptr;
}

namespace {
enum NamedAction { kPress = 0, kRelease = 1, kClick = 2 };
}

bool EventSystem::Named(GameObject* root, std::string_view name, int action) {
  const std::string label(name);
  auto held = std::find_if(namedPointers_.begin(), namedPointers_.end(),
                           [&](const auto& e) { return e.first == name; });
  GameObject* go = nullptr;
  if (root) {
    go = FindUiObject(*root, name, false);
  } else {
    for (Canvas* c : Canvas::ActiveRootCanvases())
      if ((go = FindUiObject(*c->gameObject(), name, false))) break;
  }

  if (action == kRelease) {
    if (held == namedPointers_.end()) {
      LogWarning("ui: release of '" + label + "', which is not held");
      return false;
    }
    const int id = held->second;
    namedPointers_.erase(held);
    Pointer* p = Find(id);
    if (!p) return true;  // already released (its screen closed)
    const Vec2 at = go ? CenterOf(*go).value_or(p->position) : p->position;
    PointerUp(id, at);
    return true;
  }

  if (!go) {
    LogWarning("ui: no active object named '" + label + "' to press");
    return false;
  }
  Component* target = nullptr;
  for (const auto& c : go->components())
    if (AsTarget(c.get()) && c->isActiveAndEnabled()) {
      target = c.get();
      break;
    }
  if (!target) {
    LogWarning("ui: '" + label + "' is not a button or other pressable element");
    return false;
  }
  if (auto* s = dynamic_cast<Selectable*>(target); s && !s->IsInteractable()) {
    LogWarning("ui: '" + label + "' is not interactable");
    return false;
  }
  if (held != namedPointers_.end()) {
    LogWarning("ui: '" + label + "' is already held");
    return false;
  }
  const auto center = CenterOf(*go);
  const Vec2 screen = ScreenSize();
  if (!center || center->x < 0 || center->y < 0 || center->x > screen.x || center->y > screen.y) {
    LogWarning("ui: '" + label + "' is off the screen");
    return false;
  }
  const UiHit hit = HitTest(*center);
  if (hit.target != target) {
    LogWarning("ui: '" + label + "' is covered by '" +
               (hit.graphic ? hit.graphic->gameObject()->name : std::string("nothing")) + "'");
    return false;
  }
  const int id = nextNamedPointer_++;
  namedPointers_.emplace_back(label, id);
  PointerDown(id, *center);
  if (action == kClick) return Named(root, name, kRelease);
  return true;
}

bool EventSystem::PressByName(GameObject& root, std::string_view name) {
  return Named(&root, name, kPress);
}
bool EventSystem::ReleaseByName(GameObject& root, std::string_view name) {
  return Named(&root, name, kRelease);
}
bool EventSystem::ClickByName(GameObject& root, std::string_view name) {
  return Named(&root, name, kClick);
}
bool EventSystem::PressByName(std::string_view name) {
  actionTaken(Action::Press, std::string(name));
  return Named(nullptr, name, kPress);
}
bool EventSystem::ReleaseByName(std::string_view name) {
  actionTaken(Action::Release, std::string(name));
  return Named(nullptr, name, kRelease);
}
bool EventSystem::ClickByName(std::string_view name) {
  actionTaken(Action::Click, std::string(name));
  return Named(nullptr, name, kClick);
}

void EventSystem::ReleaseAllNamed() {
  const auto held = namedPointers_;
  for (const auto& [name, id] : held) Named(nullptr, name, kRelease);
}

void EventSystem::DragScreen(Vec2 from, Vec2 to, int steps) {
  const int id = nextNamedPointer_++;
  PointerDown(id, from);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i)
    PointerMove(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  PointerUp(id, to);
}

// --- reports ------------------------------------------------------------------------

std::vector<TextReport> EventSystem::ActiveTexts() const {
  std::vector<TextReport> out;
  for (Canvas* c : Canvas::ActiveRootCanvases()) CollectTexts(*c->gameObject(), "", out);
  return out;
}

}  // namespace platform
