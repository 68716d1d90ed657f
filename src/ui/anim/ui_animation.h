#pragma once
// The timed animations screens ask for: slides, colour fades, scaling,
// rotation, growing font sizes, counting numbers, delayed show or hide, a
// pop-up tip and a shake. Every request runs on its own and none cancels
// another.
//
// The interpolating ones follow one rule: wait waitTime seconds of game time,
// then every frame add the scaled frame time to a timer and set the property
// to the straight line from `from` to `to` at timer / time (clamped); the last
// step sets exactly `to`, however long the frames. They run on the tween
// service's game clock, so a time scale of 0 holds them where they are, and
// each ends silently when its target is destroyed.

#include <string>

#include "platform/anim/animation_curve.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace ui {

class UIAnimation : public platform::Component {
 public:
  static inline platform::Ref<UIAnimation> Instance;

  // The tip's x and y scale over its run (time 0..1); a pop and settle unless
  // the scene gives its own.
  platform::AnimationCurve anic{{{0, 0}, {0.15f, 1.15f}, {0.25f, 1}, {0.85f, 1}, {1, 0}}};
  float tipTime = 1.5f;
  bool showing = false;  // a tip is up

  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void TransfromPosition(platform::Transform& rct, platform::Vec3 from, platform::Vec3 to,
                         float time, float waitTime);
  // Activates the object on every step while it is inactive; with hide it is
  // switched off at the end.
  void TransfromPosition(platform::Transform& rct, platform::Vec3 from, platform::Vec3 to,
                         float time, float waitTime, bool hide);
  // Activates the image's object on every step while it is inactive.
  void TransfromColor(platform::Image& img, platform::Color from, platform::Color to, float time,
                      float waitTime);
  void TransfromScale(platform::Transform& rct, platform::Vec3 from, platform::Vec3 to, float time,
                      float waitTime);
  // The angles are set to `from` at once, before the wait; each angle is
  // interpolated as a plain number (no shortest way round).
  void TransfromRatote(platform::Transform& tran, platform::Vec3 from, platform::Vec3 to,
                       float time, float waitTime);
  // No wait; the size is the interpolated value truncated; with hide the text
  // is switched off at the end.
  void TransFontSize(platform::Text& txt, float from, float to, float time, bool hide);
  // The text counts from `from` up to `to` in whole numbers. It only counts
  // upward: equal or falling values leave the text as it is.
  void TransFontNum(platform::Text& txt, float from, float to, float time, float waitTime);
  void ShowOrHideDelayed(platform::GameObject& go, float time, bool show);
  // Pops rct up by the curve and switches it off after tipTime; a tip asked
  // for while one is up is ignored.
  void TipViewAni(platform::Transform& rct);
  // Shakes about z for 45 frames, then rests at zero rotation.
  void Rotateeee(platform::Transform& tran);

  static constexpr int kShakeFrames = 45;
  static constexpr float kShakeDegrees = 10;

 private:
  platform::Routine Tip(platform::Ref<platform::GameObject> target);
  platform::Routine Shake(platform::Ref<platform::GameObject> target);
};

}  // namespace ui
