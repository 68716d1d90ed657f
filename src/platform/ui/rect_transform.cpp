/*
 * Turns anchors, pivots, sizes and transforms into frames, each a rectangle in the element's own
 * space plus a matrix to screen pixels. Frames are not stored: a look-up climbs to the topmost
 * canvas, takes its root frame and applies ChildFrame once per level on the way back down. Changes
 * to a RectTransform or to the screen size therefore show in the next look-up, and each look-up
 * costs the whole chain.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace platform {

std::optional<Vec2> UiFrame::ToLocal(Vec2 screen) const {
  const float det = glm::determinant(toScreen);
  // A scale of 0 on either axis flattens the element to a line or a point, and dividing by such a
  // determinant would give infinite or meaningless coordinates.
  if (std::abs(det) < 1e-12f) return std::nullopt;
  const glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
  return Vec2(p.x, p.y);
}

void UiFrame::Corners(Vec2 out[4]) const {
  // Own space is y up: the top left corner is (min x, max y).
  out[0] = ToScreen({rect.x, rect.y + rect.height});
  out[1] = ToScreen({rect.x + rect.width, rect.y + rect.height});
  out[2] = ToScreen({rect.x + rect.width, rect.y});
  out[3] = ToScreen({rect.x, rect.y});
}

UiRect UiFrame::ScreenBounds() const {
  Vec2 c[4];
  Corners(c);
  Vec2 lo = c[0], hi = c[0];
  // All four corners count, because after a rotation or a negative scale any of them can be the
  // outermost.
  for (const Vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::anchoredPosition() const {
  const Vec3 p = transform()->localPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  // Only x and y belong to the layout; the depth is kept as it was.
  const Vec3 old = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 newPivot) {
  anchorMin = anchorMax = anchor;
  pivot = newPivot;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With the pivot centred, the position is the centre's shift and the size
  // shrinks by both margins.
  sizeDelta = {-(left + right), -(bottom + top)};
  // With left 10 and right 30 in a parent 200 wide, the width is 160 and the centre moves by -10
  // to 90, so the element spans 10 to 170.
  SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

UiRect RectTransform::rect() const {
  return ScreenFrame().rect;
}

UiFrame RectTransform::ScreenFrame() const {
  return ComputeFrame(*gameObject(), Application::screenWidth(), Application::screenHeight())
      .value_or(UiFrame{});
}

Canvas* RectTransform::canvas() const {
  return gameObject()->GetComponentInParent<Canvas>();
}

namespace {

// Builds the child's own space with its pivot at the origin, then chains it to the parent's
// matrix. The defaults stand for an object without a RectTransform: anchors at both corners and no
// size change, which fills the parent. With rest, rotation and scale are left out but the local
// position still counts.
UiFrame PlaceChild(const UiFrame& parent, const GameObject& child, bool rest) {
  Vec2 aMin{0, 0}, aMax{1, 1}, piv{0.5f, 0.5f}, delta{0, 0};
  if (const auto* rt = child.GetComponent<RectTransform>()) {
    aMin = rt->anchorMin;
    aMax = rt->anchorMax;
    piv = rt->pivot;
    delta = rt->sizeDelta;
  }
  const Vec2 pMin = parent.rect.min();
  const Vec2 pSize{parent.rect.width, parent.rect.height};
  const Vec2 anchorLo = pMin + aMin * pSize;
  const Vec2 anchorHi = pMin + aMax * pSize;
  // The size is the span between the anchors plus sizeDelta: in a parent 200 wide, anchors 0.25
  // and 0.75 with a delta of -20 give 100 - 20 = 80. With equal anchors the span is 0 and
  // sizeDelta is the size itself.
  const Vec2 size = anchorHi - anchorLo + delta;
  const Vec2 reference = anchorLo + (anchorHi - anchorLo) * piv;

  const Transform& t = child.transform();
  const Vec3 lp = t.localPosition();
  const Vec2 pos = reference + Vec2(lp.x, lp.y);
  // The rotation seen from the front: its x and y axes flattened onto the
  // screen, so a turn about z spins the element and others foreshorten it.
  const Quat q = rest ? glm::identity<Quat>() : t.localRotation();
  const Vec3 s = rest ? Vec3(1, 1, 1) : t.localScale();
  const Vec3 ax = q * Vec3(s.x, 0, 0);
  const Vec3 ay = q * Vec3(0, s.y, 0);
  glm::mat3 local(1.0f);
  // Dropping z is what foreshortens: turned 60 degrees about y, the x axis keeps cos 60 = 0.5 of
  // its length and the element looks half as wide.
  local[0] = glm::vec3(ax.x, ax.y, 0);
  local[1] = glm::vec3(ay.x, ay.y, 0);
  local[2] = glm::vec3(pos.x, pos.y, 1);

  UiFrame f;
  // The local matrix applies first, then the parent's, so a parent's scale and rotation carry over
  // to everything below it.
  f.toScreen = parent.toScreen * local;
  // Puts the pivot at 0: a width of 80 with a pivot of 0.25 runs from -20 to 60.
  f.rect = {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
  return f;
}

// The top-level canvas whose direct child this object is, while the UI scale
// is above 1 (below it every screen simply has more room).
const Canvas* ScreenCanvasOf(const GameObject& child) {
  if (Canvas::uiScale() <= 1) return nullptr;
  const Transform* parent = child.transform().parent();
  if (!parent) return nullptr;
  const Canvas* c = parent->gameObject()->GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

UiFrame GrownFrame(const UiFrame& parent, float ratio) {
  UiFrame f = parent;
  f.rect = {parent.rect.x / ratio, parent.rect.y / ratio, parent.rect.width / ratio,
            parent.rect.height / ratio};
  // Only the axes grow; the translation column stays, as the origin maps to the same pixel. With
  // ratio 2, a rectangle from 0 to 400 becomes 0 to 200 at twice the pixels per unit, so its
  // middle stays put while a child 100 units wide covers twice the pixels. The ratio must not be
  // 0.
  f.toScreen[0] *= ratio;
  f.toScreen[1] *= ratio;
  return f;
}

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
  if (Canvas::uiScale() <= 1) return PlaceChild(parent, child, false);
  // Checked before PartGrowth, so a direct child of a top-level canvas takes only the canvas's
  // screen frame and is not grown a second time here.
  if (const Canvas* c = ScreenCanvasOf(child))
    return PlaceChild(c->ScreenRootFrame(parent, child), child, false);
  if (const auto ratio = Canvas::PartGrowth(child))
    return PlaceChild(GrownFrame(parent, *ratio), child, false);
  return PlaceChild(parent, child, false);
}

UiFrame RestChildFrame(const UiFrame& parent, const GameObject& child) {
  return PlaceChild(parent, child, true);
}

std::optional<UiFrame> ComputeFrame(const GameObject& go, int screenWidth, int screenHeight) {
  // The chain from the topmost canvas down to the object.
  std::vector<const GameObject*> chain;
  const Canvas* root = nullptr;
  std::size_t rootIndex = 0;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    chain.push_back(t->gameObject());
    if (const auto* c = t->gameObject()->GetComponent<Canvas>()) {
      // Overwritten at each canvas met on the way up, so the topmost one wins over nested ones.
      root = c;
      rootIndex = chain.size() - 1;
    }
  }
  if (!root) return std::nullopt;
  UiFrame f = root->RootFrame(screenWidth, screenHeight);
  // The chain runs from the object upwards, so counting down goes from parent to child. With the
  // canvas at index 2 it places 1, then 0; for the canvas itself the loop does not run and the
  // root frame is the answer.
  for (std::size_t i = rootIndex; i-- > 0;) f = ChildFrame(f, *chain[i]);
  return f;
}

}  // namespace platform
