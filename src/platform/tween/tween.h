#pragma once
// Tweens: values and UI properties animated over time.
//
//   Tween::Fill(*ring, 0, 4).SetRealTime().SetId("ShowContinue")
//       .OnComplete([this] { ShowResults(); });
//   Tween::Kill("ShowContinue");   // stopped early: no complete callback
//
// Each tween runs on game time (scaled; frozen while the time scale is 0) or,
// with SetRealTime, on real time, which goes on while the game is frozen. The
// delay counts on the same clock. Start values of the property tweens are read
// when the tween starts, after its delay. The service advances every tween
// once a frame, after the late frame hooks and before drawing; a tween made
// during a frame first moves in that frame, one made by another tween's
// callback in the next. The last step sets the target exactly, however long
// the frames.
//
// Callbacks: start (when the delay is over), update (after each step),
// complete (after the last step), kill (whenever the tween ends, after
// complete if it completed). A tween whose target or linked object has been
// destroyed ends silently: no step and no callback touches it again.
//
// Easing is linear unless set.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace platform {

class Transform;
class Graphic;
class Image;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to one tween; options chain. Copies refer to the same tween.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetRealTime(bool realTime = true);
  TweenHandle& SetId(std::string id);
  TweenHandle& SetId(int id);  // the id's decimal text
  // Plays the tween loops times (-1 forever); Yoyo plays every other loop backwards.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The tween also ends silently when this object is destroyed (the component
  // whose callbacks it calls).
  TweenHandle& SetLink(const Object* owner);
  TweenHandle& OnStart(std::function<void()> f);
  TweenHandle& OnUpdate(std::function<void()> f);
  TweenHandle& OnComplete(std::function<void()> f);
  TweenHandle& OnKill(std::function<void()> f);

  // Ends the tween now; with complete it first jumps to the end and runs the
  // complete callback.
  void Kill(bool complete = false);
  void SetPaused(bool paused);
  // Still running (or waiting for its delay).
  bool IsActive() const;
  bool IsComplete() const;
  const std::string& id() const;
  explicit operator bool() const { return static_cast<bool>(state_); }

 private:
  std::shared_ptr<TweenState> state_;
};

class Tween {
 public:
  // A value from one number (or vector) to another, handed to the setter.
  // These and delayed calls have no target: link them (SetLink) to the
  // component whose state the setter and callbacks touch.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter);
  static TweenHandle Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
  // A callback after a delay (no target).
  static TweenHandle DelayedCall(float delay, std::function<void()> callback);

  static TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
  static TweenHandle Move(Transform& t, Vec3 to, float duration);
  static TweenHandle Scale(Transform& t, Vec3 to, float duration);
  static TweenHandle Scale(Transform& t, float to, float duration);  // all three axes
  static TweenHandle ScaleX(Transform& t, float to, float duration);
  static TweenHandle LocalRotate(Transform& t, Vec3 eulerDegreesTo, float duration);
  static TweenHandle Fade(Graphic& g, float alphaTo, float duration);
  static TweenHandle Color(Graphic& g, platform::Color to, float duration);
  static TweenHandle Fill(Image& image, float to, float duration);

  // Shakes the local rotation about the original one: `vibrato` swings per
  // second, each up to `strength` degrees per axis, their directions straying
  // up to `randomness` degrees (0..180) from a plain back-and-forth; with
  // fadeOut the swings shrink to nothing by the end. It ends on the original
  // rotation. Randomness comes from platform::Random, drawn when it starts.
  static TweenHandle ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);

  // Ends every tween with that id; with complete they jump to their end and
  // run their complete callbacks first. Returns how many ended.
  static int Kill(std::string_view id, bool complete = false);
  // Ends every tween of a target object (a transform's game object, a graphic).
  static int KillTarget(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  // Drops every tween at once, with no callback (tests starting over, shutdown).
  static void Clear();
  static bool IsTweening(std::string_view id);
  static int activeCount();

  // Advances every tween by one frame (the engine module calls this).
  static void Advance(float gameDelta, float realDelta);
};

}  // namespace platform
