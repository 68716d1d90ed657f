/*
 * Hands most requests to the tween service, and the tip and the shake to routines on this
 * component. Each tween writes its property through a callback and is linked to the target's
 * object, so the raw pointers the callback holds go out of use with the target. Only the tip
 * refuses to overlap itself, through `showing`, which is cleared when its routine ends or this
 * component is disabled. Instance refers to the component created last.
 */
#include "ui/anim/ui_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ui {

using platform::GameObject;
using platform::Ref;
using platform::Tween;
using platform::Vec3;

namespace {

void Activate(GameObject* go) {
  if (go && !go->activeSelf()) go->SetActive(true);
}

}  // namespace

void UIAnimation::OnCreated() {
  Instance = this;
}

// A tip whose routine stopped with this object must not block the next one.
void UIAnimation::OnDisabled() {
  showing = false;
}

void UIAnimation::OnDestroyed() {
  // A newer component may have taken Instance over, and the older one's end must not clear it.
  if (Instance.get() == this) Instance = nullptr;
}

void UIAnimation::TransfromPosition(platform::Transform& rct, Vec3 from, Vec3 to, float time,
                                    float waitTime) {
  platform::Transform* t = &rct;
  Tween::Value(from, to, time, [t](Vec3 v) { t->SetLocalPosition(v); })
      .SetDelay(waitTime)
      .SetLink(rct.gameObject());
}

void UIAnimation::TransfromPosition(platform::Transform& rct, Vec3 from, Vec3 to, float time,
                                    float waitTime, bool hide) {
  platform::Transform* t = &rct;
  GameObject* go = rct.gameObject();
  // Activation sits inside the step, so a hidden object stays hidden through the wait and appears
  // with its first position.
  auto handle = Tween::Value(from, to, time, [t, go](Vec3 v) {
    Activate(go);
    t->SetLocalPosition(v);
  });
  handle.SetDelay(waitTime).SetLink(go);
  // Hiding is left to completion because each step activates the object; switched off any earlier,
  // it would come back on with the next step.
  if (hide) handle.OnComplete([go] { go->SetActive(false); });
}

void UIAnimation::TransfromColor(platform::Image& img, platform::Color from, platform::Color to,
                                 float time, float waitTime) {
  platform::Image* image = &img;
  GameObject* go = img.gameObject();
  // One tween over the progress keeps the four channels in step.
  Tween::Value(0.0f, 1.0f, time,
               [image, go, from, to](float k) {
                 Activate(go);
                 image->color = {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                 from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k};
               })
      .SetDelay(waitTime)
      .SetLink(go);
}

void UIAnimation::TransfromScale(platform::Transform& rct, Vec3 from, Vec3 to, float time,
                                 float waitTime) {
  platform::Transform* t = &rct;
  Tween::Value(from, to, time, [t](Vec3 v) { t->SetLocalScale(v); })
      .SetDelay(waitTime)
      .SetLink(rct.gameObject());
}

void UIAnimation::TransfromRatote(platform::Transform& tran, Vec3 from, Vec3 to, float time,
                                  float waitTime) {
  // Going from 350 to 10, the angle runs down through 180 at the halfway point, a turn of 340
  // degrees and not 20.
  tran.SetLocalEulerAngles(from);
  platform::Transform* t = &tran;
  Tween::Value(from, to, time, [t](Vec3 v) { t->SetLocalEulerAngles(v); })
      .SetDelay(waitTime)
      .SetLink(tran.gameObject());
}

void UIAnimation::TransFontSize(platform::Text& txt, float from, float to, float time, bool hide) {
  platform::Text* text = &txt;
  GameObject* go = txt.gameObject();
  // The cast drops the fraction: from 10 to 20, the value 13.7 sets size 13.
  auto handle =
      Tween::Value(from, to, time, [text](float v) { text->fontSize = static_cast<int>(v); });
  handle.SetLink(go);
  if (hide) handle.OnComplete([go] { go->SetActive(false); });
}

void UIAnimation::TransFontNum(platform::Text& txt, float from, float to, float time,
                               float waitTime) {
  if (from >= to) return;
  platform::Text* text = &txt;
  // Truncation holds each number until the next is fully reached: counting from 0 to 10, the text
  // shows 9 until the final step delivers 10.
  auto handle = Tween::Value(
      from, to, time, [text](float v) { text->text = std::to_string(static_cast<long long>(v)); });
  handle.SetLink(txt.gameObject());
  if (waitTime > 0) handle.SetDelay(waitTime);
}

void UIAnimation::ShowOrHideDelayed(GameObject& go, float time, bool show) {
  GameObject* target = &go;
  // The link drops the pending call if the target is destroyed before the time is up.
  Tween::DelayedCall(time, [target, show] { target->SetActive(show); }).SetLink(target);
}

// The target is not activated here, so the caller must have it switched on; Tip switches it off at
// the end.
void UIAnimation::TipViewAni(platform::Transform& rct) {
  if (showing) return;
  showing = true;
  StartRoutine(Tip(rct.gameObject()));
}

platform::Routine UIAnimation::Tip(Ref<GameObject> target) {
  // Starting from one frame's time makes the first scale the curve's value one frame in, not its
  // value at 0.
  float timer = platform::Time::deltaTime();
  // With no positive tipTime the loop is skipped, which avoids dividing by zero, and the target is
  // switched off at once.
  const float span = tipTime > 0 ? tipTime : 0;
  while (timer < span && target) {
    const float s = anic.Evaluate(timer / span);
    target->transform().SetLocalScale({s, s, 0});
    co_await platform::NextFrame();
    timer += platform::Time::deltaTime();
  }
  if (target) target->SetActive(false);
  // Reached also when the target was destroyed midway, so the next tip can still start.
  showing = false;
}

void UIAnimation::Rotateeee(platform::Transform& tran) {
  StartRoutine(Shake(tran.gameObject()));
}

platform::Routine UIAnimation::Shake(Ref<GameObject> target) {
  // Counted in frames, not seconds: 45 frames last 0.75 seconds at 60 frames a second. The target
  // is tested again after each wait, since it may be destroyed in between.
  for (int i = 0; i < kShakeFrames && target; ++i) {
    target->transform().SetLocalEulerAngles(
        {0, 0, platform::Random::Range(-kShakeDegrees, kShakeDegrees)});
    co_await platform::NextFrame();
  }
  // Offsets replace the rotation outright, and the end sets zero, not the angle the target had
  // before the shake.
  if (target) target->transform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace ui
