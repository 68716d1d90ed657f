// The tween kinds: each sets up a TweenState's begin and apply steps.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_state.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

// Blends by an eased fraction, not held to [0, 1]: a back or elastic ease
// dips below 0 and the value past its start, which is the point of them. From
// 1 on it is b exactly, so a finished tween rests on its target with no
// rounding left over.
float EaseBetween(float a, float b, float e) {
  return e >= 1 ? b : a + (b - a) * e;
}
Vec3 EaseBetween(Vec3 a, Vec3 b, float e) {
  return e >= 1 ? b : a + (b - a) * e;
}

// The common start of every factory here. A negative duration becomes 0. The target's life token
// goes into lives, which is what lets the closures keep raw pointers to it; with a null target
// only linked objects can end the tween early.
std::shared_ptr<TweenState> NewState(float duration, const Object* target) {
  auto s = std::make_shared<TweenState>();
  s->duration = std::max(0.0f, duration);
  s->target = target;
  if (target) s->lives.push_back(target->life());
  return s;
}

// A tween of a Vec3 property of a transform, from its value at the start.
TweenHandle TransformTween(Transform& t, Vec3 to, float duration, Vec3 (Transform::*get)() const,
                           void (Transform::*set)(const Vec3&)) {
  auto s = NewState(duration, t.gameObject());
  // begin and apply are separate closures, so the start value sits in storage both share. begin
  // has to run before the first apply.
  auto from = std::make_shared<Vec3>();
  Transform* tp = &t;  // guarded by the game object's life token
  s->begin = [tp, from, get] { *from = (tp->*get)(); };
  s->apply = [tp, from, to, set](float e) { (tp->*set)(EaseBetween(*from, to, e)); };
  return AddTween(std::move(s));
}

}  // namespace

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> setter) {
  // The start value is already known, so begin stays empty and nothing is read when the delay
  // ends.
  auto s = NewState(duration, nullptr);
  s->apply = [from, to, setter = std::move(setter)](float e) {
    if (setter) setter(EaseBetween(from, to, e));
  };
  return AddTween(std::move(s));
}

TweenHandle Tween::Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
  auto s = NewState(duration, nullptr);
  s->apply = [from, to, setter = std::move(setter)](float e) {
    if (setter) setter(EaseBetween(from, to, e));
  };
  return AddTween(std::move(s));
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback) {
  // A tween of no length with neither begin nor apply: the wait is its delay and the callback is
  // its completion, so ending it early without completing skips the callback.
  auto s = NewState(0, nullptr);
  s->delay = std::max(0.0f, delay);
  s->onComplete = std::move(callback);
  return AddTween(std::move(s));
}

