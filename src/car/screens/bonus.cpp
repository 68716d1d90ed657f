/*
 * Runs one draw from button press to finished show: StartBonusGame starts Spin, Spin ends in
 * Check, and Check passes the picture found by Winner to Award. isStart is true throughout, which
 * blocks a second start and the way back. Award clears it at the end, or Check does when there is
 * no winner. Both routines count unscaled time, so they run while the game is stopped.
 */
#include "car/screens/bonus.h"

#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace car {

using platform::Vec3;

void Bonus::OnCreated() {
  if (btnBonusStart) btnBonusStart->onClick.AddListener([this] { StartBonusGame(); });
  if (btnBonusBack) btnBonusBack->onClick.AddListener([this] { BackBonusGame(); });
}

void Bonus::Buttons(bool on) {
  for (auto* b : {btnBonusBack.get(), btnBonusStart.get()})
    if (b) b->SetInteractable(on);
}

void Bonus::StartBonusGame() {
  // Spin reads the first picture without a test, so an empty strip must be turned away here.
  if (isStart || imgBonus.empty()) return;
  isStart = true;
  Buttons(false);
  StartRoutine(Spin());
}

void Bonus::BackBonusGame() {
  if (isStart || !check) return;
  if (platform::Transform* parent = check->transform().parent())
    parent->gameObject()->SetActive(false);
}

platform::Routine Bonus::Spin() {
  minx = -477;
  const int s = platform::Random::Range(200, 400);
  const int t = platform::Random::Range(7, 11);
  float width = 0;
  // The first picture's width serves for all, so the pictures must be equally wide to wrap without
  // gaps.
  if (auto* rect = imgBonus[0]->gameObject()->GetComponent<platform::RectTransform>())
    width = rect->sizeDelta.x;
  const std::size_t n = imgBonus.size();
  for (float elapsed = 0; elapsed <= static_cast<float>(t);) {
    const float dt = platform::Time::unscaledDeltaTime();
    elapsed += dt;
    // With the default curve and s = 300 the speed starts near -300, is -150 at half time and ends
    // at about 0.
    const float speed = (ac(elapsed / static_cast<float>(t)) - 1) * static_cast<float>(s);
    for (auto& img : imgBonus) {
      platform::Transform& tr = *img->transform();
      Vec3 p = tr.localPosition();
      p.x -= -speed * dt;  // the curve runs from 0 down to -1: leftwards, slowing
      tr.SetLocalPosition(p);
    }
    // Wrapping waits until every picture has moved, so neighbours are compared within the same
    // frame. A picture past minx goes one width to the right of its left neighbour: with the last
    // at 300 and a width of 200, the first lands at 500.
    for (std::size_t i = 0; i < n; ++i) {
      platform::Transform& tr = *imgBonus[i]->transform();
      if (tr.localPosition().x > minx) continue;
      const Vec3 left = imgBonus[i == 0 ? n - 1 : i - 1]->transform()->localPosition();
      tr.SetLocalPosition({left.x + width, left.y, left.z});
    }
    co_await platform::NextFrame();
  }
  Check();
}

int Bonus::Winner() const {
  if (!check || imgBonus.empty()) return -1;
  const Vec3 at = check->transform().position();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < imgBonus.size(); ++i) {
    const float d = glm::length(imgBonus[i]->transform()->position() - at);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void Bonus::Check() {
  lastWinner_ = Winner();
  if (lastWinner_ < 0) {
    isStart = false;
    Buttons(true);
    return;
  }
  StartRoutine(Award(lastWinner_));
}

platform::Routine Bonus::Award(int index) {
  platform::Transform& tr = *imgBonus[static_cast<std::size_t>(index)]->transform();
  check->SetActive(false);
  // This changes the sibling order only; imgBonus, by which Spin wraps, keeps its order.
  tr.SetAsLastSibling();
  const Vec3 home = tr.position();
  const Vec3 target = check->transform().position();
  for (float elapsed = 0; elapsed < 5;) {
    elapsed += platform::Time::unscaledDeltaTime();
    if (elapsed <= 0.5f) tr.SetPosition(home + (target - home) * (elapsed / 0.5f));
    if (elapsed <= 2) {
      // With the default curve the scale is 1 at the start, 2 after one second and 1 again after
      // two.
      const float k = 2 * ac2(elapsed * 0.5f);
      tr.SetLocalScale({k, k, 1});
    }
    if (elapsed > 4.5f) {
      // The last frame may run past five seconds, so the share is capped at 1.
      const float back = std::min(1.0f, (elapsed - 4.5f) / 0.5f);
      tr.SetPosition(target + (home - target) * back);
      const Vec3 sc = tr.localScale();
      tr.SetLocalScale({sc.x + (1 - sc.x) * back, sc.y + (1 - sc.y) * back, 1});
    }
    co_await platform::NextFrame();
  }
  // Restores the exact place, because the next spin positions pictures by their neighbours.
  tr.SetPosition(home);
  tr.SetLocalScale({1, 1, 1});
  check->SetActive(true);
  isStart = false;
  Buttons(true);
}

}  // namespace car
