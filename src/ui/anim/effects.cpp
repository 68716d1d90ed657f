/*
 * Each component keeps its own elapsed time, advances it in OnFrame and turns it into a fraction
 * that drives a colour, a scale or a height. AttentionAni repeats on unscaled time until it is
 * stopped; the others run once on scaled time and end by themselves.
 */
#include "ui/anim/effects.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ui {

namespace {
platform::Color Lerp(const platform::Color& a, const platform::Color& b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
          a.a + (b.a - a.a) * k};
}
}  // namespace

void FadeAni::Play(std::function<void()> done) {
  done_ = std::move(done);
  timer_ = 0;
  playing_ = true;
  gameObject()->SetActive(true);
  if (!image) image = gameObject()->GetComponent<platform::Image>();
  if (image) image->color = from;
}

void FadeAni::OnFrame() {
  if (!playing_) return;
  timer_ += platform::Time::deltaTime();
  // A duration of zero or less counts as complete, so the first frame lands on `to` and finishes.
  const float k = seconds > 0 ? std::clamp(timer_ / seconds, 0.0f, 1.0f) : 1.0f;
  if (image) image->color = Lerp(from, to, k);
  if (k < 1) return;
  // Cleared before the callback runs, and the callback is moved out of its member, so the callback
  // may call Play on this same fade.
  playing_ = false;
  if (auto done = std::move(done_)) done();
}

void AttentionAni::Init() {
  rest_ = transform()->localScale();
  initialised_ = true;
}

void AttentionAni::Play() {
  // The rest scale is taken only once, so a Play in mid-swell does not adopt the swollen scale as
  // the new rest.
  if (!initialised_) Init();
  timer_ = 0;
  playing_ = true;
}

void AttentionAni::Stop() {
  if (playing_) transform()->SetLocalScale(rest_);
  playing_ = false;
}

void AttentionAni::OnFrame() {
  if (!playing_) return;
  timer_ += platform::Time::unscaledDeltaTime();
  // The phase covers half a sine wave: with a period of 0.9, a timer of 0.45 gives phase 0.5 and
  // scale 1.08, and the scale is back at rest when the phase wraps.
  const float phase = period > 0 ? std::fmod(timer_, period) / period : 0;
  const float k = 1 + strength * std::sin(phase * 3.14159265f);
  transform()->SetLocalScale(rest_ * k);
}

void BurstAni::Play() {
  // An object already on gets no OnEnabled, so it is restarted here; switching an inactive one on
  // leaves the restart to OnEnabled.
  if (gameObject()->activeSelf()) {
    age_ = 0;
    if (onPlay) onPlay();
  } else {
    gameObject()->SetActive(true);
  }
}

void BurstAni::OnEnabled() {
  age_ = 0;
  if (onPlay) onPlay();
}

void BurstAni::OnFrame() {
  age_ += platform::Time::deltaTime();
  // The scale climbs from 0.6 to about 1.05 in the first quarter of the lifetime, then eases down
  // to 1.
  const float k = lifetime > 0 ? std::clamp(age_ / lifetime, 0.0f, 1.0f) : 1.0f;
  // Out fast, then hold while it fades by its own art.
  const float s = k < 0.25f ? 0.6f + 1.8f * k : 1.05f - 0.05f * k;
  transform()->SetLocalScale({s, s, 1});
  if (k >= 1) gameObject()->SetActive(false);
}

void MapUnLockAni::Open() {
  show = false;
  if (UpRectTransform) UpRectTransform->sizeDelta.y = kOpenHeight;
  if (DownRectTransform) DownRectTransform->gameObject()->SetActive(false);
}

void MapUnLockAni::OnFrame() {
  if (!show) return;
  if (!UpRectTransform) {
    Open();
    return;
  }
  // A negative start height means no run is under way. The current height is captured on the first
  // frame of a run, and the mark is put back at the end so the next run captures afresh.
  if (startHeight_ < 0) {
    startHeight_ = UpRectTransform->sizeDelta.y;
    timer_ = 0;
  }
  timer_ += platform::Time::deltaTime();
  const float k = seconds > 0 ? std::clamp(timer_ / seconds, 0.0f, 1.0f) : 1.0f;
  UpRectTransform->sizeDelta.y = startHeight_ + (kOpenHeight - startHeight_) * k;
  if (DownRectTransform) {
    // The lower part drops 240 units a second, about 120 over the default half second.
    const platform::Vec3 p = DownRectTransform->transform()->localPosition();
    DownRectTransform->transform()->SetLocalPosition(
        {p.x, p.y - 240 * platform::Time::deltaTime(), p.z});
  }
  if (k >= 1) {
    startHeight_ = -1;
    Open();
  }
}

}  // namespace ui
