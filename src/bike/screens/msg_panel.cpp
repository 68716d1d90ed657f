/*
 * Plays queued texts in two independent ways. Centre messages run one at a time, guarded by
 * isShowMsg; race-lane messages share three text slots, each with its own busy flag. The end of an
 * animation frees its place and asks for the next message, so the queues drive themselves. A path
 * through either animation that never reaches its Done method would leave that place busy and its
 * messages waiting.
 */
#include "bike/screens/msg_panel.h"

#include <string>

#include "bike/catalogue/catalogue_notices.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/string_rk.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bike {

namespace {
// Together these make a centre message last 2.9 seconds. The back is open at 0.6 and the text is
// in place at 1.3; the tick swells from 0.6 to 1.0 and settles at 1.4. The back starts to close at
// 2.3 and is shut at 2.9. A longer slide or tick must still end before kShrinkDelay.
constexpr float kGrowSeconds = 0.6f;
constexpr float kSlideSeconds = 0.7f;
constexpr float kSlideOffset = 300.0f;
constexpr float kTickDelay = 0.6f;
constexpr float kTickStepSeconds = 0.4f;
constexpr float kShrinkDelay = 2.3f;

std::string PlayTextName(int slot) {
  return "txtMsgPlay" + std::to_string(slot);
}
}  // namespace

void MsgPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::NONE;
  HidePanel();
  // The catalogue's refusals come here while this popup is in the scene.
  CatalogueNotices::message = [](const std::string& msg) {
    if (Instance) Instance->ShowPanel(msg);
  };
}

void MsgPanel::OnFrame() {
  // This hides the texts but leaves the slot flags alone; a slot is freed by the end of its
  // animation.
  if (GameMgrRk::GameState() != GameState::PLAY_PANEL) HidePlayMsg();
}

void MsgPanel::ShowPanel(const std::string& msg) {
  // The state is saved before the popup shows and written back after, so the screen underneath
  // keeps it.
  preState = GameMgrRk::GameState();
  ScreenPanelBase::ShowPanel();
  GameMgrRk::SetGameState(preState);
  msgList.push_back(msg);
  ShowMsg();
}

void MsgPanel::ShowMsg() {
  // A message that arrives while another plays just waits in the queue; CentreMessageDone calls
  // here again.
  if (msgList.empty() || isShowMsg) return;
  const std::string& msg = msgList.front();
  SetText("txtMsg", msg);
  // A refusal shows a red cross where a success shows its green tick.
  const bool failed = StringRk::IsFailure(msg);
  if (platform::GameObject* answer = Obj("imgOk"))
    if (auto* disc = answer->GetComponent<platform::Image>())
      disc->color = failed ? platform::Color{0.90f, 0.20f, 0.18f, 1}
                           : platform::Color{0.20f, 0.78f, 0.35f, 1};
  SetActive("imgOkTick", !failed);
  SetActive("imgOkCross", failed);
  // msg refers to the front of the queue, so the entry is removed only after its last use.
  msgList.pop_front();
  // Set before the animation starts: with parts missing, PlayCentreAnimation calls
  // CentreMessageDone at once, and setting the flag afterwards would leave it stuck at true.
  isShowMsg = true;
  PlayCentreAnimation();
}

void MsgPanel::PlayCentreAnimation() {
  platform::GameObject* back = Obj("imgMsg");
  platform::GameObject* text = Obj("txtMsg");
  platform::GameObject* tick = Obj("imgOk");
  if (!back || !text || !tick) {
    // A popup without its parts still has to drain its queue.
    CentreMessageDone();
    return;
  }
  // The home position is read once, before the first shift. Reading it again for a later message
  // could pick up a position in mid-slide, and the text would drift.
  if (!hasTextHome_) {
    textHome_ = text->transform().localPosition();
    hasTextHome_ = true;
  }
  back->SetActive(true);
  platform::Vec3 s = back->transform().localScale();
  back->transform().SetLocalScale({0, s.y, s.z});

  text->SetActive(false);
  text->transform().SetLocalPosition(textHome_ + platform::Vec3(kSlideOffset, 0, 0));
  tick->transform().SetLocalScale({0, 0, 0});

  platform::Ref<platform::GameObject> textRef = text;
  const platform::Vec3 home = textHome_;
  platform::Tween::ScaleX(back->transform(), 1, kGrowSeconds)
      .SetEase(platform::Ease::OutSine)
      .SetRealTime()
      .SetLink(this)
      .OnComplete([textRef, home] {
        if (!textRef) return;
        textRef->SetActive(true);
        platform::Tween::LocalMove(textRef->transform(), home, kSlideSeconds).SetRealTime();
      });

  platform::Ref<platform::GameObject> tickRef = tick;
  platform::Tween::Scale(tick->transform(), 3.0f, kTickStepSeconds)
      .SetDelay(kTickDelay)
      .SetRealTime()
      .SetLink(this)
      .OnComplete([tickRef] {
        if (tickRef)
          platform::Tween::Scale(tickRef->transform(), 1.0f, kTickStepSeconds).SetRealTime();
      });

  platform::Ref<platform::GameObject> backRef = back;
  platform::Tween::ScaleX(back->transform(), 0, kGrowSeconds)
      .SetDelay(kShrinkDelay)
      .SetEase(platform::Ease::OutSine)
      .SetRealTime()
      .SetLink(this)
      .OnStart([textRef, tickRef] {
        // Any slide or tick tween still running is ended first, so it can't go on moving a part
        // that is being put away.
        if (textRef) {
          platform::Tween::KillTarget(textRef.get());
          textRef->SetActive(false);
        }
        if (tickRef) {
          platform::Tween::KillTarget(tickRef.get());
          tickRef->transform().SetLocalScale({0, 0, 0});
        }
      })
      .OnComplete([this] { CentreMessageDone(); });
}