TweenHandle Tween::LocalMove(Transform& t, Vec3 to, float duration) {
  return TransformTween(t, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenHandle Tween::Move(Transform& t, Vec3 to, float duration) {
  return TransformTween(t, to, duration, &Transform::position, &Transform::SetPosition);
}

TweenHandle Tween::Scale(Transform& t, Vec3 to, float duration) {
  return TransformTween(t, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}

TweenHandle Tween::Scale(Transform& t, float to, float duration) {
  return Scale(t, Vec3(to), duration);
}

TweenHandle Tween::ScaleX(Transform& t, float to, float duration) {
  auto s = NewState(duration, t.gameObject());
  auto from = std::make_shared<float>();
  Transform* tp = &t;
  s->begin = [tp, from] { *from = tp->localScale().x; };
  s->apply = [tp, from, to](float e) {
    // The scale is read afresh at each step and only x replaced, so y and z can be changed by
    // other code while this runs.
    Vec3 sc = tp->localScale();
    sc.x = EaseBetween(*from, to, e);
    tp->SetLocalScale(sc);
  };
  return AddTween(std::move(s));
}

TweenHandle Tween::LocalRotate(Transform& t, Vec3 eulerDegreesTo, float duration) {
  auto s = NewState(duration, t.gameObject());
  auto from = std::make_shared<Vec3>();
  Transform* tp = &t;
  s->begin = [tp, from] { *from = tp->localEulerAngles(); };
  // The three angles are blended as plain numbers, with no search for the shorter way round: from
  // 350 to 10 degrees the halfway value is 180, not 0.
  s->apply = [tp, from, eulerDegreesTo](float e) {
    tp->SetLocalEulerAngles(EaseBetween(*from, eulerDegreesTo, e));
  };
  return AddTween(std::move(s));
}

TweenHandle Tween::Fade(Graphic& g, float alphaTo, float duration) {
  auto s = NewState(duration, &g);
  auto from = std::make_shared<float>();
  Graphic* gp = &g;
  s->begin = [gp, from] { *from = gp->color.a; };
  // Only alpha is written, so the other channels stay free to change. Tween::Color writes alpha
  // too; when both run on one graphic, the one applied last in a frame decides it.
  s->apply = [gp, from, alphaTo](float e) { gp->color.a = EaseBetween(*from, alphaTo, e); };
  return AddTween(std::move(s));
}

TweenHandle Tween::Color(Graphic& g, platform::Color to, float duration) {
  auto s = NewState(duration, &g);
  auto from = std::make_shared<platform::Color>();
  Graphic* gp = &g;
  s->begin = [gp, from] { *from = gp->color; };
  s->apply = [gp, from, to](float e) {
    gp->color = {EaseBetween(from->r, to.r, e), EaseBetween(from->g, to.g, e),
                 EaseBetween(from->b, to.b, e), EaseBetween(from->a, to.a, e)};
  };
  return AddTween(std::move(s));
}

TweenHandle Tween::Fill(Image& image, float to, float duration) {
  auto s = NewState(duration, &image);
  auto from = std::make_shared<float>();
  Image* ip = &image;
  s->begin = [ip, from] { *from = ip->fillAmount(); };
  s->apply = [ip, from, to](float e) { ip->SetFillAmount(EaseBetween(*from, to, e)); };
  return AddTween(std::move(s));
}

// --- rotation shake ---------------------------------------------------------------

namespace {

// Filled by begin and read by apply. The origin is both the rotation the offsets are added to and
// the one put back at the end.
struct ShakePlan {
  Quat origin{1, 0, 0, 0};
  std::vector<Vec3> keys;  // offsets in degrees at evenly spaced times, 0 at both ends
};

// A random unit vector along the axes whose mask is 1. Draws of length 0.1 or less are repeated,
// up to eight times, because normalizing a vector near zero is unreliable. With mask (1, 0, 0) a
// draw of -0.4 in x gives (-1, 0, 0).
Vec3 RandomIn(const Vec3& mask) {
  for (int tries = 0; tries < 8; ++tries) {
    Vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    v *= mask;
    if (glm::length(v) > 0.1f) return glm::normalize(v);
  }
  // Degenerate draws: take the first axis that shakes.
  return mask.x ? Vec3(1, 0, 0) : mask.y ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
}

// Each swing goes roughly opposite the previous one, turned by up to
// `randomness` degrees. With a single axis the turn shows as a shorter swing
// (its cosine) and, past 90 degrees, as a swing to the same side.
std::vector<Vec3> PlanSwings(Vec3 strength, int count, float randomness, bool fadeOut) {
  // 1 for each axis that has any strength, so the sum counts the shaking axes: strength (0, 0, 5)
  // gives (0, 0, 1) and one axis.
  const Vec3 mask(strength.x != 0, strength.y != 0, strength.z != 0);
  const int axes = static_cast<int>(mask.x + mask.y + mask.z);
  // Two more keys than swings, for the rest at each end: 3 swings make 5 keys, with the swings at
  // 1 to 3.
  std::vector<Vec3> keys(static_cast<std::size_t>(count) + 2, Vec3(0));
  if (axes == 0) return keys;
  Vec3 dir = RandomIn(mask);
  for (int k = 0; k < count; ++k) {
    float magnitude = 1;
    if (k > 0) {
      const float turn = Random::Range(-randomness, randomness) * kDegToRad;
      const Vec3 back = -dir;
      if (axes == 1) {
        // The direction flips fully each time and the turn goes into the magnitude alone, so one
        // short swing does not shorten the next.
        dir = back;
        magnitude = std::cos(turn);
      } else {
        Vec3 side = RandomIn(mask);
        // Taking out the part along back leaves side at a right angle to it, so turn is the true
        // angle between dir and back. A draw almost parallel to back leaves too little to
        // normalize and adds no sideways part.
        side -= glm::dot(side, back) * back;
        side = glm::length(side) > 1e-3f ? glm::normalize(side) : Vec3(0);
        dir = glm::normalize(back * std::cos(turn) + side * std::sin(turn));
      }
    }
    // The first swing keeps its full size and the last keeps 1 / count: 4 swings get 1, 0.75, 0.5
    // and 0.25.
    const float fade = fadeOut ? static_cast<float>(count - k) / static_cast<float>(count) : 1.0f;
    keys[static_cast<std::size_t>(k) + 1] = strength * dir * (magnitude * fade);
  }
  return keys;
}

}  // namespace

TweenHandle Tween::ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
  auto s = NewState(duration, t.gameObject());
  auto plan = std::make_shared<ShakePlan>();
  Transform* tp = &t;
  // Swings per second times seconds, rounded, and at least one: 10 over 0.5 s gives 5, while 10
  // over 0.04 s rounds to 0 and is raised to 1.
  const int swings = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  s->begin = [tp, plan, strength, swings, randomness, fadeOut] {
    plan->origin = tp->localRotation();
    plan->keys = PlanSwings(strength, swings, randomness, fadeOut);
  };
  s->apply = [tp, plan](float e) {
    // The origin is set directly, so no rounding from a product remains. The size check keeps the
    // subtractions below from wrapping around while no plan has been drawn.
    if (e >= 1 || plan->keys.size() < 2) {
      tp->SetLocalRotation(plan->origin);
      return;
    }
    const float segments = static_cast<float>(plan->keys.size() - 1);
    // An ease that dips below 0 waits at the first key; a negative position must not reach the
    // unsigned cast below.
    const float pos = std::clamp(e, 0.0f, 1.0f) * segments;
    // Capped so that i + 1 is still a key. With 7 keys there are 6 segments: e = 0.25 gives pos
    // 1.5, halfway from key 1 to key 2.
    const auto i = std::min(static_cast<std::size_t>(pos), plan->keys.size() - 2);
    const Vec3 off = EaseBetween(plan->keys[i], plan->keys[i + 1], pos - static_cast<float>(i));
    // Multiplied on the right, the offset turns about the object's own axes as they lie in the
    // origin rotation.
    tp->SetLocalRotation(plan->origin * EulerDegrees(off.x, off.y, off.z));
  };
  return AddTween(std::move(s));
}

}  // namespace platform
