#pragma once
// Small self-running effects the screens trigger and forget: a fade that
// reports when it is done, a pulse that draws the eye to a button, a burst
// that pops up and goes away by itself, and the two-part opening of a lock.

#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace ui {

// Fades its image from `from` to `to` over `seconds` of game time, then runs
// the action it was played with.
class FadeAni : public platform::Component {
 public:
  platform::Ref<platform::Image> image;  // the one on this object when unset
  platform::Color from{0, 0, 0, 0};
  platform::Color to{0, 0, 0, 1};
  float seconds = 0.4f;

  void Play(std::function<void()> done);
  bool playing() const { return playing_; }
  void OnFrame() override;

 private:
  std::function<void()> done_;
  float timer_ = 0;
  bool playing_ = false;
};

// Swells and settles its object's scale while playing, on real time so that
// it draws the eye on a frozen screen too.
class AttentionAni : public platform::Component {
 public:
  float period = 0.9f;     // seconds of one swell
  float strength = 0.08f;  // how far past its size it swells

  void Init();  // takes the object's scale as the rest scale
  void Play();
  void Stop();
  bool playing() const { return playing_; }
  void OnFrame() override;

 private:
  platform::Vec3 rest_{1, 1, 1};
  float timer_ = 0;
  bool playing_ = false;
  bool initialised_ = false;
};

// Pops up when its object is switched on and switches it off again after
// `lifetime` seconds: coin showers, upgrade flashes, unlock bursts. A call
// while it shows starts it over.
class BurstAni : public platform::Component {
 public:
  float lifetime = 0.9f;
  std::function<void()> onPlay;  // each start (a sound, for instance)

  void Play();
  void OnEnabled() override;
  void OnFrame() override;
  float age() const { return age_; }

 private:
  float age_ = 0;
};

// A lock opening in two parts: the upper one folds up to a strip, the lower
// one goes. Setting `show` starts it; Open() puts it in its end state at once.
class MapUnLockAni : public platform::Component {
 public:
  static constexpr float kOpenHeight = 33.3f;
  platform::Ref<platform::RectTransform> UpRectTransform;
  platform::Ref<platform::RectTransform> DownRectTransform;
  bool show = false;
  float seconds = 0.5f;

  void Open();
  void OnFrame() override;

 private:
  float timer_ = 0;
  float startHeight_ = -1;
};

}  // namespace ui