void MsgPanel::CentreMessageDone() {
  isShowMsg = false;
  ShowMsg();
}

void MsgPanel::ShowPlayPanel(const std::string& msg) {
  preState = GameMgrRk::GameState();
  ScreenPanelBase::ShowPanel();
  GameMgrRk::SetGameState(preState);
  msgPlayList.push_back(msg);
  ShowPlayMsg();
}

void MsgPanel::ShowPlayMsg() {
  // One pass fills the free slots from the lowest up. With slots 0 and 2 busy and two messages
  // waiting, the first goes to slot 1 and the second stays queued until LaneMessageDone.
  for (int i = 0; i < kPlaySlots && !msgPlayList.empty(); ++i) {
    if (msgIsShowList[i]) continue;
    SetText(PlayTextName(i), msgPlayList.front());
    msgPlayList.pop_front();
    // Marked before the animation, which frees the slot at once if its text object is missing.
    msgIsShowList[i] = true;
    PlayLaneAnimation(i);
  }
}

void MsgPanel::PlayLaneAnimation(int slot) {
  platform::GameObject* text = Obj(PlayTextName(slot));
  if (!text) {
    LaneMessageDone(slot);
    return;
  }
  text->SetActive(true);
  // The text starts at four times its size and shrinks to normal in half a second.
  text->transform().SetLocalScale({4, 4, 4});
  platform::Ref<platform::GameObject> ref = text;
  platform::Ref<MsgPanel> self = this;
  // Grow in, shake about the view axis, hold, then free the slot.
  platform::Tween::Scale(text->transform(), 1.0f, 0.5f)
      .SetEase(platform::Ease::InSine)
      .SetRealTime()
      .SetLink(this)
      .OnComplete([ref, self, slot] {
        if (!ref || !self) return;
        platform::Tween::ShakeRotation(ref->transform(), 1.5f, {0, 0, 25}, 8, 90, true)
            .SetRealTime()
            .SetLink(self.get())
            .OnComplete([ref, self, slot] {
              if (!ref || !self) return;
              // A shake of zero strength turns nothing; it serves as the two-second hold, which
              // makes 0.5 + 1.5 + 2.0 = 4 seconds in all.
              platform::Tween::ShakeRotation(ref->transform(), 2.0f, {0, 0, 0}, 10, 90, true)
                  .SetRealTime()
                  .SetLink(self.get())
                  .OnComplete([ref, self, slot] {
                    if (ref) ref->SetActive(false);
                    if (self) self->LaneMessageDone(slot);
                  });
            });
      });
}

void MsgPanel::LaneMessageDone(int slot) {
  msgIsShowList[slot] = false;
  ShowPlayMsg();
}

void MsgPanel::HidePlayMsg() {
  for (int i = 0; i < kPlaySlots; ++i)
    if (IsActive(PlayTextName(i))) SetActive(PlayTextName(i), false);
}

void MsgPanel::Post(const std::string& msg) {
  // Logged before the check, so a message with no popup to show it is still passed to the log.
  platform::LogDebug("message: " + msg);
  if (Instance) Instance->ShowPanel(msg);
}

void MsgPanel::PostPlay(const std::string& msg) {
  if (Instance) Instance->ShowPlayPanel(msg);
}

}  // namespace bike
